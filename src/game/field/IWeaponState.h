#pragma once

#include "engine/input/PointerEvent.h"
#include "game/foundation/StateContext.h"

namespace game {

class Weapon;

enum class eWeaponStateNow {
    Idle,
    Drag,
    Check,
    Merge,
    AutoMerge,
    TutorialIdle,
    TutorialDrag,
    TutorialCheck,
    TutorialMerge,
};

/// What a field weapon is doing. Making a state writes its value into the weapon, so the state that ends can tell
/// which one follows.
class IWeaponState {
public:
    IWeaponState(game::Weapon& weapon, eWeaponStateNow value);
    virtual ~IWeaponState() = default;

    virtual void StateStart() = 0;
    virtual void StateUpdate() = 0;
    virtual void StateEnd() = 0;
    virtual void StateOnDown(PointerEvent&) {}
    virtual void StateOnClick(PointerEvent&) {}
    virtual void StateOnUp(PointerEvent&) {}
    virtual void StateOnBeginDrag(PointerEvent&) {}
    virtual void StateOnDrag(PointerEvent&) {}
    virtual void StateOnEndDrag(PointerEvent&) {}

protected:
    game::Weapon& Weapon;
};

using WeaponStateContext = StateContext<IWeaponState>;

}  // namespace game
