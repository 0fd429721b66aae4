/*
 * Stores each result in a folder named by the fingerprint of its inputs. `Get` returns a folder
 * that exists at once; otherwise it has a draft filled and renames it into place.
 */
#include "pack/Cache.h"

#include <unistd.h>

#include <stdexcept>

#include "engine/core/Files.h"
#include "engine/core/Format.h"

namespace pack {

// Two inputs share a name only if both hash and length agree.
std::string Fingerprint(std::string_view bytes) {
    return engine::Format("{0}-{1}", std::to_string(std::hash<std::string_view>{}(bytes)), bytes.size());
}

std::string ReadWhole(const std::filesystem::path& file) {
    std::optional<std::string> bytes = engine::ReadFile(file);
    if (!bytes) throw std::runtime_error("cannot read " + file.string());
    return std::move(*bytes);
}

Cache::Cache(const std::filesystem::path& folder) : folder_(std::filesystem::absolute(folder)) {
    std::filesystem::create_directories(folder_);
}

std::filesystem::path Cache::Get(std::string_view inputs,
                                 const std::function<void(const std::filesystem::path&)>& make) const {
    std::filesystem::path result = folder_ / Fingerprint(inputs);
    // Only finished drafts get this name, so a folder that exists is complete.
    if (std::filesystem::exists(result)) return result;

    // Living threads have different ids, so no two share a draft. `make` must not call `Get` on
    // the same folder in its own thread, which would clear the draft being filled.
    const std::filesystem::path draft = folder_ / engine::Format("draft-{0}", gettid());
    std::filesystem::remove_all(draft);
    std::filesystem::create_directory(draft);
    try {
        make(draft);
    } catch (...) {
        std::filesystem::remove_all(draft);
        throw;
    }
    // The rename fails when somebody else has made the same result meanwhile, which is just as good.
    std::error_code lostRace;
    std::filesystem::rename(draft, result, lostRace);
    if (lostRace) std::filesystem::remove_all(draft);
    return result;
}

}  // namespace pack
