/*
 * Runs the automatic merging as a loop of two states. The countdown spends the owner's merge timer
 * and hands over to the merge, which flies a matching pair to its midpoint and then returns to the
 * countdown. The timer lives in the owner, so it outlasts the state objects, and it is refilled as
 * the merge state ends.
 */
#include "game/field/AutoMergeStates.h"

#include "game/battle/GameSystem.h"
#include "game/field/AutoMerge.h"
#include "game/field/FieldCommon.h"
#include "game/field/Weapon.h"
#include "game/field/WeaponGroup.h"
#include "game/tutorial/TutorialSystem.h"

namespace game {
namespace {

/// Something else may have claimed either weapon on the way; the other is then set free.
void EndPairFlight(Weapon& first, Weapon& second) {
    const auto isFlying = [](const Weapon& weapon) { return weapon.WeaponStateNow == eWeaponStateNow::AutoMerge; };
    if (isFlying(first) && isFlying(second)) return second.SetState(eWeaponStateNow::Merge, first);
    for (Weapon* weapon : {&first, &second}) {
        if (!isFlying(*weapon)) continue;
        weapon->SetState(eWeaponStateNow::Idle);
        weapon->LockLimitPos();
    }
}

}  // namespace

IAutoMergeState::IAutoMergeState(game::AutoMerge& autoMerge, eAutoMergeStateNow value) : AutoMerge(autoMerge) {
    autoMerge.AutoMergeStateNow = value;
}

void AutoMergeStateCD::Timer() {
    AutoMerge.SetMergeTimer(AutoMerge.MergeTimer() - DeltaTime());
    if (AutoMerge.MergeTimer() <= 0) AutoMerge.SetState(eAutoMergeStateNow::Merge);
}

void AutoMergeStateMerge::StateEnd() {
    AutoMerge.SetMergeTimer(AutoMerge.MAX_TIMER());
}

void AutoMergeStateMerge::Merge() {
    std::vector<Weapon*> pair;
    // While OpenShop is false the list stays empty, so this goes straight back to CD and tries
    // again after a full timer.
    if (TutorialSystem::Instance().OpenShop()) pair = GameSystem::Weapon_Group().GetSameWeapons();
    if (pair.size() != 2) return AutoMerge.SetState(eAutoMergeStateNow::CD);

    const Vec2 middle = (pair[0]->Position() + pair[1]->Position()) / 2;
    for (Weapon* weapon : pair) {
        weapon->SetState(eWeaponStateNow::AutoMerge);
        weapon->FlyTo(middle, kWeaponFlightSeconds);
    }
    // A clock of its own, since either weapon's flight may be cut short.
    tween::Value(
        0, 1, kWeaponFlightSeconds, [](float) {}, &AutoMerge)
        .OnComplete([&owner = AutoMerge, pair] {
            // The callback holds the owner and the pair, not this state object, which may have
            // been replaced during the flight.
            EndPairFlight(*pair[0], *pair[1]);
            // A state set during the flight, such as Idle, is kept.
            if (owner.AutoMergeStateNow == eAutoMergeStateNow::Merge) owner.SetState(eAutoMergeStateNow::CD);
        });
}

}  // namespace game
