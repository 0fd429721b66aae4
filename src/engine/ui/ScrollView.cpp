/*
 * Moves a content node up and down behind its view, by drag, wheel and inertia. The content's
 * anchored y is the scroll offset itself, so nothing else stores the position. While a drag lasts,
 * OnDrag sets the offset and OnLateFrame only measures the speed; once it ends, OnLateFrame
 * carries that speed on, slows it and springs back from beyond the limits.
 */
#include "engine/ui/ScrollView.h"

#include "engine/draw/Graphic.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Fields.h"
#include "engine/scene/World.h"

namespace engine {
namespace {

// Rates are per second.
constexpr float kScrollFriction = 2.5f;
constexpr float kSpringRate = 14;
constexpr float kOverdragShare = 0.35f;
constexpr float kRestingSpeed = 5;
constexpr float kWheelStep = 140;

}  // namespace

REGISTER_COMPONENT(ScrollView);

void ScrollView::Describe(Fields& fields) {
    fields.Link("Content", content_);
}

void ScrollView::OnWired() {
    if (auto* graphic = GetNode().Get<Graphic>()) graphic->SetTouchable(true);
    // Hanging the content by its top edge from the view's top is what makes its anchored y equal
    // to the offset.
    content_->SetAnchors({content_->AnchorMin().x, 1}, {content_->AnchorMax().x, 1});
    content_->SetPivot({content_->Pivot().x, 1});
    MoveTo(0);
}

void ScrollView::OnDisable() {
    isDragged_ = false;
    velocity_ = 0;
}

float ScrollView::Offset() const {
    return content_->AnchoredPosition().y;
}

float ScrollView::MaxOffset() const {
    return std::max(0.f, content_->Size().y - GetNode().Size().y);
}

void ScrollView::SetOffset(float offset) {
    velocity_ = 0;
    MoveTo(std::clamp(offset, 0.f, MaxOffset()));
}

void ScrollView::MoveTo(float offset) {
    content_->SetAnchoredPosition({content_->AnchoredPosition().x, offset});
}

float ScrollView::PointerY(const PointerEvent& event) const {
    return GetNode().WorldToLocal(event.WorldPosition()).y;
}

void ScrollView::OnBeginDrag(PointerEvent& event) {
    isDragged_ = true;
    velocity_ = 0;
    lastOffset_ = Offset();
    // Keeps the distance between offset and pointer, measured in the view's space, since the
    // content's own space moves with the drag.
    grip_ = Offset() - PointerY(event);
}

void ScrollView::OnDrag(PointerEvent& event) {
    const float wanted = grip_ + PointerY(event);
    // Past a limit the content follows at 0.35 of the way: with a maximum of 1000, a wanted 1100
    // shows as 1035.
    MoveTo(Lerp(std::clamp(wanted, 0.f, MaxOffset()), wanted, kOverdragShare));
}

void ScrollView::OnEndDrag(PointerEvent&) {
    isDragged_ = false;
}

void ScrollView::OnWheel(float notches) {
    if (!isDragged_) SetOffset(Offset() - notches * kWheelStep);
}

void ScrollView::OnLateFrame() {
    const float seconds = DeltaTime();
    const float offset = Offset();
    if (isDragged_) {
        // Blends in 0.4 of the newest speed, so one uneven frame does not decide the throw. A
        // frame of no length is skipped to avoid dividing by zero.
        if (seconds > 0) velocity_ = Lerp(velocity_, (offset - std::exchange(lastOffset_, offset)) / seconds, 0.4f);
        return;
    }

    const float limit = std::clamp(offset, 0.f, MaxOffset());
    // Exponential decay makes two short frames shrink the overshoot as much as one long frame.
    const float spring = std::exp(-kSpringRate * seconds);
    // Beyond a limit the speed dies at twice the spring's rate instead of by friction.
    velocity_ *= offset == limit ? std::exp(-kScrollFriction * seconds) : spring * spring;
    if (std::abs(velocity_) < kRestingSpeed) velocity_ = 0;
    const float beyond = (offset - limit) * spring;
    // An overshoot below 0.1 snaps to the limit, which ends the spring's endless approach.
    MoveTo(limit + (std::abs(beyond) < 0.1f ? 0 : beyond) + velocity_ * seconds);
}

}  // namespace engine
