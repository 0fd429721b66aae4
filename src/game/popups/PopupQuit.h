#pragma once

#include "game/popups/PanelPopup.h"

namespace game {

/// Asks before the back key ends the game.
class PopupQuit final : public PanelPopup {
public:
    static void PopShow();
    void Hide() override;
    void EscapeDo() override { DoClose(); }

    void Describe(Fields& fields) override;

    Button* quit = nullptr;
    Button* close = nullptr;

private:
    void OnFirstFrame() override;
};

}  // namespace game
