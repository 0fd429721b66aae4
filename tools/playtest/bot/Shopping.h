// What to buy in the weapon shop, and how to get at it.
#pragma once

#include <optional>

#include "playtest/Driver.h"

namespace playtest {

/// The level of the weapon that gives most for its price, when the player can pay for it and has room for it.
std::optional<int> WeaponWorthBuying();
/// One step towards buying it in the open shop: a scroll, or the tap on its button. False when neither can be done.
bool ShopFor(Driver& game, const engine::Node& shop, int level);

}  // namespace playtest
