/*
 * Base for battle tests, which stage a fight and control when the target is hit. Fight starts the
 * save, pauses the dragon and hands over the first target; a test then strikes through Stage(),
 * ends a target with Kill and calls NextTarget for the one after it. Waiting means advancing the
 * game until a condition holds or the time is up.
 */
#pragma once

#include <stdexcept>

#include "game/battle/GameSystem.h"
#include "game/battle/background/BackgroundSystem.h"
#include "game/battle/monster/Monster.h"
#include "game/battle/stage/StageManager.h"
#include "game/progress/PlayerDataSystem.h"
#include "game/progress/ValueSystem.h"
#include "support/GameTest.h"

namespace game {

/// A battle in which nothing hits the target but the test.
class BattleTest : public GameTest {
protected:
    static SaveBuilder At(int chapter, int stage) {
        // Stage 11 is where the player fights on after losing to the boss, so the flag has to be
        // set with it.
        return SaveBuilder::Veteran().Scene("Chapter", chapter).Scene("Stage", stage).Scene("IsLoseBoss", stage == 11);
    }

    /// Starts from the save and waits for the first target.
    Monster& Fight(const SaveBuilder& save) {
        Start(save);
        Stage().BackgroundSystem->DragonPause(true);
        return NextTarget();
    }

    Monster& NextTarget() {
        // CanAttack turns false as soon as a target dies, so a call straight after Kill waits for
        // the next one. It throws because a fatal assertion cannot be used in a function that
        // returns a value.
        if (!Game().WaitUntil([] { return Stage().CanAttack(); })) throw std::runtime_error("no target came");
        return *World::Current().FindComponent<Monster>();
    }

    [[nodiscard]] bool Reaches(eStageStateNow state, double seconds = 10) {
        return Game().WaitUntil([state] { return Stage().StageStateNow == state; }, seconds);
    }

    static void Kill(const Monster& target) { Stage().WeaponAttack({.damage = target.nowHP}); }
    static StageManager& Stage() { return GameSystem::Instance().StageManager(); }
    static PlayerDataSystem& Player() { return PlayerDataSystem::Instance(); }
    static ValueSystem& Values() { return ValueSystem::Instance(); }

    /// The components of that type that are out of the pool.
    template <class T>
    static std::vector<T*> Active() {
        std::vector<T*> all = World::Current().Root().GetAllBelow<T>();
        // Pooled objects can sit in the tree while inactive, so they are filtered out here.
        std::erase_if(all, [](const T* component) { return !component->GetNode().IsActive(); });
        return all;
    }

    bool WasPoolMisused() const { return log.Contains("does not belong pool object"); }
};

}  // namespace game
