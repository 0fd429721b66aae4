/*
 * Runs the cloner's cycle in normal play: Idle counts down, then CheckWeapon picks Clone or Full
 * by whether the field has room. Clone makes its weapon in StateStart, and the field's DoFull
 * notice leads on to Idle or Full, while Full waits for a notice that there is room. The timer
 * lives in the cloner, so Clone and Full set it to 0 on entry and refill it on exit for the next
 * countdown.
 */
#include "game/field/WeaponClonerStates.h"

#include "engine/animation/Animator.h"
#include "game/battle/GameSystem.h"
#include "game/field/FieldCommon.h"
#include "game/field/Weapon.h"
#include "game/field/WeaponCloner.h"
#include "game/field/WeaponGroup.h"
#include "game/foundation/MusicSystem.h"
#include "game/foundation/ParticleRecycler.h"
#include "game/foundation/PoolSystem.h"
#include "game/popups/AchievementSystem.h"

namespace game {

// Building a state already publishes its value in the cloner, before StateStart can run.
IWeaponClonerState::IWeaponClonerState(game::WeaponCloner& cloner, eWeaponClonerStateNow value) : WeaponCloner(cloner) {
    cloner.WeaponClonerStateNow = value;
}

void ClonerCommonIdle::StateStart() {
    if (!WeaponCloner.IsDown()) WeaponCloner.AnimatorHammer->Play("Loop");
}

void ClonerCommonIdle::Timer() {
    WeaponCloner.SetCloneTimer(WeaponCloner.CloneTimer() - DeltaTime());
    if (WeaponCloner.CloneTimer() <= 0) CheckWeapon();
}

void ClonerCommonIdle::StateOnDown() {
    WeaponCloner.AnimatorHammer->Play("Idle");
}

void ClonerCommonIdle::StateOnUp() {
    MusicSystem::Instance().PlaySound(SoundName::ClickClone, /*isUI=*/false);
    // SetCloneTimer stops at 0, so a tap with 0.4 s left gives 0 and not -0.6. The weapon itself
    // comes from the next Timer call, which finds the time run out.
    WeaponCloner.SetCloneTimer(WeaponCloner.CloneTimer() - 1);
    GameSystem::AchievementSystem().AddProgress(eAchievementType::ClickCloneWeapon);
    WeaponCloner.AnimatorHammer->Play("Loop");
    PoolSystem::Instance()
        .Get<ParticleRecycler>(eBundle::particle, "ParticleWeaponClone", &WeaponCloner.GetNode())
        ->SetLocalPos({});
}

void WeaponCommonClone::StateStart() {
    MusicSystem::Instance().PlaySound(SoundName::ClickCloneShow, /*isUI=*/false);
    WeaponCloner.SetCloneTimer(0);
    WeaponGroup& weapons = GameSystem::Weapon_Group();
    // CloneWeapon sends the DoFull notice before it returns, so the cloner may already be in its
    // next state, with the timer refilled, when the particle plays.
    weapons.PlayParticle(kAppearParticle, weapons.CloneWeapon().Position());
}

void WeaponCommonClone::StateEnd() {
    WeaponCloner.SetCloneTimer(WeaponCloner.MAX_TIMER());
}

void WeaponCommonFull::StateStart() {
    WeaponCloner.SetCloneTimer(0);
    WeaponCloner.SetInteractable(false);
    After(0.1f, [hammer = Ref(WeaponCloner.AnimatorHammer)] {
        if (hammer) hammer->Play("Idle");
    });
}

void WeaponCommonFull::StateEnd() {
    WeaponCloner.SetCloneTimer(WeaponCloner.MAX_TIMER());
    WeaponCloner.SetInteractable(true);
}

void WeaponClonerStateIdle::CheckWeapon() {
    WeaponCloner.SetState(GameSystem::Weapon_Group().IsFull() ? eWeaponClonerStateNow::Full
                                                              : eWeaponClonerStateNow::Clone);
}

// News of room is ignored because the countdown is running anyway; a full field drops the time
// left.
void WeaponClonerStateIdle::DoFull(bool full) {
    if (full) WeaponCloner.SetState(eWeaponClonerStateNow::Full);
}

void WeaponClonerStateClone::StateStart() {
    WeaponCommonClone::StateStart();
    GameSystem::Weapon_Group().SaveWeapon();
}

void WeaponClonerStateClone::DoFull(bool full) {
    WeaponCloner.SetState(full ? eWeaponClonerStateNow::Full : eWeaponClonerStateNow::Idle);
}

void WeaponClonerStateFull::DoFull(bool full) {
    if (!full) WeaponCloner.SetState(eWeaponClonerStateNow::Idle);
}

}  // namespace game
