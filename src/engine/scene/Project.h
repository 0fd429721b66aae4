#pragma once

#include <string>
#include <vector>

namespace engine {

/// What the engine must be told about the game that it runs.
struct Project {
    std::string title;
    /// The file names of the asset packages; all must be present.
    std::vector<std::string> packages;
    /// The scenes' template names, by index. The first is opened at the start.
    std::vector<std::string> scenes;
    /// From back to front. "Default" must be among them.
    std::vector<std::string> sortingLayers;
    /// The font of a label that names none, and the sprite of the window's icon.
    std::string defaultFont;
    std::string icon;
};

}  // namespace engine
