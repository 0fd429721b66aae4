#include "device/SetAside.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/core/StableHash.h"

namespace device {
namespace {

constexpr std::string_view AsideMark = ".damaged-";

std::error_code LastSystemError() {
    return {errno, std::system_category()};
}

/// Closes the file it holds.
class Descriptor {
public:
    explicit Descriptor(int descriptor) : descriptor_(descriptor) {}
    ~Descriptor() {
        if (descriptor_ >= 0) close(descriptor_);
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;

    int Get() const { return descriptor_; }

private:
    int descriptor_;
};

/// Nothing when the file does not exist, or when it cannot be read, which sets `error`.
std::optional<std::string> ReadIfThere(const std::filesystem::path& file, std::error_code& error) {
    const Descriptor input(open(file.c_str(), O_RDONLY | O_CLOEXEC));
    if (input.Get() < 0) {
        if (errno != ENOENT) error = LastSystemError();
        return std::nullopt;
    }
    std::string content;
    char buffer[1 << 16];
    for (;;) {
        const ssize_t count = TEMP_FAILURE_RETRY(read(input.Get(), buffer, sizeof buffer));
        if (count < 0) {
            error = LastSystemError();
            return std::nullopt;
        }
        if (count == 0) return content;
        content.append(buffer, static_cast<std::size_t>(count));
    }
}

/// A file or a companion, with what it holds, if it exists.
struct Piece {
    std::string suffix;
    std::optional<std::string> content;
};

/// Sets the parts apart from each other, so that moving bytes from one to another changes the text.
std::string Identity(const std::vector<Piece>& parts) {
    std::string identity;
    for (const Piece& part : parts) {
        identity += part.suffix;
        identity += part.content ? engine::Format("={0}:", part.content->size()) + *part.content : "-";
        identity += '\0';
    }
    return identity;
}

enum class Place { Free, Taken, HoldsTheSame };

/// What the copy's name holds already. A name holds a part of another file when one of its parts differs.
Place Inspect(const std::string& aside, const std::vector<Piece>& parts, std::error_code& error) {
    bool isComplete = true;
    for (const Piece& part : parts) {
        const std::optional<std::string> there = ReadIfThere(aside + part.suffix, error);
        if (error) return Place::Taken;
        if (there && there != part.content) return Place::Taken;
        isComplete = isComplete && there == part.content;
    }
    return isComplete ? Place::HoldsTheSame : Place::Free;
}

bool IsSetAsideName(std::string_view name, std::string_view fileName) {
    if (!name.starts_with(fileName) || !name.substr(fileName.size()).starts_with(AsideMark)) return false;
    const std::string_view number = name.substr(fileName.size() + AsideMark.size());
    return !number.empty() && std::ranges::all_of(number, [](char c) { return c >= '0' && c <= '9'; });
}

}  // namespace

namespace {

/// The name of the copy, and whether it was there already.
std::optional<std::pair<std::string, bool>> Keep(const std::filesystem::path& file,
                                                 std::initializer_list<const char*> companionSuffixes,
                                                 std::error_code& error) {
    error.clear();
    std::vector<Piece> parts{{"", ReadIfThere(file, error)}};
    for (const char* suffix : companionSuffixes) parts.push_back({suffix, ReadIfThere(file.string() + suffix, error)});
    if (!error && !parts.front().content) error = std::make_error_code(std::errc::no_such_file_or_directory);
    if (error) return std::nullopt;

    // Another file whose content gives the same number moves the copy on to the next one.
    const std::uint64_t number = engine::StableHash(Identity(parts));
    for (std::size_t step = 0;; ++step) {
        std::string aside = engine::Format("{0}{1}{2}", file.string(), AsideMark, number + step);
        const Place place = Inspect(aside, parts, error);
        if (error) return std::nullopt;
        if (place == Place::Taken) continue;
        if (place == Place::HoldsTheSame) {
            // It counts as the last one set aside.
            std::error_code ignored;
            std::filesystem::last_write_time(aside, std::filesystem::file_time_type::clock::now(), ignored);
            return std::pair(std::move(aside), true);
        }
        // The file goes last: a copy with it is complete.
        std::ranges::reverse(parts);
        for (const Piece& piece : parts) {
            if (piece.content && !engine::WriteFileAtomically(aside + piece.suffix, *piece.content, error))
                return std::nullopt;
        }
        return std::pair(std::move(aside), false);
    }
}

}  // namespace

bool SetAside(const std::filesystem::path& file, std::initializer_list<const char*> companionSuffixes,
              std::error_code& error) {
    const auto kept = Keep(file, companionSuffixes, error);
    if (!kept) return false;
    if (kept->second) {
        engine::Log::Error("{0} is damaged and was kept as {1} already", file.string(), kept->first);
    } else {
        engine::Log::Error("{0} is damaged and a copy was kept as {1}", file.string(), kept->first);
    }
    return true;
}

std::optional<std::filesystem::path> SetAsideUnlogged(const std::filesystem::path& file,
                                                      std::initializer_list<const char*> companionSuffixes,
                                                      std::error_code& error) {
    auto kept = Keep(file, companionSuffixes, error);
    if (!kept) return std::nullopt;
    return std::filesystem::path(std::move(kept->first));
}

std::optional<std::filesystem::path> LastSetAside(const std::filesystem::path& file) {
    const std::string fileName = file.filename().string();
    std::optional<std::filesystem::path> last;
    std::filesystem::file_time_type lastTime;
    std::error_code error;
    const std::filesystem::path folder = file.parent_path().empty() ? "." : file.parent_path();
    for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
        if (!IsSetAsideName(entry.path().filename().string(), fileName) || !entry.is_regular_file(error)) continue;
        const std::filesystem::file_time_type time = entry.last_write_time(error);
        if (!error && (!last || time > lastTime)) {
            last = entry.path();
            lastTime = time;
        }
    }
    return last;
}

}  // namespace device
