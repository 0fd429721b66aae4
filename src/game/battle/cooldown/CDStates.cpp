/*
 * Implements the count that drives each timer: frame time lowers the seconds, observers hear them,
 * and the clock is asked again at zero.
 */
#include "game/battle/cooldown/CDStates.h"

#include "game/battle/cooldown/CoolDownSystem.h"
#include "game/foundation/Usefull.h"

namespace game {

double ICDState::CDSecondMath() const {
    return (CoolDownSystem.EndTime() - Usefull::Now()).TotalSeconds();
}

CDStateIdle::CDStateIdle(game::CoolDownSystem& owner) : ICDState(owner) {
    // Set in the constructor, so observers told by StateStart already see the new state.
    owner.StateNow = eCoolDownStateNow::Idle;
}

CDStateCD::CDStateCD(game::CoolDownSystem& owner) : ICDState(owner) {
    owner.StateNow = eCoolDownStateNow::CD;
}

Routine CDStateCD::RunCD() {
    UpdateCD();
    while (CDSecond > 0) {
        CDSecond -= DeltaTime();
        CoolDownSystem.NotifyCDTimeChange(CDSecond);
        // The clock has the last word; a timer with two phases goes on into its second here.
        if (CDSecond <= 0) UpdateCD();
        co_await NextFrame();
    }
    CoolDownSystem.NotifyCDTimeChange(0);
    // Keep this last: it replaces the state that owns this routine.
    CoolDownSystem.SetState(eCoolDownStateNow::Idle);
}

void AnnouncedStateIdle::StateStart() {
    CoolDownSystem.NotifyCDChange(false);
}

void AnnouncedStateCD::StateStart() {
    // Announced first, so observers hear the start before any seconds.
    CoolDownSystem.NotifyCDChange(true);
    CDStateCD::StateStart();
}

}  // namespace game
