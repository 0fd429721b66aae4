/*
 * Opens the listed packages from one folder and makes itself the current set. The map sorts
 * packages by name, so if two hold an asset of the same type and name, the package that sorts
 * first wins, whatever the order of the list.
 */
#include "engine/assets/Assets.h"

#include <stdexcept>

namespace engine {

Assets::Assets(std::filesystem::path folder, const std::vector<std::string>& packages) : folder_(std::move(folder)) {
    if (current_) throw std::logic_error("The packages are open already");
    // A name listed twice is opened once.
    for (const std::string& name : packages) packages_.try_emplace(name, folder_ / name);
    // Set last, so a package that throws leaves no current set behind.
    current_ = this;
}

Assets::~Assets() {
    current_ = nullptr;
}

Assets& Assets::Current() {
    if (!current_) throw std::logic_error("No packages are open");
    return *current_;
}

void Assets::Verify() const {
    for (const auto& [name, package] : packages_) package.archive_.Verify();
}

const std::filesystem::path& Assets::Folder() const {
    return folder_;
}

const Package* Assets::FindPackage(std::string_view name) const {
    const auto found = packages_.find(name);
    return found == packages_.end() ? nullptr : &found->second;
}

const Asset* Assets::Find(std::type_index type, std::string_view name) const {
    for (const auto& entry : packages_) {
        if (const Asset* asset = entry.second.Find(type, name)) return asset;
    }
    return nullptr;
}

}  // namespace engine
