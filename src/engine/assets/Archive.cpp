#include "engine/assets/Archive.h"

#include <zip.h>

#include "engine/core/ContentError.h"

namespace engine {
namespace {

using Stream = std::unique_ptr<zip_file_t, int (*)(zip_file_t*)>;

// Far above any real entry, so that a damaged size is reported instead of allocated.
constexpr zip_uint64_t kLargestEntry = 256 << 20;

}  // namespace

Archive::Archive(std::filesystem::path file)
    : file_(std::move(file)), zip_(zip_open(file_.c_str(), ZIP_RDONLY, nullptr), zip_discard) {
    if (zip_) return;
    if (!std::filesystem::exists(file_)) throw ContentError("The package " + file_.string() + " is missing");
    ThrowDamaged("it cannot be opened");
}

std::string Archive::Read(const std::string& entry) const {
    zip_stat_t stat;
    if (zip_stat(zip_.get(), entry.c_str(), 0, &stat) != 0 || stat.size > kLargestEntry) {
        ThrowDamaged("it lacks " + entry);
    }
    const Stream stream(zip_fopen_index(zip_.get(), stat.index, 0), zip_fclose);
    std::string bytes(stat.size, '\0');
    // The checksum is compared only by a read that meets the end.
    char beyond = 0;
    if (!stream || zip_fread(stream.get(), bytes.data(), stat.size) != std::ssize(bytes) ||
        zip_fread(stream.get(), &beyond, 1) != 0) {
        ThrowDamaged(entry + " cannot be read");
    }
    return bytes;
}

void Archive::Verify() const {
    // One small buffer for everything: fresh memory for each font and tune would cost more than reading them.
    std::string buffer(64 << 10, '\0');
    for (zip_int64_t index = 0; index < zip_get_num_entries(zip_.get(), 0); ++index) {
        const Stream stream(zip_fopen_index(zip_.get(), index, 0), zip_fclose);
        zip_int64_t count = stream ? 1 : -1;
        while (count > 0) count = zip_fread(stream.get(), buffer.data(), buffer.size());
        if (count == 0) continue;
        const char* name = zip_get_name(zip_.get(), index, 0);
        ThrowDamaged(std::string(name ? name : "an entry") + " cannot be read");
    }
}

std::string Archive::Comment() const {
    const char* comment = zip_get_archive_comment(zip_.get(), nullptr, 0);
    return comment ? comment : "";
}

void Archive::ThrowDamaged(const std::string& reason) const {
    throw ContentError("The package " + file_.string() + " is damaged: " + reason);
}

}  // namespace engine
