/*
 * Carries a weapon through one drag of a lesson: from idle to drag, on release to the check, and
 * from there back to idle, into a merge or onto a platform. The check asks the closest platform
 * first and turns to the field only when there is none or it declines. The states set the sorting
 * layer as they end, so the weapon keeps its place in front while the lesson holds it.
 */
#include "game/tutorial/states/TutorialWeaponStates.h"

#include "game/battle/GameSystem.h"
#include "game/data/WeaponScriptableObject.h"
#include "game/field/FieldCommon.h"
#include "game/field/Platform.h"
#include "game/field/PlatformGroup.h"
#include "game/field/Weapon.h"
#include "game/field/WeaponGroup.h"
#include "game/foundation/MusicSystem.h"
#include "game/foundation/Usefull.h"
#include "game/popups/AchievementSystem.h"
#include "game/tutorial/TutorialSystem.h"

namespace game {

void TutorialIdle::StateEnd() {
    Weapon.SortingLayer(Usefull::SORTLAYER_Weapon);
}

void TutorialIdle::StateOnBeginDrag(PointerEvent& event) {
    Weapon.MathMouseSpacing(event);
    Weapon.SetState(eWeaponStateNow::TutorialDrag);
}

std::string_view TutorialDrag::DragingLayer() const {
    return Usefull::SORTLAYER_TutorialRole;
}

void TutorialDrag::StateEnd() {
    CommonDrag::StateEnd();
    Weapon.SortingLayer(Usefull::SORTLAYER_TutorialRole);
}

void TutorialDrag::StateOnUp(PointerEvent&) {
    Weapon.SetState(eWeaponStateNow::TutorialCheck);
}

void TutorialCheck::StateEnd() {
    // Relies on WeaponStateNow already naming the state being entered: a weapon that goes back to
    // the normal Idle returns to the weapon layer, any other stays in front.
    Weapon.SortingLayer(Weapon.WeaponStateNow == eWeaponStateNow::Idle ? Usefull::SORTLAYER_Weapon
                                                                       : Usefull::SORTLAYER_TutorialRole);
}

ePlatformStateNow TutorialCheck::WeaponState() const {
    return TutorialSystem::Instance().IsUnforce() ? ePlatformStateNow::Attack : ePlatformStateNow::TutorialAttack;
}

void TutorialCheck::Check() {
    GameSystem& game = GameSystem::Instance();
    // Read before the drop, because DropOn reports a step and the tutorial may have moved on by
    // the time it returns.
    const bool isAfterOpening = TutorialSystem::Instance().IsUnforce();
    Platform* platform = game.PlatformGroup().IsTrigger_TheClosest_Equip(Weapon);
    if (!platform || !DropOn(*platform)) DropOnField();
    // A later lesson may have been replaced by now, and its saving row with it.
    if (isAfterOpening) game.SetPlatformAndWeapon();
}

// The order of the cases matters. A match merges or is put back, a platform waiting for its weapon
// takes it, and a weaker weapon is put back: level 2 on level 3 returns, while 3 on 3 may change
// places if the lesson allows it. True also covers a weapon put back, which keeps DropOnField from
// looking for a twin.
bool TutorialCheck::DropOn(Platform& platform) {
    TutorialSystem& tutorial = TutorialSystem::Instance();
    if (platform.MergesWith(Weapon.ID)) {
        if (!tutorial.MergeOnPlatform1()) {
            PutBack();
            return true;
        }
        Merge(platform);
    } else if (platform.PlatformStateNow == ePlatformStateNow::TutorialIdle) {
        Equip(platform);
    } else if (!platform.EquippedWeapon() || Weapon.Level < platform.WeaponLevel()) {
        PutBack();
        return true;
    } else if (tutorial.ChangeOnPlatform1()) {
        // The old weapon is sent away before the new one takes its place.
        platform.SendWeaponTo(TutorialSystem::CloneWeaponPos("Platform1EquippedWeapon"), eWeaponStateNow::TutorialIdle);
        Change(platform);
    } else {
        return false;
    }
    // Reached only after a merge, an equip or a change; a weapon put back has returned earlier and
    // reports no step.
    Weapon.LayerMask(Usefull::Layer_Game);
    tutorial.DoneStep("Platform1EquippedWeapon");
    return true;
}

void TutorialCheck::DropOnField() {
    LockLimitPos();
    game::Weapon* twin = FindTwin(eWeaponStateNow::TutorialIdle);
    if (!twin) return Weapon.SetState(eWeaponStateNow::TutorialIdle);
    // The merge is counted here, at the drop, as TutorialMerge itself adds no progress.
    GameSystem::AchievementSystem().AddProgress(eAchievementType::MergeTimes);
    twin->LayerMask(Usefull::Layer_Game);
    Weapon.SetState(eWeaponStateNow::TutorialMerge, *twin);
}

void TutorialCheck::PutBack() {
    LockLimitPos();
    Weapon.SetState(eWeaponStateNow::TutorialIdle);
}

void TutorialMerge::StateStart() {
    MusicSystem::Instance().PlaySound(SoundName::Merge, /*isUI=*/false);
    // The name is copied before Reincarnation, so the new weapon does not depend on what that
    // leaves of this one.
    const std::string next = Weapon.weaponScriptableObject->Next;
    const Vec2 position = Reincarnation();
    GameSystem::Weapon_Group().CloneWeapon(position, next, eWeaponStateNow::TutorialIdle);
}

}  // namespace game
