#pragma once

#include "engine/input/PointerEvent.h"
#include "engine/scene/Component.h"

namespace engine {

/// Scrolls its child "Content" vertically through its own rectangle, by dragging or by the mouse wheel, with inertia
/// and a spring at both ends. The content hangs from the top. Give the node a `Mask` and a graphic to take the touches.
class ScrollView : public Component, public DragHandler, public WheelHandler {
public:
    Node& Content() const { return *content_; }
    /// How far the content's top lies above the view's top.
    float Offset() const;
    float MaxOffset() const;
    /// Jumps there, within the limits, and stops any movement.
    void SetOffset(float offset);

    void Describe(Fields& fields) override;

protected:
    void OnWired() override;
    void OnDisable() override;
    void OnLateFrame() override;

private:
    void OnBeginDrag(PointerEvent& event) override;
    void OnDrag(PointerEvent& event) override;
    void OnEndDrag(PointerEvent& event) override;
    void OnWheel(float notches) override;
    void MoveTo(float offset);
    float PointerY(const PointerEvent& event) const;

    Node* content_ = nullptr;
    float velocity_ = 0;
    float grip_ = 0;
    float lastOffset_ = 0;
    bool isDragged_ = false;
};

}  // namespace engine
