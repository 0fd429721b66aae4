#pragma once

#include <memory>

#include "game/foundation/Prelude.h"

namespace game {

/// The base of a plain manager: one `T` for the run, made on first use and freed with the world.
template <class T>
class Singleton {
public:
    Singleton(const Singleton&) = delete;
    Singleton& operator=(const Singleton&) = delete;

    static T& Instance() {
        Slot& slot = World::Current().Global<Slot>();
        if (!slot.instance) slot.instance = std::make_shared<T>();
        return *slot.instance;
    }

    /// Replaces the manager; with null, the next use makes a new one.
    static void SetInstance(std::shared_ptr<T> instance) {
        World::Current().Global<Slot>().instance = std::move(instance);
    }

protected:
    Singleton() = default;
    ~Singleton() = default;

private:
    struct Slot {
        std::shared_ptr<T> instance;
    };
};

}  // namespace game
