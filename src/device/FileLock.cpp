/*
 * Opens or creates the file and takes `flock` on it, which closing the descriptor releases.
 */
#include "device/FileLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>

namespace device {

FileLock::FileLock(const std::filesystem::path& file, Mode mode)
    : descriptor_(open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0666)) {
    // `result_` stays `Unwritable` here, and also when `flock` fails for another reason than a
    // holder.
    if (descriptor_ < 0) return;
    if (TEMP_FAILURE_RETRY(flock(descriptor_, mode == Mode::Try ? LOCK_EX | LOCK_NB : LOCK_EX)) == 0) {
        result_ = Result::Held;
    } else if (errno == EWOULDBLOCK) {
        result_ = Result::Busy;
    }
}

FileLock::~FileLock() {
    if (descriptor_ >= 0) close(descriptor_);
}

}  // namespace device
