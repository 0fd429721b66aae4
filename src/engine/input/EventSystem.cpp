/*
 * Puts raw input in a queue of closures and changes the pointer only when these run, in `Dispatch`
 * or early in `CancelPointer`. A move stores the position, raycasts for the frontmost node and
 * updates the hover, so that the press or release after it acts on what lies under the new
 * position. A press climbs from the hovered node to choose separate targets for press, click and
 * drag; they last until the release unless a drag takes the gesture over. Handlers may change this
 * state while they are being called, so targets are usually swapped out before an event is sent.
 */
#include "engine/input/EventSystem.h"

#include "engine/draw/Graphic.h"
#include "engine/input/BoxCollider.h"
#include "engine/scene/Camera.h"
#include "engine/ui/Canvas.h"

namespace engine {
namespace {

// In screen pixels from the place of the press: at 9.9 no drag has begun, at exactly 10 it has.
constexpr float kDragThreshold = 10;

// The list is complete before `Send` calls its first handler, so no handler runs while the node's
// components are being walked.
template <class Handler>
std::vector<Handler*> RunningHandlers(const Node& node) {
    std::vector<Handler*> handlers;
    for (const auto& component : node.Components()) {
        auto* handler = dynamic_cast<Handler*>(component.get());
        if (handler && component->IsRunning()) handlers.push_back(handler);
    }
    return handlers;
}

/// `node` or its nearest ancestor that handles that kind of event.
template <class Handler>
Node* HandlingNode(Node* node) {
    while (node && RunningHandlers<Handler>(*node).empty()) node = node->Parent();
    return node;
}

// Does nothing for a null node, so callers can pass a target without checking that there is one.
template <class Handler, class Parameter, class Argument>
void Send(const Ref<Node>& node, void (Handler::*event)(Parameter), Argument& argument) {
    if (!node) return;
    for (Handler* handler : RunningHandlers<Handler>(*node)) (handler->*event)(argument);
}

}  // namespace

void EventSystem::QueuePointerDown(Vec2 position) {
    queue_.push_back([this, position] {
        // A second press without a release in between first ends the old gesture, without a click.
        Release(false);
        // A finger comes from nowhere: it must enter a pooled node again even if the last thing it touched was that
        // one.
        SetHoverTarget(nullptr);
        Move(position);
        Press();
    });
}

void EventSystem::QueuePointerMove(Vec2 position) {
    queue_.push_back([this, position] { Move(position); });
}

void EventSystem::QueuePointerUp(Vec2 position) {
    queue_.push_back([this, position] {
        Move(position);
        Release(true);
    });
}

void EventSystem::QueueWheel(float notches) {
    queue_.push_back([this, notches] {
        // Nodes may have moved under a resting pointer, so the wheel looks up its target afresh.
        RefreshHover();
        Send(HandlingNode<WheelHandler>(pointer_.hovered.Get()), &WheelHandler::OnWheel, notches);
    });
}

void EventSystem::QueueKey(std::string key) {
    queue_.push_back([this, key = std::move(key)] {
        // The holder is looked up when the event runs, so an earlier event in the same queue can
        // still change who gets the key.
        if (auto* holder = dynamic_cast<KeyboardHandler*>(keyboardHolder_.Get())) {
            holder->OnKey(key);
        } else {
            pressedKeys_.push_back(key);
        }
    });
}

void EventSystem::QueueText(std::string text) {
    queue_.push_back([this, text = std::move(text)] {
        if (auto* holder = dynamic_cast<KeyboardHandler*>(keyboardHolder_.Get())) holder->OnText(text);
    });
}

void EventSystem::CancelPointer() {
    // What is still queued happened before the loss; a press among it would otherwise never be released.
    for (const Action& event : std::exchange(queue_, {})) event();
    Release(false);
}

void EventSystem::Dispatch() {
    pressedKeys_.clear();
    // A frame without a move must not go on reporting the last one's delta.
    pointer_.delta = {};
    // The queue is emptied before it is run: input that a handler queues waits for the next run
    // and cannot disturb this loop.
    for (const Action& event : std::exchange(queue_, {})) event();
}

bool EventSystem::WasKeyPressed(std::string_view key) const {
    return std::ranges::find(pressedKeys_, key) != pressedKeys_.end();
}

void EventSystem::SetKeyboardFocus(Component* holder) {
    // The new holder is in place before the old one hears of its loss. Giving the keyboard to its
    // present holder sends nothing.
    Component* previous = std::exchange(keyboardHolder_, holder).Get();
    if (auto* handler = dynamic_cast<KeyboardHandler*>(previous); handler && previous != holder) {
        handler->OnKeyboardLost();
    }
}

std::vector<Node*> EventSystem::Raycast(Vec2 position) {
    const Vec2 point = Camera::MainWorldToScreen().Inverse().Point(position);
    const Camera* camera = Camera::Main();
    // With a mask of 0 no collider is hit, yet colliders still block the canvases behind them that
    // ask for it.
    const int mask = camera && camera->IsRaycasterEnabled() ? camera->EventMask() : 0;

    CollectDrawOrder(placed_);
    std::vector<Node*> hits;
    bool isBehindCollider = false;
    for (auto item = placed_.rbegin(); item != placed_.rend(); ++item) {
        if (item->clip && !item->clip->Contains(point)) continue;
        if (item->collider) {
            if (!item->collider->OverlapPoint(point)) continue;
            isBehindCollider = true;
            Node& node = item->collider->GetNode();
            // Each bit stands for a layer: a mask of 6 takes layer 2, as 6 >> 2 & 1 is 1, but not
            // layer 0.
            if (mask >> node.Layer() & 1) hits.push_back(&node);
        } else if (item->graphic->IsTouchable() && item->canvas && item->canvas->IsRaycasterEnabled()) {
            if (isBehindCollider && item->canvas->IsBlockedByColliders()) continue;
            // The node's own transform: a button that sinks under the pointer must not slip out from under it.
            Node& node = item->graphic->GetNode();
            if (node.ToWorld().Covers(item->graphic->LocalBounds(), point)) hits.push_back(&node);
        }
    }
    return hits;
}

void EventSystem::RefreshHover() {
    const std::vector<Node*> hits = Raycast(pointer_.position);
    pointer_.hovered = hits.empty() ? nullptr : hits.front();
    SetHoverTarget(HandlingNode<HoverHandler>(pointer_.hovered.Get()));
}

void EventSystem::SetHoverTarget(Node* target) {
    if (target == hoverTarget_.Get()) return;
    // The enter event goes to `hoverTarget_` and not to `target`, because the exit handler may
    // have changed the hover in the meantime.
    Send(std::exchange(hoverTarget_, target), &HoverHandler::OnPointerExit, pointer_);
    Send(hoverTarget_, &HoverHandler::OnPointerEnter, pointer_);
    // What vanishes at a touch leaves the rest of the gesture to whatever lies behind it.
    if (target && !(hoverTarget_ && hoverTarget_->IsActive())) RefreshHover();
}

void EventSystem::Press() {
    // Comes before `OnPointerDown`, so a handler there can take the keyboard for itself.
    SetKeyboardFocus(nullptr);
    pointer_.isPressed = true;
    pointer_.pressPosition = pointer_.position;
    pointer_.delta = {};

    Node* hit = pointer_.hovered.Get();
    // Each kind climbs on its own: a button in a list can get the press and the click while the
    // list gets the drag.
    pressed_ = HandlingNode<PressHandler>(hit);
    clickTarget_ = HandlingNode<ClickHandler>(hit);
    pointer_.dragTarget = HandlingNode<DragHandler>(hit);
    Send(pressed_, &PressHandler::OnPointerDown, pointer_);
}

void EventSystem::Move(Vec2 position) {
    pointer_.delta = position - std::exchange(pointer_.position, position);
    RefreshHover();
    if (!pointer_.isPressed || !pointer_.dragTarget || pointer_.delta == Vec2{}) return;

    if (!pointer_.isDragging) {
        if (Distance(position, pointer_.pressPosition) < kDragThreshold) return;
        pointer_.isDragging = true;
        Send(pointer_.dragTarget, &DragHandler::OnBeginDrag, pointer_);
        // Dragging a list must not also press the button on which the drag began.
        const Node* dragged = pointer_.dragTarget.Get();
        if (clickTarget_.Get() != dragged) clickTarget_ = {};
        if (pressed_.Get() != dragged) Send(std::exchange(pressed_, {}), &PressHandler::OnPointerUp, pointer_);
    }
    // The move that begins a drag also sends its first `OnDrag`, whose delta is that last step and
    // not the whole way from the press.
    Send(pointer_.dragTarget, &DragHandler::OnDrag, pointer_);
}

void EventSystem::Release(bool mayClick) {
    if (!std::exchange(pointer_.isPressed, false)) return;
    const Ref<Node> clickTarget = std::exchange(clickTarget_, {});
    // Decided before `OnPointerUp`, whose handler may change what is hovered. If neither side has
    // a node they compare equal, and `Send` then drops the click.
    const bool isClick = mayClick && clickTarget.Get() == HandlingNode<ClickHandler>(pointer_.hovered.Get());

    Send(std::exchange(pressed_, {}), &PressHandler::OnPointerUp, pointer_);
    if (isClick) Send(clickTarget, &ClickHandler::OnPointerClick, pointer_);
    // Reads the target only now, so a node that was handed the drag gets its end; the field is
    // cleared afterwards.
    if (pointer_.isDragging) Send(pointer_.dragTarget, &DragHandler::OnEndDrag, pointer_);
    pointer_.isDragging = false;
    pointer_.dragTarget = {};
}

}  // namespace engine
