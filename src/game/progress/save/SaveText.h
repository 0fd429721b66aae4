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
    /// One line for each value that had to be left out, given its default or brought into range, such as a null
    /// record or a number where a text belongs.
    std::vector<std::string> Dropped;
};

/// Members that the text lacks, or holds with the wrong type, keep the values of a record made at `now`. Throws
/// `JsonError` only when the text is not a JSON object. Whether the values make a playable game is for `RepairSave` to
/// say.
ParsedSave ReadSaveText(std::string_view text, DateTime now);

}  // namespace game
