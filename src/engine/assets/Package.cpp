/*
 * Turns a package's index into slots, one for each type and name, and fills a slot with its asset
 * on first request. Find looks up and caches, and Make builds by type. A sprite set searches
 * through Assets::Current, so making it can make sprites in other packages too. Slots, readers and
 * font files refer back into the package, which therefore has to outlive their use.
 */
#include "engine/assets/Package.h"

#include "engine/animation/AnimatorController.h"
#include "engine/assets/Assets.h"
#include "engine/assets/DataAsset.h"
#include "engine/assets/InlineSpriteSet.h"
#include "engine/assets/PackageFormat.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/ContentError.h"
#include "engine/draw/Font.h"
#include "engine/scene/Template.h"

namespace engine {
namespace {

struct AssetKind {
    std::string_view name;
    std::type_index type;
};

// The order here is the order of Everything. Make treats a type that it does not test for as a
// font, so a new row needs its own branch there.
const AssetKind kAssetKinds[] = {
    {PackageFormat::kSprite, typeid(Sprite)},
    {PackageFormat::kTemplate, typeid(Template)},
    {PackageFormat::kAnimator, typeid(AnimatorController)},
    {PackageFormat::kData, typeid(DataAsset)},
    {PackageFormat::kAudio, typeid(AudioClip)},
    {PackageFormat::kFont, typeid(Font)},
    {PackageFormat::kSpriteSet, typeid(InlineSpriteSet)},
};

std::unique_ptr<Asset> MakeSpriteSet(const std::string& name, const Json& spriteNames) {
    std::vector<const Sprite*> sprites;
    for (const Json& spriteName : spriteNames.Items()) {
        // Searches all packages, so the set of packages must be complete and current by the time a
        // sprite set is requested.
        sprites.push_back(Assets::Current().Find<Sprite>(spriteName.AsString()));
        if (!sprites.back()) throw ContentError(name + ": there is no sprite " + spriteName.Dump());
    }
    return std::make_unique<InlineSpriteSet>(name, std::move(sprites));
}

}  // namespace

Package::Package(const std::filesystem::path& file) : archive_(file) {
    try {
        index_ = Json::Parse(archive_.Read(PackageFormat::kIndex));
        for (const AssetKind& kind : kAssetKinds) {
            const Json* assets = index_.Find(kind.name);
            // A package may leave out a kind; Find then gives null for it and Names an empty list.
            if (!assets) continue;
            Slots& slots = slots_[kind.type];
            // The slot keeps a pointer into index_, which must not change from here on.
            for (const auto& [name, description] : assets->Members()) slots[name].description = &description;
        }
    } catch (const JsonError& error) {
        archive_.ThrowDamaged(error.what());
    }
}

std::vector<const Asset*> Package::Everything() const {
    std::vector<const Asset*> all;
    for (const AssetKind& kind : kAssetKinds) {
        for (const std::string& name : Names(kind.type)) all.push_back(Find(kind.type, name));
    }
    return all;
}

const Asset* Package::Find(std::type_index type, std::string_view name) const {
    const auto slots = slots_.find(type);
    if (slots == slots_.end()) return nullptr;
    const auto found = slots->second.find(name);
    if (found == slots->second.end()) return nullptr;

    const Slot& slot = found->second;
    if (slot.asset) return slot.asset.get();
    // Catches a cycle: if making A asks for B and B asks for A, the second request for A ends here
    // instead of recursing without end.
    if (slot.isBeingMade) throw ContentError(found->first + " uses itself");
    // Stays set after success, which does no harm because the finished asset is returned before
    // the flag is tested.
    slot.isBeingMade = true;
    try {
        slot.asset = Make(type, found->first, *slot.description);
    } catch (...) {
        // Without this, another try after a failure would be reported as a cycle.
        slot.isBeingMade = false;
        throw;
    }
    return slot.asset.get();
}

std::vector<std::string> Package::Names(std::type_index type) const {
    std::vector<std::string> names;
    if (const auto slots = slots_.find(type); slots != slots_.end()) {
        for (const auto& [name, slot] : slots->second) names.push_back(name);
    }
    return names;
}

std::unique_ptr<Asset> Package::Make(std::type_index type, const std::string& name, const Json& description) const {
    using namespace PackageFormat;
    // Builds the entry name now but reads the bytes only when the result is called, and again on
    // each call. Kind "audio" and file "click" read "audio/click".
    const auto reader = [this](std::string_view kind, std::string_view file) {
        return [this, entry = EntryName(kind, file)] { return archive_.Read(entry); };
    };
    const auto parse = [&](std::string_view kind) { return Json::Parse(reader(kind, name)()); };

    if (type == typeid(Sprite)) {
        return std::make_unique<Sprite>(name, ShapeFromJson(description["shape"]),
                                        reader(kSprite, description["picture"].AsString()));
    }
    if (type == typeid(Template)) return std::make_unique<Template>(name, parse(kTemplate));
    if (type == typeid(AnimatorController)) return std::make_unique<AnimatorController>(name, parse(kAnimator));
    if (type == typeid(DataAsset)) return std::make_unique<DataAsset>(name, parse(kData));
    if (type == typeid(AudioClip)) return std::make_unique<AudioClip>(name, reader(kAudio, name));
    if (type == typeid(InlineSpriteSet)) return MakeSpriteSet(name, description);

    std::vector<Font::File> files;
    for (const Json& file : description.Items()) {
        // The reference is to an element inside index_, not to a local, so it stays good after the
        // loop.
        files.emplace_back([this, &file]() -> const std::string& { return FontFile(file.AsString()); });
    }
    return std::make_unique<Font>(name, std::move(files));
}

const std::string& Package::FontFile(const std::string& name) const {
    // Map elements do not move, so the returned reference survives later insertions. If the read
    // throws, the string stays empty and the next call reads again.
    std::string& bytes = fontFiles_[name];
    if (bytes.empty()) bytes = archive_.Read(PackageFormat::EntryName(PackageFormat::kFontFile, name));
    return bytes;
}

}  // namespace engine
