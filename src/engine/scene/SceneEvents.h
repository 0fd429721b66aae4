#pragma once

#include <string>

#include "engine/core/Signal.h"
#include "engine/scene/World.h"

namespace engine {

/// News of a change of scene, by the scenes' names and in the order of the members. The first scene replaces none, so
/// nothing is unloaded for it and the name it follows is empty.
struct SceneEvents {
    static SceneEvents& Current() { return World::Current().Global<SceneEvents>(); }

    Signal<const std::string&> unloaded;
    /// From the old scene to the new one, whose nodes do not exist yet.
    Signal<const std::string&, const std::string&> activeChanged;
    Signal<const std::string&> loaded;
};

}  // namespace engine
