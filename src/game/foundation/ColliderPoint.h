#pragma once

#include "game/foundation/Prelude.h"

namespace game {

/// Two opposite corners of an axis-aligned box.
struct ColliderPoint {
    Vec2 LeftUp;
    Vec2 RightDown;
};

}  // namespace game
