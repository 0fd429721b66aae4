#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Signal.h"
#include "engine/draw/DrawOrder.h"
#include "engine/input/PointerEvent.h"

namespace engine {

/// Turns the raw pointer and keyboard into events for components. Input is queued as it arrives and dispatched at the
/// start of the next frame. A release sends up, click and end-drag, in that order.
class EventSystem {
public:
    void QueuePointerDown(Vec2 position);
    void QueuePointerMove(Vec2 position);
    void QueuePointerUp(Vec2 position);
    void QueueWheel(float notches);
    /// Keys go by their names: "Escape", "Space", "K".
    void QueueKey(std::string key);
    void QueueText(std::string text);
    /// Lets go of the pointer at once, without a click: the game is paused or the pointer is lost.
    void CancelPointer();

    /// Called by the world at the start of a frame.
    void Dispatch();

    const PointerEvent& Pointer() const { return pointer_; }
    /// True in the frame in which that key went down.
    bool WasKeyPressed(std::string_view key) const;

    /// The nodes that would take a touch at that screen position, front first.
    std::vector<Node*> Raycast(Vec2 position);

    /// While a component (a `KeyboardHandler`) holds the keyboard, keys go to it alone. Null releases it.
    void SetKeyboardFocus(Component* holder);

private:
    void Press();
    void Move(Vec2 position);
    void Release(bool mayClick);
    void RefreshHover();
    void SetHoverTarget(Node* target);

    std::vector<Action> queue_;
    std::vector<std::string> pressedKeys_;
    std::vector<Placed> placed_;
    PointerEvent pointer_;
    Ref<Node> pressed_;
    Ref<Node> clickTarget_;
    Ref<Node> hoverTarget_;
    Ref<Component> keyboardHolder_;
};

}  // namespace engine
