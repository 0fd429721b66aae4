#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "pack/Item.h"

namespace pack {

/// Writes the package, by rename, unless the file holds exactly these items already. Returns the fingerprint of its
/// content. Throws std::runtime_error when it cannot be written.
std::string WritePackage(const std::filesystem::path& file, const std::vector<Item>& items);

}  // namespace pack
