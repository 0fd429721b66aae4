#pragma once

#include <functional>

#include "engine/input/PointerEvent.h"
#include "game/foundation/Prelude.h"

namespace game {

/// Relays the pointer events of its node to callbacks, each called with that node. The node still needs something that
/// takes touches: a touchable graphic or a collider.
class EventTriggerListener final : public Component,
                                   public PressHandler,
                                   public ClickHandler,
                                   public HoverHandler,
                                   public DragHandler {
public:
    using VoidDelegate = std::function<void(Node&)>;

    VoidDelegate onClick;
    VoidDelegate onDown;
    VoidDelegate onEnter;
    VoidDelegate onExit;
    VoidDelegate onUp;
    VoidDelegate onSelect;
    VoidDelegate onUpdateSelect;
    VoidDelegate onDrag;
    VoidDelegate onDrop;
    VoidDelegate onEndDrag;

    /// The node's listener, added when it has none.
    static EventTriggerListener& Get(Node& go);

    void OnPointerClick(PointerEvent&) override { Relay(onClick); }
    void OnPointerDown(PointerEvent&) override { Relay(onDown); }
    void OnPointerEnter(PointerEvent&) override { Relay(onEnter); }
    void OnPointerExit(PointerEvent&) override { Relay(onExit); }
    void OnPointerUp(PointerEvent&) override { Relay(onUp); }
    void OnDrag(PointerEvent&) override { Relay(onDrag); }
    /// Also a drop on the listener that the drag ends over.
    void OnEndDrag(PointerEvent& event) override;
    void OnDrop() { Relay(onDrop); }
    /// The pointer selects nothing by itself; these are for code that does.
    void OnSelect() { Relay(onSelect); }
    void OnUpdateSelected() { Relay(onUpdateSelect); }

private:
    void Relay(const VoidDelegate& callback);
};

}  // namespace game
