/*
 * Claims the data folder for one process and words its failures for the player. The constructor
 * makes the folder, locks a file inside it, and only then judges what went wrong, while the
 * destructor removes a folder that was made for an empty path. `SyncFolder` and `IsDiskFull` keep
 * no state.
 */
#include "device/DataFolder.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>

#include "device/DeviceError.h"
#include "engine/core/Format.h"

namespace device {
namespace {

std::filesystem::path MakeThrowAwayFolder() {
    // `mkdtemp` writes the name it chose over the X's, so it needs a string that it may change.
    std::string pattern = std::filesystem::temp_directory_path() / "twinforge-XXXXXX";
    if (mkdtemp(pattern.data()) == nullptr) throw DeviceError("Cannot make a temporary data folder.");
    return pattern;
}

}  // namespace

DataFolder::DataFolder(const std::filesystem::path& path)
    : isThrowAway_(path.empty()), path_(std::filesystem::absolute(isThrowAway_ ? MakeThrowAwayFolder() : path)) {
    std::error_code made;
    std::filesystem::create_directories(path_, made);
    const FileLock::Result result = lock_.emplace(path_ / "lock", FileLock::Mode::Try).GetResult();
    // `errno` still tells why the lock failed, so it is read before another call can overwrite it.
    const bool isFull = IsDiskFull(made) || (result == FileLock::Result::Unwritable && IsDiskFull(errno));
    if (result == FileLock::Result::Busy) {
        throw DeviceError(engine::Format("Another game is already running on the data folder {0}.", path_.string()));
    }
    if (isFull)
        throw DeviceError(engine::Format("The data folder {0} cannot be written: the disk is full.", path_.string()));
    // An existing lock file may open even where the folder takes no new files, hence the second
    // test.
    if (result != FileLock::Result::Held || access(path_.c_str(), W_OK) != 0) {
        throw DeviceError(engine::Format("The data folder {0} cannot be written.", path_.string()));
    }
}

DataFolder::~DataFolder() {
    std::error_code ignored;
    if (isThrowAway_) std::filesystem::remove_all(path_, ignored);
}

std::error_code SyncFolder(const std::filesystem::path& folder) {
    const int descriptor = open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor < 0) return {errno, std::system_category()};
    const bool isSynced = fsync(descriptor) == 0;
    // Kept because `close` may change `errno`.
    const int error = errno;
    close(descriptor);
    return isSynced ? std::error_code() : std::error_code(error, std::system_category());
}

bool IsDiskFull(int systemError) {
    return systemError == ENOSPC || systemError == EDQUOT || systemError == EFBIG;
}

}  // namespace device
