#pragma once

#include "game/foundation/GUIBase.h"

namespace game {

/// Covers the screen while the game waits for a service. Only the code that showed it can hide it.
class PopupLoading final : public GUIBase {
public:
    void EscapeDo() override {}
};

}  // namespace game
