#pragma once

#include "game/foundation/StateContext.h"

namespace game {

class WeaponCloner;

enum class eWeaponClonerStateNow { None, Idle, Clone, Full, TutorialWait, TutorialIdle, TutorialClone, TutorialFull };

/// What the cloner is doing. Making a state writes its value into the cloner.
class IWeaponClonerState {
public:
    IWeaponClonerState(game::WeaponCloner& cloner, eWeaponClonerStateNow value);
    virtual ~IWeaponClonerState() = default;

    virtual void StateStart() = 0;
    virtual void StateUpdate() = 0;
    virtual void StateEnd() = 0;
    virtual void StateOnDown() {}
    virtual void StateOnUp() {}
    virtual void DoFull(bool /*full*/) {}

protected:
    game::WeaponCloner& WeaponCloner;
};

using WeaponClonerStateContext = StateContext<IWeaponClonerState>;

}  // namespace game
