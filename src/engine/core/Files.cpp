/*
 * Reads whole files and replaces them by way of a draft, using C streams and POSIX calls whose
 * errno becomes the caller's error code. It also finds the asset packages from the place of the
 * running program.
 */
#include "engine/core/Files.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>

#include "engine/core/Format.h"

namespace engine {

std::optional<std::string> ReadFile(const std::filesystem::path& path) {
    std::FILE* file = std::fopen(path.c_str(), "rbe");
    if (file == nullptr) return std::nullopt;
    std::string content;
    char buffer[1 << 14];
    while (const std::size_t count = std::fread(buffer, 1, sizeof buffer, file)) content.append(buffer, count);
    // A read of zero bytes means either the end or an error. The stream must be asked before it is
    // closed, and a partial text is thrown away.
    const bool isWhole = std::ferror(file) == 0;
    std::fclose(file);
    return isWhole ? std::optional(std::move(content)) : std::nullopt;
}

bool WriteFileAtomically(const std::filesystem::path& path, std::string_view content, std::error_code& error) {
    // Reads errno, so it has to run before any other call can change it.
    const auto failed = [&error] {
        error = std::error_code(errno, std::system_category());
        return false;
    };
    error.clear();
    std::error_code ignored;
    // A failure here shows up again when the draft cannot be opened, and is reported there.
    std::filesystem::create_directories(path.parent_path(), ignored);

    // Named after the writing thread, so that two writers of one file never share a draft.
    const std::string draft = Format("{0}.{1}.tmp", path.string(), gettid());
    std::FILE* file = std::fopen(draft.c_str(), "wbe");
    if (file == nullptr) return failed();
    // Empty content skips fwrite, which would return 0 for it and look like a failure. The
    // stream's buffer must be flushed before fsync, which only sees what the system has received.
    const bool isWritten = (content.empty() || std::fwrite(content.data(), content.size(), 1, file) == 1) &&
                           std::fflush(file) == 0 && fsync(fileno(file)) == 0;
    const int writeError = errno;
    const bool isClosed = std::fclose(file) == 0;
    if (!isWritten || !isClosed || std::rename(draft.c_str(), path.c_str()) != 0) {
        if (!isWritten) errno = writeError;
        // Called before the draft is removed, since std::remove may set errno too.
        failed();
        std::remove(draft.c_str());
        return false;
    }
    // The new name reaches the disk with its folder.
    const std::filesystem::path folder = path.parent_path().empty() ? "." : path.parent_path();
    const int descriptor = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor < 0) return failed();
    const bool isSynced = fsync(descriptor) == 0;
    if (!isSynced) failed();
    close(descriptor);
    return isSynced;
}

std::filesystem::path ExecutablePath() {
    return std::filesystem::read_symlink("/proc/self/exe");
}

std::filesystem::path PackagesDirectory() {
    // A program at /usr/bin/game looks in /usr/share/twinforge/assets.
    return ExecutablePath().parent_path().parent_path() / "share" / "twinforge" / "assets";
}

}  // namespace engine
