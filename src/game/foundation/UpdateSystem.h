#pragma once

#include "game/foundation/ObserverList.h"
#include "game/foundation/Singleton.h"

namespace game {

/// Something that `UpdateSystem` steps in every frame in which it is active and enabled.
class IUpdateMono {
public:
    virtual void UpdateDo() = 0;
    virtual bool IsEnable() const = 0;
    virtual bool IsActive() const = 0;

protected:
    ~IUpdateMono() = default;
};

/// Steps many objects from one per-frame callback, in the order of their registration. When one removes itself during
/// its step, the one after it misses that frame. An object must leave the list before it is destroyed.
class UpdateSystem final : public Singleton<UpdateSystem> {
public:
    /// Begins the stepping, for the rest of the run.
    void Initialize();
    void UpdateDo();

    void AddToList(IUpdateMono& updateMono) { UpdateMonos.Add(updateMono); }
    void RemoveFormList(IUpdateMono& updateMono) { UpdateMonos.Remove(updateMono); }
    void OnDestroy() { UpdateMonos.Clear(); }

private:
    ObserverList<IUpdateMono> UpdateMonos;
};

}  // namespace game
