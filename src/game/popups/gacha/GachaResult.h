// What one reward box held, and what it changed.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "game/progress/ItemLevel.h"

namespace game {

/// An item's count and level before and after one draw.
struct GachaCompare {
    int OldCount = 0;
    int NewCount = 0;
    ItemLevel OldLevel;
    ItemLevel NewLevel;
};

struct GachaResult {
    std::string ID;
    game::GachaCompare GachaCompare;
};

/// The boxes of one draw that are still to be presented. The two popups that present them work on the same list.
using SharedGachaResults = std::shared_ptr<std::vector<GachaResult>>;

}  // namespace game
