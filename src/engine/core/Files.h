// Whole files, read and written in one call.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>

namespace engine {

/// Nothing when the file is missing or cannot be read.
std::optional<std::string> ReadFile(const std::filesystem::path& path);

/// Writes beside the file, flushes it to the disk, renames it and flushes its folder, so a reader or a crash sees
/// either the old content or the new, and the new is on the disk, name and all, once this returns. Makes missing
/// folders. False on failure, which leaves the old content, with the system's reason in `error`.
[[nodiscard]] bool WriteFileAtomically(const std::filesystem::path& path, std::string_view content,
                                       std::error_code& error);

[[nodiscard]] inline bool WriteFileAtomically(const std::filesystem::path& path, std::string_view content) {
    std::error_code ignored;
    return WriteFileAtomically(path, content, ignored);
}

/// The running program's own file.
std::filesystem::path ExecutablePath();

/// Where the asset packages are, in the build tree and once installed alike.
std::filesystem::path PackagesDirectory();

}  // namespace engine
