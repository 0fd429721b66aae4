#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

namespace pack {

/// A short name for these bytes.
std::string Fingerprint(std::string_view bytes);

/// Throws std::runtime_error when the file cannot be read.
std::string ReadWhole(const std::filesystem::path& file);

/// Keeps what is slow to make, named after what it was made from. Results appear by rename, so any number of threads
/// and processes may share one folder.
class Cache {
public:
    explicit Cache(const std::filesystem::path& folder);

    /// The folder of results for these inputs. When there is none yet, `make` fills an empty one first.
    std::filesystem::path Get(std::string_view inputs,
                              const std::function<void(const std::filesystem::path& folder)>& make) const;

private:
    std::filesystem::path folder_;
};

}  // namespace pack
