#pragma once

#include "game/popups/PanelPopup.h"

namespace game {

/// Asks the player to rate the game, and leads to its store page.
class PopupRate final : public PanelPopup {
public:
    static void PopupShow();
    void Show() override;
    void Hide() override;

    void Describe(Fields& fields) override;

    Animator* AnimatorRateTitle = nullptr;
    Button* close = nullptr;
    Button* rateUs = nullptr;

private:
    void OnFirstFrame() override;
    void Decline();
    void Rate();
    static void ReportAnswer(bool isRate);
};

}  // namespace game
