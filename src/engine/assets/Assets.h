#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "engine/assets/Package.h"

namespace engine {

/// All packages of the game. There is one set at a time; it must outlive the world that uses it.
class Assets {
public:
    /// Throws `ContentError` when a package is missing or damaged.
    Assets(std::filesystem::path folder, const std::vector<std::string>& packages);
    ~Assets();
    Assets(const Assets&) = delete;
    Assets& operator=(const Assets&) = delete;

    static Assets& Current();

    /// Checks every byte of every package now, so that damage does not come to light in the middle of a game.
    void Verify() const;

    const std::filesystem::path& Folder() const;
    /// Null for an unknown name.
    const Package* FindPackage(std::string_view name) const;

    /// The `T` of that name in whichever package holds it, or null. This is how content refers to content.
    template <class T>
    const T* Find(std::string_view name) const {
        return static_cast<const T*>(Find(typeid(T), name));
    }

private:
    const Asset* Find(std::type_index type, std::string_view name) const;

    static inline Assets* current_ = nullptr;

    std::filesystem::path folder_;
    std::map<std::string, Package, std::less<>> packages_;
};

}  // namespace engine
