#pragma once

#include <filesystem>
#include <vector>

#include "pack/Cache.h"
#include "pack/Item.h"

namespace pack {

/// Draws an SVG file into the sprites that the attributes of its root element ask for (see docs/content.md), each
/// without its empty margins. Throws std::runtime_error for a faulty source.
std::vector<Item> RenderPicture(const std::filesystem::path& source, const Cache& cache);

}  // namespace pack
