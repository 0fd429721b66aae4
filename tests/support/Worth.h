// A weapon of level n is worth 2^(n-1) of the first: merging keeps the sum, so a change of it is a weapon made or lost.
#pragma once

#include <cstdint>

namespace game {

/// Of the weapons on the field and on the platforms of the running game.
std::int64_t WeaponsWorth();

}  // namespace game
