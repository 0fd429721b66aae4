// Whole files, read and written in one call.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

/// Nothing when the file is missing or cannot be read.
std::optional<std::string> ReadFile(const std::filesystem::path& path);

/// Writes beside the file, flushes to the disk and renames, so a reader or a crash sees either the old content or the
/// new. Makes missing folders. False on failure, which leaves the old content.
[[nodiscard]] bool WriteFileAtomically(const std::filesystem::path& path, std::string_view content);

/// The running program's own file.
std::filesystem::path ExecutablePath();

/// Where the asset packages are, in the build tree and once installed alike.
std::filesystem::path PackagesDirectory();

}  // namespace engine
