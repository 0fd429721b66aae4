#pragma once

#include "device/GameServices.h"
#include "game/progress/save/SLMaster.h"

namespace game {

/// The device's save store: two preference keys that take turns in being read first, and the cloud saved game once the
/// player has connected it.
class RootMaster final : public SLMaster {
public:
    static constexpr const char* SaveKey1 = "GameSave1";
    static constexpr const char* SaveKey2 = "GameSave2";
    static constexpr float MaxWaitSeconds = 5;

    static const char* UseKey();
    static const char* UseKeyBackup();

    PlayerData Load() override;
    Routine LoadData(Observer observer, std::stop_token cancellation) override;
    void Save(const PlayerData& playerData) override;
    void SaveData(const PlayerData& playerData, bool SkipCloudSave) override;
    bool SaveDataString(const std::string& dataString) override;
    void DeleteSave() override;

private:
    Copy LoadCopy();
    /// Keeps each local copy that the text would replace by another: whether all are kept.
    bool KeepLocalCopies(std::string_view replacement);
    void HandOverToCloud(const PlayerData& playerData);
    void Upload(const PlayerData& playerData);
    PlayerData ReadCloudCopy(const std::string& text);

    std::optional<device::SavedGame> SavedGameMetadata;
};

}  // namespace game
