#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/Assets.h"
#include "engine/scene/Template.h"
#include "game/data/ITableBase.h"
#include "game/foundation/Singleton.h"
#include "game/foundation/TypeName.h"
#include "game/foundation/eBundle.h"

namespace engine {
class InlineSpriteSet;
}

namespace game {

/// An asset that the game puts together itself, from the tables and from what a package holds. `NamesIn` lists those
/// that belong to a package, and the constructor makes one of them.
template <class T>
concept ComposedAsset = std::derived_from<T, Asset> && requires(eBundle bundle, const std::string& name) {
    { T::NamesIn(bundle) } -> std::same_as<std::vector<std::string>>;
    T(name);
};

/// The way to everything in the asset packages. Templates, assets and tables are each loaded at most once and kept for
/// the run; the first one stored under a key stays. What does not exist is null.
///
///     const auto& weapons = ResourceStation::LoadJson<WeaponTable>();
///     const auto* weapon = ResourceStation::LoadAsset<WeaponScriptableObject>(eBundle::weapon, id);
class ResourceStation final : public Singleton<ResourceStation> {
public:
    using AssetList = std::vector<const Asset*>;

    /// There is nothing left to do once the station exists.
    void Initialize() {}

    static std::string Key(eBundle bundle, std::string_view fileName);
    static std::filesystem::path AssetsPath();
    static std::filesystem::path BundleFullPath(eBundle bundle);

    /// Straight from the package, past the caches.
    static const Asset* PackageLoad(eBundle bundle, std::string_view name);
    template <class T>
    static const T* PackageLoad(eBundle bundle, std::string_view name) {
        if constexpr (ComposedAsset<T>) {
            const std::vector<std::string> names = T::NamesIn(bundle);
            const auto found = std::ranges::find(names, name);
            return found != names.end() ? &Compose<T>(*found) : nullptr;
        } else {
            const Package* package = FindPackage(bundle);
            return package ? package->Find<T>(name) : nullptr;
        }
    }
    static AssetList LoadAllAsset(eBundle bundle);
    template <class T>
    static std::vector<const T*> LoadAllAsset(eBundle bundle) {
        std::vector<const T*> all;
        if constexpr (ComposedAsset<T>) {
            for (const std::string& name : T::NamesIn(bundle)) all.push_back(&Compose<T>(name));
        } else if (const Package* package = FindPackage(bundle)) {
            all = package->All<T>();
        }
        return all;
    }

    /// The cached template, or null.
    static const Template* GetTemplateFromPool(std::string_view key);
    static const Template* GetTemplateFromPool(eBundle bundle, std::string_view name);
    static void AddToTemplatePool(std::string key, const Template* source);
    /// Loads a template and caches it.
    static const Template* Load(eBundle bundle, std::string_view name);
    /// The cached template, else `Load`.
    static const Template* LoadAsset(eBundle bundle, std::string_view name);

    /// A new instance with the template's local placement. Like the two below, it throws `ContentError` when there is
    /// no such template.
    static Node& LoadInstance(eBundle bundle, std::string_view name, Node* parent);
    /// The component of a new instance at the world's origin. A template that was not preloaded is logged.
    template <class T>
    static T* Load(eBundle bundle, std::string_view name, Node* parent) {
        if (!GetTemplateFromPool(bundle, name)) Log::Error("{0}, key = {1}", EnumName(bundle), Key(bundle, name));
        return Load<T>(bundle, name, parent, {}, 0);
    }
    /// The component of a new instance at a position and rotation in the world.
    template <class T>
    static T* Load(eBundle bundle, std::string_view name, Node* parent, Vec2 pos, float rot) {
        return LoadInstanceAt(bundle, name, parent, pos, rot).Get<T>();
    }

    /// The cached asset if it is a `T`. A key that is absent is logged.
    template <class T>
    static const T* GetAssetFromPool(std::string_view key) {
        return dynamic_cast<const T*>(CachedAsset(key));
    }
    template <class T>
    static const T* LoadAsset(eBundle bundle, std::string_view fileName) {
        std::string key = Key(bundle, fileName);
        if (const T* cached = GetAssetFromPool<T>(key)) return cached;
        const T* asset = PackageLoad<T>(bundle, fileName);
        Instance().assets.try_emplace(std::move(key), asset);
        return asset;
    }
    template <class T>
    static std::vector<const T*> LoadAssets(eBundle bundle, const std::vector<std::string>& fileNames) {
        std::vector<const T*> loaded;
        loaded.reserve(fileNames.size());
        for (const std::string& name : fileNames) loaded.push_back(LoadAsset<T>(bundle, name));
        return loaded;
    }

    /// The one table of class `T`, built from the file of that name on the first request. Throws `ContentError` when
    /// the file is missing or faulty.
    template <std::derived_from<ITableBase> T>
    static T& LoadJson() {
        constexpr std::string_view name = TypeName<T>();
        auto& tables = Instance().tables;
        auto found = tables.find(name);
        if (found == tables.end())
            found = tables.emplace(name, std::make_unique<T>(DataFile(eBundle::table, name))).first;
        return static_cast<T&>(*found->second);
    }

    /// The content of a JSON file. Throws `ContentError` when it is missing.
    static const Json& DataFile(eBundle bundle, std::string_view name);

    /// Both take names such as "Fonts & Materials/Baloo-IAP" and "Sprite Assets/Property".
    static const Font* LoadSdfFont(std::string_view font);
    static const InlineSpriteSet* LoadSdfSpriteAsset(std::string_view spriteAsset);

    /// The preload: each fills a cache with one package, spread over a few frames.
    static Routine PreLoadAllTemplate(eBundle bundle);
    template <class T>
    static Routine PreLoadAllAsset(eBundle bundle) {
        co_await NextFrame();
        const std::vector<const T*> loaded = LoadAllAsset<T>(bundle);
        co_await NextFrame();
        Routine caching = CacheAllAsset(bundle, AssetList(loaded.begin(), loaded.end()));
        co_await std::move(caching);
    }
    /// Adds every asset of the package to `pairs` under its name. Throws `ContentError` when a name is taken.
    static Routine PreLoadAllUI(eBundle bundle, std::map<std::string, const Asset*>& pairs);
    static Routine CacheAllTemplate(eBundle bundle, AssetList all);
    static Routine CacheAllAsset(eBundle bundle, AssetList all);

private:
    template <class Value>
    using Cache = std::map<std::string, Value, std::less<>>;

    static const Package* FindPackage(eBundle bundle);
    static const Asset* CachedAsset(std::string_view key);
    static Node& LoadInstanceAt(eBundle bundle, std::string_view name, Node* parent, Vec2 pos, float rot);

    template <class T>
    static const T& Compose(const std::string& name) {
        std::unique_ptr<Asset>& asset = Instance().composed_[Format("{0}/{1}", TypeName<T>(), name)];
        if (!asset) asset = std::make_unique<T>(name);
        return static_cast<const T&>(*asset);
    }

    Cache<const Template*> templates;
    Cache<const Asset*> assets;
    Cache<std::unique_ptr<ITableBase>> tables;
    /// Owns the composed assets, as the packages own all others.
    Cache<std::unique_ptr<Asset>> composed_;
};

}  // namespace game
