#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "engine/assets/Archive.h"
#include "engine/assets/Asset.h"
#include "engine/core/Json.h"

namespace engine {

/// One file of assets: sprites, templates, animator controllers, data assets, audio clips, fonts and inline sprite
/// sets. An asset is made on its first request and then kept. Assets of different types may share a name.
class Package {
public:
    /// Reads only the index. Throws `ContentError` when the file is missing or damaged.
    explicit Package(const std::filesystem::path& file);
    Package(const Package&) = delete;
    Package& operator=(const Package&) = delete;

    /// Null when it holds no `T` of that name.
    template <class T>
    const T* Find(std::string_view name) const {
        return static_cast<const T*>(Find(typeid(T), name));
    }

    /// Every `T`, in the order of their names.
    template <class T>
    std::vector<const T*> All() const {
        std::vector<const T*> all;
        for (const std::string& name : Names(typeid(T))) all.push_back(Find<T>(name));
        return all;
    }

    /// The names of every `T`, without making any.
    template <class T>
    std::vector<std::string> Names() const {
        return Names(typeid(T));
    }

    /// Every asset of every type.
    std::vector<const Asset*> Everything() const;

private:
    friend class Assets;

    struct Slot {
        const Json* description = nullptr;
        mutable std::unique_ptr<Asset> asset;
        mutable bool isBeingMade = false;
    };
    using Slots = std::map<std::string, Slot, std::less<>>;

    const Asset* Find(std::type_index type, std::string_view name) const;
    std::vector<std::string> Names(std::type_index type) const;
    std::unique_ptr<Asset> Make(std::type_index type, const std::string& name, const Json& description) const;
    const std::string& FontFile(const std::string& name) const;

    Archive archive_;
    Json index_;
    mutable std::map<std::string, std::string> fontFiles_;
    std::map<std::type_index, Slots> slots_;
};

}  // namespace engine
