#pragma once

#include "game/popups/PanelPopup.h"

namespace game {

/// The banner that announces the speed-up. It goes away by itself.
class PopupSpeedUp final : public PanelPopup {
public:
    static void PopShow();
    void Show() override;
    void Hide() override;

    void Describe(Fields& fields) override;

    Animator* AnimatorWeapon = nullptr;
};

}  // namespace game
