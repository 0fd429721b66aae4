#pragma once

#include <filesystem>
#include <optional>

#include "device/FileLock.h"

namespace device {

/// The folder that holds everything the game stores, held by one game at a time.
class DataFolder {
public:
    /// Makes the folder if need be; an empty path gives a throw-away one. Throws `DeviceError` when the folder cannot
    /// be written or another game holds it.
    explicit DataFolder(const std::filesystem::path& path);
    ~DataFolder();

    const std::filesystem::path& Path() const { return path_; }

private:
    bool isThrowAway_;
    std::filesystem::path path_;
    std::optional<FileLock> lock_;
};

}  // namespace device
