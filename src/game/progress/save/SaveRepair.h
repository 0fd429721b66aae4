#pragma once

#include <string>
#include <vector>

#include "game/progress/save/PlayerData.h"

namespace game {

/// Makes a record from outside playable: numbers are clamped to what the game can work with and ids that no table knows
/// are dropped. Returns one line for each change, and nothing for a record that the game wrote itself.
std::vector<std::string> RepairSave(PlayerData& playerData, DateTime now);

}  // namespace game
