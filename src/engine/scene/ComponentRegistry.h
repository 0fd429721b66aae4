#pragma once

#include <memory>
#include <string_view>

#include "engine/scene/Component.h"

/// The component types that templates may name.
namespace engine::ComponentRegistry {

using Factory = std::unique_ptr<Component> (*)();

bool Add(std::string_view name, Factory factory);
/// Null for an unknown name.
std::unique_ptr<Component> Make(std::string_view name);

}  // namespace engine::ComponentRegistry

/// Goes in the component's source file, inside its namespace.
#define REGISTER_COMPONENT(Type)                                                                 \
    [[maybe_unused]] static const bool k##Type##IsRegistered = ::engine::ComponentRegistry::Add( \
        #Type, []() -> std::unique_ptr<::engine::Component> { return std::make_unique<Type>(); })
