#pragma once

#include <filesystem>
#include <initializer_list>

namespace device {

/// Renames a damaged file to "<name>.damaged-<first free number>" and logs it, so that it is out of the way but can
/// still be rescued. Companions, whose names are the file's plus one of the suffixes, go with it. False on failure.
[[nodiscard]] bool SetAside(const std::filesystem::path& file,
                            std::initializer_list<const char*> companionSuffixes = {});

}  // namespace device
