/*
 * Records the new state in the manager and runs a timed series of lightning hits through the
 * state's own WeaponAttack. The handle stays set after the series ends, so StartDot does nothing
 * more until StopDot clears it.
 */
#include "game/battle/stage/IStageState.h"

#include "game/battle/stage/StageManager.h"

namespace game {

IStageState::IStageState(game::StageManager& owner, eStageStateNow value) : StageManager(owner) {
    owner.StageStateNow = value;
}

void IStageState::StartDot(const BigValue& attackDamage) {
    if (EnumeratorDot) return;
    dotDamage = attackDamage;
    EnumeratorDot = Launch(Dot());
}

void IStageState::StopDot() {
    if (EnumeratorDot) EnumeratorDot->Stop();
    EnumeratorDot.reset();
}

void IStageState::Strike(const BigValue& damage, eEffect effect) {
    WeaponAttack({.damage = damage.Floor(), .effect = effect, .isAuto = true, .kind = eDamage::Lightning});
}

Routine IStageState::Dot() {
    constexpr int kTimes = 5;
    constexpr float kDelay = 0.2f;
    constexpr int kFirstFactor = 5;
    constexpr double kLaterFactor = 1.2f;

    // A damage of 10 strikes for 50 at once, then four times for 12, 0.2 seconds apart: 98 in all.
    Strike(dotDamage * kFirstFactor, eEffect::ParticleLightning);
    for (int hit = 1; hit < kTimes; ++hit) {
        co_await Seconds(kDelay);
        Strike(dotDamage * kLaterFactor, eEffect::None);
    }
}

}  // namespace game
