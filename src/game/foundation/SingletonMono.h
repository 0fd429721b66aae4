#pragma once

#include "game/foundation/Prelude.h"
#include "game/foundation/TypeName.h"

namespace game {

/// The base of a manager that is a component. `Instance` is the `T` on an active node of the scene; only when there is
/// none is a node named after the type made for it. It goes with its scene unless it asks to be kept.
template <class T>
class SingletonMono : public Component {
public:
    static T& Instance() {
        World& world = World::Current();
        Slot& slot = world.Global<Slot>();
        if (!slot.instance) slot.instance = world.FindComponent<T>();
        if (!slot.instance) slot.instance = &Node::Create(std::string(TypeName<T>())).template Add<T>();
        return *slot.instance;
    }

    static void SetInstance(T* instance) { World::Current().Global<Slot>().instance = instance; }

private:
    struct Slot {
        Ref<T> instance;
    };
};

}  // namespace game
