/*
 * Walks the packages of the current project and looks up each asset of three types by name, so
 * that faults show as exceptions. These become lines in the caller's list, and the walk goes on.
 */
#include "pack/AssetCheck.h"

#include "engine/animation/AnimatorController.h"
#include "engine/assets/Assets.h"
#include "engine/assets/InlineSpriteSet.h"
#include "engine/core/Format.h"
#include "engine/scene/Template.h"
#include "engine/scene/World.h"

namespace pack {
namespace {

// The suffix serves only the message: package "ui", name "hero" and ".animator.json" give
// "ui/hero.animator.json: " and the reason. The package must be known to the current `Assets`.
template <class T>
void CheckEvery(const std::string& packageName, std::string_view suffix, std::vector<std::string>& problems) {
    const engine::Package& package = *engine::Assets::Current().FindPackage(packageName);
    for (const std::string& name : package.Names<T>()) {
        try {
            [[maybe_unused]] const T* asset = package.Find<T>(name);
            // Decided at compile time, so types without a `Check` are only looked up.
            if constexpr (requires { asset->Check(); }) asset->Check();
        } catch (const std::exception& error) {
            problems.push_back(engine::Format("{0}/{1}{2}: {3}", packageName, name, suffix, error.what()));
        }
    }
}

}  // namespace

void CheckAssets(std::vector<std::string>& problems) {
    for (const std::string& package : engine::World::Current().GetProject().packages) {
        CheckEvery<engine::InlineSpriteSet>(package, "", problems);
        CheckEvery<engine::AnimatorController>(package, ".animator.json", problems);
        CheckEvery<engine::Template>(package, ".template.json", problems);
    }
}

}  // namespace pack
