#pragma once

#include <string>
#include <vector>

namespace game {

/// Adds a line to `problems` for everything in the content that the game relies on and does not check while it runs:
/// links between tables, pictures, sounds, texts and glyphs, templates asked for by name, and the tables' own rules.
/// It needs the packages open and a world.
void CheckContent(std::vector<std::string>& problems);

}  // namespace game
