// The save record as JSON text and back, in the form that docs/save-format.md describes.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "game/progress/save/PlayerData.h"

namespace game {

std::string WriteSaveText(const PlayerData& playerData);

struct ParsedSave {
    PlayerData Record;
    /// One line for each entry that had to be left out, such as a null record.
    std::vector<std::string> Dropped;
};

/// Members that the text lacks keep the values of a record made at `now`. Throws `JsonError` when the text is not a
/// save. Whether the values make a playable game is for `RepairSave` to say.
ParsedSave ReadSaveText(std::string_view text, DateTime now);

}  // namespace game
