/*
 * Packs a list of items into one zip archive that starts with a JSON index, followed by the items'
 * files and texts. The index is built first, and a fingerprint is taken over it and the contents;
 * stored as the archive comment, it lets the next run recognise an unchanged package and leave it
 * alone. libzip reads the added sources when the archive is closed, so the index and the items
 * have to outlive that call.
 */
#include "pack/PackageWriter.h"

#include <zip.h>

#include <memory>
#include <stdexcept>

#include "engine/assets/Archive.h"
#include "engine/assets/PackageFormat.h"
#include "engine/core/ContentError.h"
#include "engine/core/Format.h"
#include "pack/Cache.h"

namespace pack {
namespace {

// Nests the index as kind, then name, then description. Members are appended without looking for
// the same name, so the caller must pass unique names within a kind. The order of the items shows
// in the result, and with it in the fingerprint.
std::string IndexOf(const std::vector<Item>& items) {
    engine::Json index = engine::Json::Object();
    for (const Item& item : items) {
        if (!index.Find(item.kind)) index.Set(item.kind, engine::Json::Object());
        index.Find(item.kind)->Members().emplace_back(item.name, item.description);
    }
    return index.Dump();
}

// A file's path and size stand for its bytes: those in the cache are named after their content.
std::string FingerprintOf(const std::string& index, const std::vector<Item>& items) {
    std::string all = index;
    for (const Item& item : items) {
        all += item.file.empty() ? Fingerprint(item.text)
                                 : item.file.string() + std::to_string(std::filesystem::file_size(item.file));
    }
    return Fingerprint(all);
}

bool IsUpToDate(const std::filesystem::path& file, const std::string& fingerprint) {
    try {
        const engine::Archive archive(file);
        // Verify runs only once the comment matches. A ContentError from any step here counts as
        // out of date, so the package is written anew.
        if (archive.Comment() != fingerprint) return false;
        archive.Verify();
        return true;
    } catch (const engine::ContentError&) {
        return false;
    }
}

}  // namespace

std::string WritePackage(const std::filesystem::path& file, const std::vector<Item>& items) {
    const std::string index = IndexOf(items);
    std::string fingerprint = FingerprintOf(index, items);
    if (IsUpToDate(file, fingerprint)) return fingerprint;

    // Until the close succeeds, an exception ends in zip_discard, which drops the changes and
    // leaves the file on disk as it was.
    std::unique_ptr<zip_t, void (*)(zip_t*)> zip(zip_open(file.c_str(), ZIP_CREATE | ZIP_TRUNCATE, nullptr),
                                                 zip_discard);
    const auto require = [&](bool succeeded) {
        if (succeeded) return;
        throw std::runtime_error("cannot write " + file.string() +
                                 (zip ? std::string(": ") + zip_strerror(zip.get()) : ""));
    };
    // Nothing is deflated: pictures and sounds are compressed already, and the rest is read at every start.
    const auto add = [&](const std::string& entry, zip_source_t* source) {
        const zip_int64_t position = source ? zip_file_add(zip.get(), entry.c_str(), source, ZIP_FL_ENC_UTF_8) : -1;
        // A successful zip_file_add takes over the source, so it is freed here only after a
        // failure.
        if (position < 0) zip_source_free(source);
        require(position >= 0 && zip_set_file_compression(zip.get(), position, ZIP_CM_STORE, 0) == 0);
    };
    const auto fromText = [&](const std::string& text) {
        // The 0 tells libzip not to free the text. It is not copied either, so never pass a
        // temporary.
        return zip_source_buffer(zip.get(), text.data(), text.size(), 0);
    };

    require(zip != nullptr);
    add(engine::PackageFormat::kIndex, fromText(index));
    for (const Item& item : items) {
        const std::string entry = engine::PackageFormat::EntryName(item.kind, item.name);
        // Start 0 and length 0 mean the whole file. An item with neither file nor text, such as a
        // font, gets no entry and lives in the index alone.
        if (!item.file.empty()) add(entry, zip_source_file(zip.get(), item.file.c_str(), 0, 0));
        if (!item.text.empty()) add(entry, fromText(item.text));
    }
    require(zip_set_archive_comment(zip.get(), fingerprint.data(), fingerprint.size()) == 0);
    require(zip_close(zip.get()) == 0);
    // Closing has freed it.
    static_cast<void>(zip.release());
    return fingerprint;
}

}  // namespace pack
