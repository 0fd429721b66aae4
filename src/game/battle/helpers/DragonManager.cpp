/*
 * Owns the dragon's current state and its two animators, and works out how hard its fire hits.
 * SetState filters the requests and builds the state object; the states call back into
 * SetDragonActive, ShowFire and ReturnToCD. The usual cycle is waiting, attacking and waiting
 * again, with walks and entrances leading into the same wait.
 */
#include "game/battle/helpers/DragonManager.h"

#include "engine/animation/Animator.h"
#include "game/battle/GameSystem.h"
#include "game/battle/stage/StageManager.h"
#include "game/foundation/ParticleRecycler.h"
#include "game/foundation/PoolSystem.h"
#include "game/tutorial/TutorialSystem.h"

namespace game {

REGISTER_COMPONENT(DragonManager);

void DragonManager::Describe(Fields& fields) {
    fields.Link("AnimatorDragonHead", AnimatorDragonHead);
    fields.Link("AnimatorDragonBody", AnimatorDragonBody);
}

BigValue DragonManager::FireDamage(int level) {
    // Up to level 5 the power stays at 2, so level 1 gives 2 + 10 = 12. Level 10 gives 64 + 1000 =
    // 1064, and at high levels the doubling outweighs the square.
    return BigValue(2).Pow(std::max(1, level - 4)) + BigValue(level) * level * 10;
}

void DragonManager::SetState(eDragonStateNow state) {
    using enum eDragonStateNow;
    if (state == Show && DragonStateNow == CD) return;
    if (state == Walk && (DragonStateNow == Idle || DragonStateNow == Show)) return;
    switch (state) {
        case Idle: DragonStateContext.SetState(std::make_unique<DragonStateIdle>(*this)); break;
        case CD: DragonStateContext.SetState(std::make_unique<DragonStateCD>(*this)); break;
        case Attack: DragonStateContext.SetState(std::make_unique<DragonStateAttack>(*this)); break;
        case Show:
        // Both use one state class; the flag selects the timing and which value DragonStateNow
        // gets.
        case Walk: DragonStateContext.SetState(std::make_unique<DragonStateWalk>(*this, state == Show)); break;
    }
}

void DragonManager::SetPresent(bool present) {
    SetState(present ? eDragonStateNow::Show : eDragonStateNow::Idle);
}

void DragonManager::ReturnToCD() {
    // Until the tutorial has opened the daily feature, the dragon goes idle here instead of
    // starting to wait for its next fire.
    SetState(TutorialSystem::Instance().OpenDaily() ? eDragonStateNow::CD : eDragonStateNow::Idle);
}

void DragonManager::SetDragonActive(bool active) {
    if (!active) return AnimatorDragonBody->Play("Wait");
    if (DragonStateNow == eDragonStateNow::CD) AnimatorDragonBody->Play("Attack");
    if (DragonStateNow == eDragonStateNow::Walk) AnimatorDragonBody->Play("Walk");
    if (DragonStateNow == eDragonStateNow::Show) AnimatorDragonBody->Play("Main_Show");
    // Closes the head that ShowFire opened. The early return above leaves the head alone.
    AnimatorDragonHead->Play("MainHead_Off");
}

void DragonManager::ShowFire() {
    Node* parent = GameSystem::Instance().StageManager().MonsterGroup;
    PoolSystem::Instance().Get<ParticleRecycler>(eBundle::particle, "ParticleDragonFire", parent)->SetLocalPos({});
    AnimatorDragonHead->Play("MainHead_On");
}

}  // namespace game
