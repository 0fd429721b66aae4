/*
 * Finds templates, assets and JSON files in the packages and remembers templates and assets in two
 * maps, keyed by package and file name. LoadAsset tries the template map first and falls back on
 * Load, which reads the package and stores what it got. The preload routines fill the same maps
 * ahead of time, so that later requests need no package search. An entry is never replaced once
 * stored. Plain lookups answer null for what is absent, while LoadInstance, LoadInstanceAt and
 * DataFile throw ContentError.
 */
#include "game/foundation/ResourceStation.h"

#include "engine/assets/DataAsset.h"
#include "engine/assets/InlineSpriteSet.h"
#include "engine/core/ContentError.h"
#include "engine/draw/Font.h"

namespace game {

namespace {

// A large set is cached in two halves, to keep the loading screen's frames short.
Routine CacheOverFrames(ResourceStation::AssetList all, std::function<void(const Asset&)> store) {
    // With 100 assets the first loop stores them all and the second has nothing to do; with 101
    // the first stores 50 and the second 51. Both cases wait two frames.
    constexpr std::size_t kMostInOneFrame = 100;
    if (all.empty()) co_return;
    const std::size_t firstPart = all.size() > kMostInOneFrame ? all.size() / 2 : all.size();
    for (std::size_t index = 0; index < firstPart; ++index) store(*all[index]);
    co_await NextFrame();
    for (std::size_t index = firstPart; index < all.size(); ++index) store(*all[index]);
    co_await NextFrame();
}

// Going through LoadAsset means that a template nobody preloaded is loaded and cached here. Only a
// null from both the cache and the package becomes an error.
const Template& RequiredTemplate(eBundle bundle, std::string_view name) {
    const Template* source = ResourceStation::LoadAsset(bundle, name);
    if (!source) throw ContentError(Format("the package {0} has no template \"{1}\"", EnumName(bundle), name));
    return *source;
}

}  // namespace

// The package name in front keeps equal file names in two packages apart: "weapon" and "Sword"
// give "weapon_Sword". Preload and lookup must both build their keys here, or they miss each
// other.
std::string ResourceStation::Key(eBundle bundle, std::string_view fileName) {
    return std::string(EnumName(bundle)).append("_").append(fileName);
}

std::filesystem::path ResourceStation::AssetsPath() {
    return Assets::Current().Folder();
}

std::filesystem::path ResourceStation::BundleFullPath(eBundle bundle) {
    return AssetsPath() / EnumName(bundle);
}

const Package* ResourceStation::FindPackage(eBundle bundle) {
    return Assets::Current().FindPackage(EnumName(bundle));
}

// Compares names one by one and takes the first match of any type; the typed overload asks the
// package for a `T` instead.
const Asset* ResourceStation::PackageLoad(eBundle bundle, std::string_view name) {
    const AssetList all = LoadAllAsset(bundle);
    const auto found = std::ranges::find(all, name, &Asset::Name);
    return found != all.end() ? *found : nullptr;
}

ResourceStation::AssetList ResourceStation::LoadAllAsset(eBundle bundle) {
    const Package* package = FindPackage(bundle);
    // A package that is not there counts as empty, so callers can loop over the result without a
    // check.
    return package ? package->Everything() : AssetList{};
}

const Template* ResourceStation::GetTemplateFromPool(std::string_view key) {
    const auto& cache = Instance().templates;
    const auto found = cache.find(key);
    return found != cache.end() ? found->second : nullptr;
}

const Template* ResourceStation::GetTemplateFromPool(eBundle bundle, std::string_view name) {
    return GetTemplateFromPool(Key(bundle, name));
}

void ResourceStation::AddToTemplatePool(std::string key, const Template* source) {
    Instance().templates.try_emplace(std::move(key), source);
}

const Template* ResourceStation::Load(eBundle bundle, std::string_view name) {
    // A missing template is stored as null too. LoadAsset takes a null for a miss, so it searches
    // the package again on each request for that name.
    const Template* source = PackageLoad<Template>(bundle, name);
    AddToTemplatePool(Key(bundle, name), source);
    return source;
}

const Template* ResourceStation::LoadAsset(eBundle bundle, std::string_view name) {
    const Template* cached = GetTemplateFromPool(bundle, name);
    return cached ? cached : Load(bundle, name);
}

Node& ResourceStation::LoadInstance(eBundle bundle, std::string_view name, Node* parent) {
    return RequiredTemplate(bundle, name).Instantiate(parent);
}

Node& ResourceStation::LoadInstanceAt(eBundle bundle, std::string_view name, Node* parent, Vec2 pos, float rot) {
    return RequiredTemplate(bundle, name).Instantiate(parent, [&](Node& node) {
        node.SetPosition(pos);
        node.SetRotation(rot);
    });
}

// The typed LoadAsset comes through here before it turns to the package, so the first request for
// an asset that was not preloaded logs this error even if the package has it. A key stored with
// null is returned without a log.
const Asset* ResourceStation::CachedAsset(std::string_view key) {
    const auto& cache = Instance().assets;
    if (const auto found = cache.find(key); found != cache.end()) return found->second;
    Log::Error("key = {0}  is NOT EXIST!!!", key);
    return nullptr;
}

const Json& ResourceStation::DataFile(eBundle bundle, std::string_view name) {
    const DataAsset* file = PackageLoad<DataAsset>(bundle, name);
    if (!file) throw ContentError(Format("the package {0} has no file \"{1}\"", EnumName(bundle), name));
    return file->Content();
}

// Searches by name alone, without a package, and leaves the caches untouched.
const Font* ResourceStation::LoadSdfFont(std::string_view font) {
    return Assets::Current().Find<Font>(font);
}

const InlineSpriteSet* ResourceStation::LoadSdfSpriteAsset(std::string_view spriteAsset) {
    return Assets::Current().Find<InlineSpriteSet>(spriteAsset);
}

Routine ResourceStation::PreLoadAllTemplate(eBundle bundle) {
    co_await NextFrame();
    const std::vector<const Template*> loaded = LoadAllAsset<Template>(bundle);
    co_await NextFrame();
    // The list is copied into one of plain assets because templates and assets share
    // CacheOverFrames.
    Routine caching = CacheAllTemplate(bundle, AssetList(loaded.begin(), loaded.end()));
    co_await std::move(caching);
}

// The routine holds `pairs` by reference across a frame, so the map must outlive it. Keys are bare
// names without the package, so filling one map from two packages fails on a shared name.
Routine ResourceStation::PreLoadAllUI(eBundle bundle, std::map<std::string, const Asset*>& pairs) {
    co_await NextFrame();
    for (const Asset* asset : LoadAllAsset(bundle)) {
        if (!pairs.emplace(asset->Name(), asset).second)
            throw ContentError(Format("two assets are named \"{0}\"", asset->Name()));
    }
}

// CacheOverFrames takes the list and the function by value, which keeps both alive in the routine
// while it waits between frames.
Routine ResourceStation::CacheAllTemplate(eBundle bundle, AssetList all) {
    return CacheOverFrames(std::move(all), [bundle](const Asset& asset) {
        AddToTemplatePool(Key(bundle, asset.Name()), dynamic_cast<const Template*>(&asset));
    });
}

Routine ResourceStation::CacheAllAsset(eBundle bundle, AssetList all) {
    return CacheOverFrames(std::move(all), [bundle](const Asset& asset) {
        Instance().assets.try_emplace(Key(bundle, asset.Name()), &asset);
    });
}

}  // namespace game
