#pragma once

#include <string_view>

#include "engine/core/Math.h"
#include "engine/scene/Node.h"

namespace engine {

/// The state of the one pointer. Positions are screen pixels, y up.
struct PointerEvent {
    Vec2 position;
    Vec2 pressPosition;
    /// The way moved since the last event.
    Vec2 delta;
    /// The frontmost node under the pointer.
    Ref<Node> hovered;
    /// The node that gets the drag events; a handler may hand the drag to another.
    Ref<Node> dragTarget;
    bool isPressed = false;
    bool isDragging = false;

    /// The position in the main camera's world.
    Vec2 WorldPosition() const;
};

/// A component takes pointer events by deriving from these. An event goes to the node under the pointer or, when no
/// running component there handles its kind, to the nearest ancestor with one.
class PressHandler {
public:
    virtual void OnPointerDown(PointerEvent&) {}
    /// Comes to the node that was pressed, wherever the pointer is by then.
    virtual void OnPointerUp(PointerEvent&) {}

protected:
    ~PressHandler() = default;
};

class ClickHandler {
public:
    /// Pressed and released over the same node, also after a drag of that node; a drag of another one cancels it.
    virtual void OnPointerClick(PointerEvent&) = 0;

protected:
    ~ClickHandler() = default;
};

class HoverHandler {
public:
    virtual void OnPointerEnter(PointerEvent&) {}
    virtual void OnPointerExit(PointerEvent&) {}

protected:
    ~HoverHandler() = default;
};

class DragHandler {
public:
    virtual void OnBeginDrag(PointerEvent&) {}
    virtual void OnDrag(PointerEvent&) {}
    virtual void OnEndDrag(PointerEvent&) {}

protected:
    ~DragHandler() = default;
};

class WheelHandler {
public:
    /// Positive away from the user.
    virtual void OnWheel(float notches) = 0;

protected:
    ~WheelHandler() = default;
};

/// A component that can hold the keyboard (see `EventSystem::SetKeyboardFocus`).
class KeyboardHandler {
public:
    virtual void OnText(std::string_view text) = 0;
    virtual void OnKey(std::string_view key) = 0;
    virtual void OnKeyboardLost() = 0;

protected:
    ~KeyboardHandler() = default;
};

}  // namespace engine
