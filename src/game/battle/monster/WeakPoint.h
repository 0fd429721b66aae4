#pragma once

#include "engine/input/PointerEvent.h"
#include "game/foundation/Prelude.h"

namespace game {

class Boss;

/// A mark on the boss that gives one critical hit when the pointer touches it. A swipe that starts on it is a slash.
class WeakPoint final : public Component, public HoverHandler, public DragHandler {
public:
    void Init(Boss& owner);
    /// Back to the pool; nothing happens when it is there already.
    void MoveOutGame();

    void OnPointerEnter(PointerEvent&) override;
    void OnBeginDrag(PointerEvent& event) override;
    void Describe(Fields& fields) override;

private:
    /// Null while it is in the pool.
    Boss* boss = nullptr;
    Animator* AnimatorWeakPoint = nullptr;
};

}  // namespace game
