/*
 * Takes a weapon on the field through idle, drag, drop and merge. Releasing a drag enters Check,
 * which decides within its StateStart: a platform under the weapon comes first, otherwise the
 * field, where a twin leads to Merge and anything else back to Idle. The Common bases hold the
 * shared steps, and the derived states choose the layers, the follow-up and the saving.
 */
#include "game/field/WeaponStates.h"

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
#include "game/progress/PlayerDataSystem.h"

namespace game {

IWeaponState::IWeaponState(game::Weapon& weapon, eWeaponStateNow value) : Weapon(weapon) {
    weapon.WeaponStateNow = value;
}

void CommonDrag::StateStart() {
    GameSystem& game = GameSystem::Instance();
    Weapon.SortingLayer(DragingLayer());
    Weapon.ScaleSprite(Weapon::kLiftedScale);
    Weapon.ShowLifted(true);
    game.ShowShiny();
    game.WeaponGroup().ShowSameLevel(Weapon);
    game.PlatformGroup().ShowSameLevel(Weapon);
}

void CommonDrag::StateEnd() {
    Weapon.ScaleSprite(Weapon::kRestScale);
    Weapon.ShowLifted(false);
    GameSystem::Instance().WeaponDragEnd();
    // Taken out of the hand without a drop, it may be anywhere on the screen.
    const eWeaponStateNow next = Weapon.WeaponStateNow;
    if (next != eWeaponStateNow::Check && next != eWeaponStateNow::TutorialCheck) Weapon.LockLimitPos();
}

void CommonDrag::StateOnDrag(PointerEvent& event) {
    Weapon.DragMove(event);
    PlatformGroup& platforms = GameSystem::Instance().PlatformGroup();
    // WeaponStateCheck::Check decides with the same query, so the platform shown here is the one
    // that a release at this spot would pick.
    platforms.ShowDropTarget(platforms.IsTrigger_TheClosest_Equip(Weapon));
}

void CommonCheck::StateStart() {
    const Rect field = GameSystem::Instance().WeaponPlaceBounds();
    // LockLimitPos works with these two values, so they have to be set before Check.
    Center = field.Center();
    Extents = field.Size() / 2;
    Check();
}

void CommonCheck::Merge(Platform& platform) {
    platform.MergeUp(WeaponState());
    Weapon.MoveOutGame();
    GameSystem::AchievementSystem().AddProgress(eAchievementType::MergeTimes);
    GameSystem::Weapon_Group().PlayParticle(kMergeParticle, platform.Postion());
}

void CommonCheck::Equip(Platform& platform) {
    platform.SetWeapon(Weapon.ID, *Weapon.weaponScriptableObject, WeaponState());
    platform.Place();
    Weapon.MoveOutGame();
}

void CommonCheck::LockLimitPos() {
    const Vec2 offset = Weapon.Position() - Center;
    // With the centre at (1, 0) and extents of (3, 2), a weapon at (6, -1) has the offset (5, -1).
    // That is clamped to (3, -1), and the weapon slides to (4, -1).
    Weapon.SlideTo(Center +
                   Vec2{std::clamp(offset.x, -Extents.x, Extents.x), std::clamp(offset.y, -Extents.y, Extents.y)});
}

game::Weapon* CommonCheck::FindTwin(eWeaponStateNow state) const {
    for (game::Weapon* other : GameSystem::Weapon_Group().IsTrigger_TheClosest_Weapon(Weapon, state)) {
        // The list is nearest first, and a closer weapon that does not merge is passed over.
        if (other->MergesWith(Weapon.ID)) return other;
    }
    return nullptr;
}

void CommonMerge::StateStart() {
    MusicSystem::Instance().PlaySound(SoundName::Merge, /*isUI=*/false);
    // Copied first, because Reincarnation takes the weapon out of the game.
    const std::string next = Weapon.weaponScriptableObject->Next;
    const Vec2 position = Reincarnation();
    WeaponGroup& weapons = GameSystem::Weapon_Group();
    weapons.CloneWeapon(position, next, /*isPlace=*/false);
    weapons.PlayParticle(kMergeParticle, position);
}

Vec2 CommonMerge::Reincarnation() {
    // Both places are read before MoveOutGame. Weapons at (1, 0) and (3, 2) give (2, 1), and a
    // weapon without a partner gives its own place.
    const Vec2 own = Weapon.Position();
    const Vec2 other = WeaponOther ? WeaponOther->Position() : own;
    PlayerDataSystem::Instance().SetWeaponHaveData(Weapon.weaponScriptableObject->Next);
    Weapon.MoveOutGame();
    if (WeaponOther) WeaponOther->MoveOutGame();
    return (own + other) / 2;
}

void WeaponStateIdle::StateStart() {
    // Normal play has the weapon again, wherever a lesson had lifted it to.
    Weapon.SortingLayer(Usefull::SORTLAYER_Weapon);
    Weapon.LayerMask(Usefull::Layer_Game);
}

void WeaponStateIdle::StateOnBeginDrag(PointerEvent& event) {
    Weapon.MathMouseSpacing(event);
    Weapon.SetState(eWeaponStateNow::Drag);
}

std::string_view WeaponStateDrag::DragingLayer() const {
    return kWeaponDragLayer;
}

void WeaponStateDrag::StateEnd() {
    CommonDrag::StateEnd();
    Weapon.SortingLayer(Usefull::SORTLAYER_Weapon);
    Weapon.CheckSortingOrder();
}

void WeaponStateDrag::StateOnUp(PointerEvent&) {
    Weapon.SetState(eWeaponStateNow::Check);
}

void WeaponStateCheck::Check() {
    if (Platform* platform = GameSystem::Instance().PlatformGroup().IsTrigger_TheClosest_Equip(Weapon)) {
        DropOn(*platform);
    } else {
        DropOnField();
    }
}

void WeaponStateCheck::DropOn(Platform& platform) {
    GameSystem& game = GameSystem::Instance();
    if (platform.MergesWith(Weapon.ID)) {
        Merge(platform);
    } else if (platform.EquippedWeapon()) {
        platform.SendWeaponTo(game.ClonePos(), eWeaponStateNow::Idle);
        Change(platform);
    } else {
        Equip(platform);
    }
    // A drop can move weapons between platform and field, so both records are written.
    game.PlatformGroup().SavePlatform();
    game.WeaponGroup().SaveWeapon();
}

void WeaponStateCheck::DropOnField() {
    // The twin is looked up before LockLimitPos moves the weapon, so the overlap is judged where
    // it was dropped.
    game::Weapon* twin = FindTwin(eWeaponStateNow::Idle);
    LockLimitPos();
    if (twin) {
        GameSystem::AchievementSystem().AddProgress(eAchievementType::MergeTimes);
        // Saving is left to WeaponStateMerge, which does it once the merged weapon is on the
        // field.
        Weapon.SetState(eWeaponStateNow::Merge, *twin);
        return;
    }
    WeaponGroup& weapons = GameSystem::Weapon_Group();
    weapons.SaveWeapon();
    weapons.ResetWeaponPlacedCount();
    Weapon.SetState(eWeaponStateNow::Idle);
}

void WeaponStateMerge::StateStart() {
    CommonMerge::StateStart();
    GameSystem::Weapon_Group().SaveWeapon();
}

}  // namespace game
