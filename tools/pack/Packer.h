#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace pack {

struct Folders {
    std::filesystem::path assets;
    std::filesystem::path out;
    std::filesystem::path cache;
};

/// What all packages together may take: the game is to stay a small download.
constexpr std::uintmax_t kByteBudget = 40'000'000;

struct PackResult {
    /// Each names its file. The packages are written without the sources at fault.
    std::vector<std::string> problems;
    /// Changes whenever any package does.
    std::string fingerprint;
};

/// Turns each package's folder of sources into its file, on all processors, redoing only what has changed. A package
/// without a folder is written empty. Going over the budget is a problem too.
PackResult Pack(const Folders& folders, const std::vector<std::string>& packages,
                std::uintmax_t byteBudget = kByteBudget);

}  // namespace pack
