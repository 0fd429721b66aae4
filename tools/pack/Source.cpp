/*
 * Turns one source into the items it adds to a package, chosen by everything from the first dot of
 * its file name on. JSON is parsed here, so that a malformed file fails while packing; pictures go
 * to RenderPicture, and sounds are rendered behind the cache. Faults leave as exceptions that need
 * not name the source, since Pack puts its path in front of the message.
 */
#include "pack/Source.h"

#include <map>
#include <set>
#include <stdexcept>

#include "engine/assets/PackageFormat.h"
#include "engine/core/Format.h"
#include "pack/AudioRenderer.h"
#include "pack/Picture.h"

namespace pack {
namespace {

namespace fs = std::filesystem;
namespace format = engine::PackageFormat;
using engine::Json;

// Part of every cache key: change it when the same source should give another result.
constexpr std::string_view kAudioRecipe = "audio 1";
// Sounds in packages whose names start with this are rendered as loops.
constexpr std::string_view kMusicPackagePrefix = "bgm";

/// A repeated key would silently cost a node, a clip or a text.
Json ParseSource(std::string_view text) {
    return Json::Parse(text, Json::RepeatedKeys::Refuse);
}

Item JsonItem(std::string_view kind, std::string name, const fs::path& source) {
    std::string text = ReadWhole(source);
    // Parsed only to refuse a faulty file: the result is dropped, and the text is packed as it was
    // written.
    ParseSource(text);
    return {.kind = kind, .name = std::move(name), .text = std::move(text)};
}

Item MergedTable(const fs::path& folder) {
    // Remembers where each id was first seen. Ids must be unique across the whole table, not just
    // within one file, and the message can then name both files.
    std::map<std::string, std::string> fileOfId;
    Json table = Json::Object();
    // The set sorts the files, so the merged table has the same order on each run and its
    // fingerprint does not change without cause.
    for (const fs::path& file : std::set<fs::path>(fs::directory_iterator(folder), {})) {
        const std::string fileName = file.filename();
        try {
            Json part = ParseSource(ReadWhole(file));
            for (Json::Member& record : part.Members()) {
                const auto [first, isNew] = fileOfId.emplace(record.first, fileName);
                if (!isNew) throw std::runtime_error("the id \"" + record.first + "\" is also in " + first->second);
                table.Members().push_back(std::move(record));
            }
        } catch (const std::runtime_error& error) {
            // Pack would name only the folder, so the name of the file at fault is added here.
            throw std::runtime_error(fileName + ": " + error.what());
        }
    }
    return {.kind = format::kData, .name = folder.filename(), .text = table.Dump()};
}

Item AudioItem(const fs::path& source, bool isLoop, const Cache& cache) {
    // The loop flag and the extension belong to the key, since the same bytes give another sound
    // when either differs. The file's name does not, so equal sources share one clip.
    const std::string inputs =
        engine::Format("{0} {1} {2} {3}", kAudioRecipe, isLoop, source.extension().string(), ReadWhole(source));
    const fs::path result = cache.Get(inputs, [&](const fs::path& folder) {
        fs::create_directory(folder / "work");
        RenderAudio(source, folder / "clip.ogg", folder / "work", isLoop);
        // What remains in the folder is the cached result, so the renderer's working files must go
        // before this function returns.
        fs::remove_all(folder / "work");
    });
    return {.kind = format::kAudio, .name = source.stem(), .file = result / "clip.ogg"};
}

// Handles two levels. With "files" holding "sans": "fonts/Sans.ttf" and "fonts" holding "body":
// ["sans"], the items are a font file "sans" and a font "body" that refers to it by name.
std::vector<Item> FontItems(const fs::path& source) {
    const Json fonts = ParseSource(ReadWhole(source));
    std::vector<Item> items;
    for (const auto& [name, path] : fonts["files"].Members()) {
        // The path is used as written, so a relative one starts at the working directory, not at
        // the folder of the source.
        if (!fs::is_regular_file(path.AsString())) throw std::runtime_error("there is no font file " + path.Dump());
        items.push_back({.kind = format::kFontFile, .name = name, .file = path.AsString()});
    }
    for (const auto& [name, files] : fonts["fonts"].Members()) {
        for (const Json& file : files.Items()) {
            // Each entry must be a key of "files", not a path.
            if (!fonts["files"].Find(file.AsString())) throw std::runtime_error(name + ": unknown file " + file.Dump());
        }
        items.push_back({.kind = format::kFont, .name = name, .description = files});
    }
    return items;
}

std::vector<Item> SpriteSetItems(const fs::path& source) {
    const Json sets = ParseSource(ReadWhole(source));
    std::vector<Item> items;
    for (const auto& [name, sprites] : sets.Members()) {
        items.push_back({.kind = format::kSpriteSet, .name = name, .description = sprites});
    }
    return items;
}

}  // namespace

bool IsTableFolder(const fs::path& path) {
    // Both conditions count: a plain file whose name ends in "Table" is not a table.
    return path.filename().string().ends_with("Table") && fs::is_directory(path);
}

std::vector<Item> CompileSource(const fs::path& source, std::string_view package, const Cache& cache) {
    if (IsTableFolder(source)) return {MergedTable(source)};

    const std::string fileName = source.filename();
    // Splits "hero.animator.json" into "hero" and ".animator.json". Without a dot the whole name
    // is taken and the suffix is empty, which ends in the exception below.
    const std::string name = fileName.substr(0, fileName.find('.'));
    const std::string suffix = fileName.substr(name.size());
    if (suffix == ".svg") return RenderPicture(source, cache);
    // A stylesheet adds nothing by itself; it is read by the pictures whose variants name it.
    if (suffix == ".css") return {};
    if (suffix == ".abc" || suffix == ".sox")
        return {AudioItem(source, package.starts_with(kMusicPackagePrefix), cache)};
    if (suffix == ".template.json") return {JsonItem(format::kTemplate, name, source)};
    if (suffix == ".animator.json") return {JsonItem(format::kAnimator, name, source)};
    if (suffix == ".fonts.json") return FontItems(source);
    if (suffix == ".spritesets.json") return SpriteSetItems(source);
    // Suffixes are compared whole, so this does not catch ".template.json", and "a.b.json" is
    // refused.
    if (suffix == ".json") return {JsonItem(format::kData, name, source)};
    throw std::runtime_error("is no known kind of source");
}

}  // namespace pack
