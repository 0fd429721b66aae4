/*
 * Maps component names to factories, filled by static initialisers.
 */
#include "engine/scene/ComponentRegistry.h"

#include <map>
#include <string>

namespace engine::ComponentRegistry {
namespace {

std::map<std::string, Factory, std::less<>>& Factories() {
    // Built on first use, so registrations from other source files work in whatever order they
    // run.
    static std::map<std::string, Factory, std::less<>> factories;
    return factories;
}

}  // namespace

bool Add(std::string_view name, Factory factory) {
    // A duplicate name keeps the first factory and returns false.
    return Factories().emplace(name, factory).second;
}

std::unique_ptr<Component> Make(std::string_view name) {
    const auto found = Factories().find(name);
    return found == Factories().end() ? nullptr : found->second();
}

}  // namespace engine::ComponentRegistry
