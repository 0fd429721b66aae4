/*
 * Carries out what the dragon does in each state. Waiting starts a four-second timer that leads to
 * an attack; attacking and walking run free coroutines that take the manager and finish with
 * ReturnToCD. An attack shows the fire first and deals its damage when the flame lands.
 */
#include "game/battle/helpers/DragonStates.h"

#include "game/battle/GameSystem.h"
#include "game/battle/helpers/DragonManager.h"
#include "game/battle/stage/StageManager.h"
#include "game/foundation/MusicSystem.h"
#include "game/foundation/UIStation.h"
#include "game/progress/PlayerDataSystem.h"

namespace game {

namespace {

constexpr float kSecondsBetweenFires = 4;

// Takes the dragon, not the state: a stage move may end the attack, and the fire must still land.
Routine BreatheFire(DragonManager& dragon) {
    StageManager& stage = GameSystem::Instance().StageManager();
    // With no target or while paused it waits half a second and goes back without firing, so the
    // next try comes about 4.5 seconds later.
    if (!stage.CanAttack() || dragon.IsPause()) {
        co_await Seconds(DragonStateAttack::SecondAttack);
    } else {
        // Fixed before the wait, so a level gained while the flame is in the air does not change
        // this hit.
        const BigValue damage = DragonManager::FireDamage(PlayerDataSystem::Instance().GetLevel());
        dragon.ShowFire();
        co_await Seconds(DragonStateAttack::SecondDragonFire);
        stage.WeaponAttack({.damage = damage, .isAuto = true, .kind = eDamage::DragonFire});
        MusicSystem::Instance().PlaySound(SoundName::DragonFire, /*isUI=*/false);
    }
    dragon.ReturnToCD();
}

bool IsDragonCovered() {
    return UIStation::IsOpen(eUI::IAP) || UIStation::IsOpen(eUI::Daily) || UIStation::IsOpen(eUI::Album);
}

Routine DragonWalks(DragonManager& dragon, bool isFirstShow) {
    // A covered entrance is put off by one second, once; the popups are not checked again
    // afterwards.
    if (isFirstShow && IsDragonCovered()) co_await Seconds(1);
    dragon.SetDragonActive(true);
    co_await Seconds(isFirstShow ? DragonStateWalk::SecondShow : DragonStateWalk::SecondWalk);
    dragon.ReturnToCD();
}

}  // namespace

IDragonState::IDragonState(game::DragonManager& owner, eDragonStateNow value) : DragonManager(owner) {
    // Set during construction, before StateStart runs, because SetDragonActive picks its animation
    // from this field.
    owner.DragonStateNow = value;
}

void DragonStateIdle::StateStart() {
    DragonManager.SetDragonActive(false);
}

void DragonStateCD::StateStart() {
    DragonManager.SetDragonActive(true);
    // Captures the manager and not this state, which the call replaces.
    EnumeratorCD = After(kSecondsBetweenFires, [&dragon = DragonManager] { dragon.SetState(eDragonStateNow::Attack); });
}

void DragonStateAttack::StateStart() {
    Launch(BreatheFire(DragonManager));
}

void DragonStateWalk::StateStart() {
    Launch(DragonWalks(DragonManager, IsFirstShow));
}

}  // namespace game
