#pragma once

#include <filesystem>
#include <string_view>

#include "device/GameServices.h"
#include "device/local/Answers.h"

namespace device {

/// Game services kept in a folder that several games can share. Each account has a subfolder with "achievements.json"
/// and a "<name>.save" for each saved game: one line of JSON with the played time and the description, then the data.
/// Names are escaped, so none can lead outside the folder.
class CloudFolder final : public GameServices {
public:
    CloudFolder(Answers& answers, const Faults& faults, const std::filesystem::path& folder, std::string userName);

    /// Whether the files of that account can be made: its folder, and the saved game that the game names after the
    /// player. Escaped, each byte of the name but a letter, a digit, '-' and '_' takes three of `LongestUserName`.
    static bool CanHoldAccount(std::string_view userName);

    /// A file's name may have 255 bytes, and the saved game's file, its draft and a copy set aside add to the name.
    static constexpr std::size_t LongestUserName = 200;

    void SignIn(ResultCallback done) override;
    void SignOut() override { isSignedIn_ = false; }
    std::string UserName() const override { return isSignedIn_ ? userName_ : ""; }

    void Open(const std::string& name, SavedGameCallback done) override;
    void Read(const SavedGame& game, DataCallback done) override;
    void Commit(const SavedGame& game, std::string data, engine::TimeSpan playedTime, std::string description,
                SavedGameCallback done) override;

    void UnlockAchievement(const std::string& id, ResultCallback done) override;
    void IncrementAchievement(const std::string& id, ResultCallback done) override;
    /// A desktop has no such screen: this lists them in the log.
    void ShowAchievements() override;

private:
    /// A saved game as it is on the disk.
    struct Copy {
        SavedGameStatus status = SavedGameStatus::Success;
        SavedGame game;
        std::string data;
        bool isDamaged = false;
    };

    SavedGameStatus Admit(const SavedGame& game, bool fail) const;
    std::filesystem::path FileOf(const std::string& name) const;
    Copy LoadCopy(const SavedGame& game, bool fail) const;
    /// Answers with the copy that is in the cloud afterwards.
    Copy StoreCopy(Copy offered, bool fail);
    void ReportAchievement(const std::string& id, bool unlock, ResultCallback done);
    bool StoreAchievement(const std::string& id, bool unlock);

    Answers& answers_;
    const Faults& faults_;
    std::string userName_;
    std::filesystem::path account_;
    bool isSignedIn_ = false;
};

}  // namespace device
