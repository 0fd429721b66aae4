#pragma once

#include <filesystem>
#include <optional>
#include <system_error>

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

/// Makes the names made, changed or removed in the folder reach the disk, as a file's own flush does for its bytes.
/// The folder of a bare file name is the current one.
[[nodiscard]] std::error_code SyncFolder(const std::filesystem::path& folder);

/// Whether the error means that only more room on the disk would help. A file that may grow no further is, to the
/// player, as full as the disk.
bool IsDiskFull(int systemError);
inline bool IsDiskFull(const std::error_code& error) {
    const bool isSystemError =
        error.category() == std::system_category() || error.category() == std::generic_category();
    return isSystemError && IsDiskFull(error.value());
}

}  // namespace device
