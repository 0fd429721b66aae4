/*
 * Lets a platform pass its pointer events and countdown restarts to its current state, which must
 * supply a start and an end and overrides only the other callbacks it reacts to.
 */
#pragma once

#include "engine/input/PointerEvent.h"
#include "game/foundation/StateContext.h"

namespace game {

class Platform;

enum class ePlatformStateNow { Idle, Attack, Drag, Check, Merge, Locked, TutorialAttack, TutorialIdle };

/// What a platform is doing. Making a state writes its value into the platform.
class IPlatformState {
public:
    IPlatformState(game::Platform& platform, ePlatformStateNow value);
    virtual ~IPlatformState() = default;

    virtual void StateStart() = 0;
    virtual void StateEnd() = 0;
    // Called in place of a change when the platform is asked for the state it is already in.
    virtual void ResetCD() {}
    virtual void StateOnClick(PointerEvent&) {}
    virtual void StateOnUp(PointerEvent&) {}
    virtual void StateOnBeginDrag(PointerEvent&) {}
    virtual void StateOnDrag(PointerEvent&) {}
    virtual void StateOnEndDrag(PointerEvent&) {}

protected:
    game::Platform& Platform;
};

using PlatformStateContext = StateContext<IPlatformState>;

}  // namespace game
