#pragma once

#include <filesystem>

namespace device {

/// An exclusive lock between processes. The system lets go of it when its holder ends, however that happens.
class FileLock {
public:
    enum class Mode { Try, Wait };
    enum class Result { Held, Busy, Unwritable };

    FileLock(const std::filesystem::path& file, Mode mode);
    ~FileLock();
    FileLock(const FileLock&) = delete;
    FileLock& operator=(const FileLock&) = delete;

    Result GetResult() const { return result_; }

private:
    int descriptor_;
    Result result_ = Result::Unwritable;
};

}  // namespace device
