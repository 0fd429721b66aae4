#pragma once

#include <optional>

#include "device/Preferences.h"
#include "game/popups/NoticePopup.h"

namespace game {

/// Says that progress is not reaching the disk, and why. It comes by itself, past the queue and in front of everything
/// but the device's own sheets, the tutorial's curtain included, since what it says cannot wait.
class PopupNoSave final : public NoticePopup {
public:
    /// Shows the notice when a spell of failed saves begins, keeps its reason up to date, and takes it away once
    /// saving works again. Each frame, so the player hears of it at once. Closed while saving still fails, it comes
    /// back after five minutes of play, and again each five minutes after that.
    static void Tell(std::optional<device::SaveFailure> failure);

    void Describe(Fields& fields) override;

    Label* TextInfo = nullptr;

private:
    void OnCreate() override;
    /// A popup that opens later would take the back key meant for this one, which stays in front of it.
    void OnLateFrame() override;

    std::optional<device::SaveFailure> failure_;
    /// When a closed notice comes back, in the world's real time. That stands still while the game is paused or
    /// minimised: a failed save loses only what is played.
    double returnsAt_ = 0;
};

}  // namespace game
