#pragma once

#include "game/battle/helpers/DragonStates.h"

namespace game {

/// The helper beside the field: it breathes fire at the target every few seconds, harder as the player levels up, and
/// walks along between stages.
class DragonManager final : public Component {
public:
    static BigValue FireDamage(int level);

    /// An entrance is refused while it waits to fire, and a walk while it is absent or still making its entrance.
    void SetState(eDragonStateNow state);
    void SetPresent(bool present);
    void ReturnToCD();

    /// A paused dragon holds its fire.
    bool IsPause() const { return isPause; }
    void SetPause(bool pause) { isPause = pause; }

    /// Plays the animation that goes with the current state.
    void SetDragonActive(bool active);
    void ShowFire();

    void Describe(Fields& fields) override;

    eDragonStateNow DragonStateNow = eDragonStateNow::Idle;

private:
    Animator* AnimatorDragonHead = nullptr;
    Animator* AnimatorDragonBody = nullptr;
    game::DragonStateContext DragonStateContext;
    bool isPause = false;
};

}  // namespace game
