/*
 * Rolls one damage value at the start and then strikes the stage again and again at a fixed
 * interval.
 */
#include "game/field/WeaponSlash.h"

#include "game/battle/GameSystem.h"
#include "game/battle/stage/StageManager.h"

namespace game {

REGISTER_COMPONENT(WeaponSlash);

void WeaponSlash::OnFirstFrame() {
    AttackDelay = 1.5f;
    AttackDamage = 100 + 10 * Random::Range(0, 5);
    StartRoutine(Attack());
}

Routine WeaponSlash::Attack() {
    while (true) {
        // The wait comes first, so the first strike lands one delay after the start.
        co_await Seconds(AttackDelay);
        GameSystem::Instance().StageManager().WeaponAttack({.damage = AttackDamage, .isAuto = true});
    }
}

}  // namespace game
