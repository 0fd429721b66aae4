#pragma once

#include <filesystem>
#include <vector>

#include "pack/Cache.h"
#include "pack/Item.h"

namespace pack {

/// Whether the folder is one table, kept in several files.
bool IsTableFolder(const std::filesystem::path& path);

/// What a file, or a table's folder, contributes to the package of that name; its suffix decides (see
/// docs/content.md). Throws std::runtime_error for a faulty source. Safe to call from several threads at once.
std::vector<Item> CompileSource(const std::filesystem::path& source, std::string_view package, const Cache& cache);

}  // namespace pack
