/*
 * Runs what a platform does in each of its states: striking on a timer, carrying its weapon under
 * the pointer, resolving a drop, or showing a lock. A drag goes from Attack to Drag to Check, and
 * Check ends it by merging, moving, swapping or returning the weapon. The states act through their
 * shared Platform and hold only short-lived data such as the countdown.
 */
#include "game/field/PlatformStates.h"

#include "engine/animation/Animator.h"
#include "engine/ui/Image.h"
#include "game/battle/GameSystem.h"
#include "game/battle/cooldown/DoubleStrikeSystem.h"
#include "game/battle/cooldown/TripleStrikeSystem.h"
#include "game/battle/stage/StageManager.h"
#include "game/field/FieldCommon.h"
#include "game/field/Platform.h"
#include "game/field/PlatformGroup.h"
#include "game/field/Weapon.h"
#include "game/field/WeaponGroup.h"
#include "game/popups/AchievementSystem.h"

namespace game {

// The platform carries the new state's value as soon as the state object is built, before its
// StateStart runs.
IPlatformState::IPlatformState(game::Platform& platform, ePlatformStateNow value) : Platform(platform) {
    platform.PlatformStateNow = value;
}

// The triple strike is asked first, so with both boosts running an attack makes three hits, not
// five.
int StrikesPerAttack() {
    if (GameSystem::TripleStrikeSystem().IsDoubleStrike()) return 3;
    return GameSystem::DoubleStrikeSystem().IsDoubleStrike() ? 2 : 1;
}

void PlatformCommonAttack::StateStart() {
    Platform.ShowWeapon(true);
    Platform.ShowSpeedUp(Platform.IsSpeedUp());
    EnumeratorAttack = Launch(Attack());
}

void PlatformCommonAttack::StateEnd() {
    Platform.ShowSpeedUp(false);
    EnumeratorAttack.Stop();
}

bool PlatformCommonAttack::CanAttack() {
    return GameSystem::Instance().StageManager().CanAttack();
}

// Counts NowDelay up once a frame and strikes on the pass that finds it full. With a delay of 1
// and frames of 0.25 it reaches 1 after four passes; the fifth strikes, resets and ends at 0.25.
// The delay is read anew each pass, so a speed change counts at once.
Routine PlatformCommonAttack::Attack() {
    while (!pause) {
        AttackDelay = Platform.NowAttackDelay();
        if (NowDelay >= AttackDelay && CanAttack()) {
            for (int strikes = StrikesPerAttack(); strikes > 0; --strikes) Platform.WeaponAttack();
            ResetCD();
        }
        NowDelay += DeltaTime();
        // Asked again because the strikes above may have left nothing to hit. The icon then shows
        // an empty countdown.
        if (!CanAttack()) ResetCD();
        Platform.FillDelayIcon(NowDelay / AttackDelay);
        co_await NextFrame();
    }
}

void PlatformCommonIdle::StateStart() {
    Platform.ShowWeapon(false);
}

void PlatformStateAttack::StateOnClick(PointerEvent&) {
    Platform.UnEquip(/*isMerge=*/false);
}

// DropOnField lifts this pause when the weapon comes back to the same platform.
void PlatformStateAttack::StateOnBeginDrag(PointerEvent&) {
    Platform.PauseAttck(true);
    Platform.SetState(ePlatformStateNow::Drag);
}

void PlatformStateDrag::StateStart() {
    GameSystem& game = GameSystem::Instance();
    Platform.LiftImage(true);
    game.ShowShiny();
    game.WeaponGroup().ShowSameLevel(Platform);
    game.PlatformGroup().ShowSameLevel(Platform);
}

void PlatformStateDrag::StateEnd() {
    Platform.LiftImage(false);
    GameSystem::Instance().WeaponDragEnd();
}

void PlatformStateDrag::StateOnUp(PointerEvent&) {
    Platform.SetState(ePlatformStateNow::Check);
}

void PlatformStateDrag::StateOnDrag(PointerEvent& event) {
    Platform.ImageWeapon->GetNode().SetPosition(event.WorldPosition());
    PlatformGroup& platforms = GameSystem::Instance().PlatformGroup();
    platforms.ShowDropTarget(platforms.IsTrigger_TheClosest_Equip(Platform));
}

// Center and Extents must be set before Check, since IsLimitPos rebuilds the field from them. A
// field from (0, 0) to (10, 6) gives (5, 3) for both.
void PlatformStateCheck::StateStart() {
    const Rect field = GameSystem::Instance().WeaponPlaceBounds();
    Center = field.Center();
    Extents = field.Size() / 2;
    Check();
}

void PlatformStateCheck::Check() {
    if (game::Platform* target = GameSystem::Instance().PlatformGroup().IsTrigger_TheClosest_Equip(Platform)) {
        DropOn(*target);
    } else {
        DropOnField();
    }
}

bool PlatformStateCheck::IsLimitPos() const {
    return Rect{Center - Extents, Center + Extents}.Contains(Platform.ImageWeapon->GetNode().Position());
}

// A twin with a next level merges; otherwise the target takes the weapon, and its former one, if
// any, comes to this platform.
void PlatformStateCheck::DropOn(game::Platform& target) {
    constexpr ePlatformStateNow kAttack = ePlatformStateNow::Attack;
    if (target.MergesWith(Platform.WeaponID)) {
        target.MergeUp(kAttack);
        Platform.UnEquip(/*isMerge=*/true);
        GameSystem::AchievementSystem().AddProgress(eAchievementType::MergeTimes);
        GameSystem::Weapon_Group().PlayParticle(kMergeParticle, target.Postion());
        return;
    }

    // Kept before SetWeapon replaces them on the target. An empty ID means that the target held
    // nothing, so formerData is not read.
    const std::string formerID = target.WeaponID;
    const WeaponScriptableObject* formerData = target.weaponScriptableObject;
    target.SetWeapon(Platform.WeaponID, *Platform.weaponScriptableObject, kAttack);
    target.Place();
    if (formerID.empty()) return Platform.UnEquip(/*isMerge=*/true);

    Platform.SetWeapon(formerID, *formerData, kAttack);
    Platform.Move(target.ImageWeaponGroupPos());
    GameSystem::Instance().PlatformGroup().SavePlatform();
}

// Tries a merge with a touched field weapon first, then a place on the field, and last the way
// back to the platform.
void PlatformStateCheck::DropOnField() {
    WeaponGroup& weapons = GameSystem::Weapon_Group();
    for (Weapon* candidate : weapons.IsTrigger_TheClosest_Weapon(Platform)) {
        if (!candidate->MergesWith(Platform.WeaponID)) continue;
        GameSystem::AchievementSystem().AddProgress(eAchievementType::MergeTimes);
        Platform.UnEquip(/*isMerge=*/true);
        candidate->SetState(eWeaponStateNow::Merge);
        return;
    }

    if (IsLimitPos()) {
        // The clone comes before UnEquip because it needs the platform's WeaponID and the image's
        // position.
        weapons.CloneWeapon(Platform.ImageWeapon->GetNode().Position(), Platform.WeaponID, /*isPlace=*/true);
        Platform.UnEquip(/*isMerge=*/true);
        return;
    }
    Platform.PauseAttck(false);
    Platform.SetState(ePlatformStateNow::Attack);
    // A boost that began or ended during the drag made a sum without this weapon.
    GameSystem::Instance().PlatformGroup().RefreshDPS();
}

void PlatformStateLocked::StateStart() {
    Platform.AnimatorLock->Play("Lock");
}

// Without isPlayUnLock the clip is entered at its end, so the lock is open with no animation to
// watch.
void PlatformStateLocked::StateEnd() {
    Platform.AnimatorLock->Play("Unlock", Platform.isPlayUnLock ? 0.f : 1.f);
}

}  // namespace game
