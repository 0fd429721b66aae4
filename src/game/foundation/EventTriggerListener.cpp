/*
 * Turns a node's pointer events into callbacks and, when a drag ends, also tells the listener
 * under the pointer.
 */
#include "game/foundation/EventTriggerListener.h"

namespace game {

REGISTER_COMPONENT(EventTriggerListener);

EventTriggerListener& EventTriggerListener::Get(Node& go) {
    auto* listener = go.Get<EventTriggerListener>();
    return listener ? *listener : go.Add<EventTriggerListener>();
}

void EventTriggerListener::OnEndDrag(PointerEvent& event) {
    // The target's `onDrop` runs before this node's `onEndDrag`, and it receives the target's
    // node, not the dragged one.
    if (auto* target = event.hovered ? event.hovered->GetAbove<EventTriggerListener>() : nullptr) target->OnDrop();
    Relay(onEndDrag);
}

void EventTriggerListener::Relay(const VoidDelegate& callback) {
    // A copy, since the callback may replace itself.
    if (const VoidDelegate copy = callback) copy(GetNode());
}

}  // namespace game
