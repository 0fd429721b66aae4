#pragma once

#include <filesystem>
#include <initializer_list>
#include <optional>
#include <system_error>

namespace device {

/// Keeps a copy of a damaged file as "<name>.damaged-<number>", so that it can still be rescued, and logs it. The
/// number comes from what the file and its companions hold: the same content kept again makes no second copy, and a
/// copy that differs is never replaced. Companions, whose names are the file's plus one of the suffixes, are copied
/// with it. The copy is on the disk, its name included, before this returns; the file itself stays for the caller to
/// replace. False on failure, with the reason in `error`.
[[nodiscard]] bool SetAside(const std::filesystem::path& file, std::initializer_list<const char*> companionSuffixes,
                            std::error_code& error);

/// As `SetAside`, but leaves the line in the log to the caller and gives the name of the copy; nothing on failure.
std::optional<std::filesystem::path> SetAsideUnlogged(const std::filesystem::path& file,
                                                      std::initializer_list<const char*> companionSuffixes,
                                                      std::error_code& error);

[[nodiscard]] inline bool SetAside(const std::filesystem::path& file) {
    std::error_code ignored;
    return SetAside(file, {}, ignored);
}

/// The copy of the file that was set aside last, if any.
std::optional<std::filesystem::path> LastSetAside(const std::filesystem::path& file);

}  // namespace device
