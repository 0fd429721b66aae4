#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "engine/core/Json.h"

namespace pack {

/// One thing on its way into a package.
struct Item {
    /// One of the kinds of `PackageFormat`.
    std::string_view kind;
    std::string name;
    /// What the package's index says of it.
    engine::Json description;
    /// Its bytes, if it has any: either a file, or text.
    std::filesystem::path file;
    std::string text;
};

}  // namespace pack
