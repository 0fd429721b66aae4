/*
 * Lets a touch of the mark strike the boss and then returns the mark to the pool, and passes a
 * drag that begins on it to the slash area found under the pointer.
 */
#include "game/battle/monster/WeakPoint.h"

#include "engine/animation/Animator.h"
#include "engine/input/EventSystem.h"
#include "game/battle/monster/Boss.h"
#include "game/foundation/PoolSystem.h"

namespace game {

REGISTER_COMPONENT(WeakPoint);

void WeakPoint::Describe(Fields& fields) {
    fields.Link("AnimatorWeakPoint", AnimatorWeakPoint);
}

void WeakPoint::Init(Boss& owner) {
    boss = &owner;
    AnimatorWeakPoint->Play("WeaPointShow");
}

void WeakPoint::MoveOutGame() {
    if (std::exchange(boss, nullptr)) PoolSystem::Instance().Recover(GetNode());
}

void WeakPoint::OnPointerEnter(PointerEvent&) {
    if (boss) boss->WeakPointAttacked();
    // Has to follow the strike, because it clears `boss`.
    MoveOutGame();
}

void WeakPoint::OnBeginDrag(PointerEvent& event) {
    for (Node* node : World::Current().Events().Raycast(event.position)) {
        if (node->Name() != "ManualSlashController") continue;
        // The drag now belongs to the slash area and no longer to the mark.
        event.dragTarget = node;
        if (auto* slash = node->Get<DragHandler>()) slash->OnBeginDrag(event);
    }
}

}  // namespace game
