#pragma once

#include <filesystem>

#include "game/progress/save/SLMaster.h"

namespace game {

/// The development save store: two plain files in the data folder, easy to read and edit. It knows no cloud.
class EditorMaster final : public SLMaster {
public:
    static constexpr const char* FileName1 = "GameSave1.dat";
    static constexpr const char* FileName2 = "GameSave2.dat";

    EditorMaster();

    const std::filesystem::path& UsePath() const;
    const std::filesystem::path& UsePathBackup() const;

    PlayerData Load() override;
    Routine LoadData(Observer observer, std::stop_token cancellation) override;
    void Save(const PlayerData& playerData) override;
    void SaveData(const PlayerData& playerData, bool SkipCloudSave) override;
    bool SaveDataString(const std::string& dataString) override;
    void DeleteSave() override;
    static void DeleteFile(const std::filesystem::path& path);

private:
    /// What the file holds: empty when there is none, nothing when it is there but cannot be read.
    static std::optional<std::string> HeldBy(const std::filesystem::path& path);
    bool WriteBoth(const std::string& text, Kept kind);

    std::filesystem::path PathFile1;
    std::filesystem::path PathFile2;
};

}  // namespace game
