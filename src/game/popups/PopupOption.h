#pragma once

#include <array>
#include <optional>
#include <string>

#include "device/GameServices.h"
#include "game/popups/PanelPopup.h"

namespace game {

class TextAppVersion;

/// The settings: music, sounds, the store page and the cloud save. Connecting compares the two play times and either
/// uploads the local game or replaces it by the cloud's and restarts. All its waits share ten seconds, and an answer
/// that comes after them changes nothing.
class PopupOption final : public PanelPopup {
public:
    static void PopShow();
    void Show() override;
    void Hide() override;

    void Describe(Fields& fields) override;

private:
    using Status = device::SavedGameStatus;

    void OnFirstFrame() override;
    void ToggleMusic();
    void ToggleSound();
    void ShowSwitches();
    void OpenStorePage();
    void StartConnect();

    Routine Connect();
    Routine SignIn();
    Routine OpenSave();
    Routine LoadSave();
    /// Until `isAnswered` or the end of the budget.
    Routine WaitForAnswer(const char* phase, std::function<bool()> isAnswered);
    /// Makes the text the local save. Otherwise nothing changes, and the answer is the message that says why.
    std::optional<const char*> OverwriteLocalSave(const std::string& text) const;
    void KeepLocalSave();
    void EndInFailure(const char* messageID);
    static void Restart();

    Image* bgm = nullptr;
    Image* sound = nullptr;
    /// On, then muted.
    std::array<const Sprite*, 2> SpriteBGM{};
    std::array<const Sprite*, 2> SpriteSound{};
    Button* rateUs = nullptr;
    Button* close = nullptr;
    Button* cloud = nullptr;
    game::TextAppVersion* TextAppVersion = nullptr;

    std::optional<device::SavedGame> SavedGameMetadata;
    Status SavedGameRequestStatus_open = Status::TimeoutError;
    Status SavedGameRequestStatus_load = Status::TimeoutError;
    float TimeoutTimer = 0;
    bool isLoadAnswered_ = false;
    /// Why the read gave no save that could take the local one's place.
    const char* loadFailure_ = "Info_Connect_LoadFail";
    /// A request remembers this number, and its answer counts only while it is still the same.
    int failedConnects_ = 0;
};

}  // namespace game
