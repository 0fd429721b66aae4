/*
 * Turns pointer events into a press animation and a click signal, and swaps the sprite on the same
 * node when the button is switched off or on. Pressing and releasing both go through SinkTo, whose
 * tween writes pressScale_.
 */
#include "engine/ui/Button.h"

#include "engine/draw/SpriteGraphic.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Fields.h"
#include "engine/tween/Tween.h"

namespace engine {

REGISTER_COMPONENT(Button);

void Button::Describe(Fields& fields) {
    fields.Read("disabledSprite", disabledSprite_);
    fields.Read("sink", sink_);
    face_ = GetNode().Get<SpriteGraphic>();
    if (disabledSprite_ && !face_) fields.Fail("disabledSprite", "needs an image on the same node");
}

void Button::OnWired() {
    if (auto* graphic = GetNode().Get<Graphic>()) graphic->SetTouchable(true);
}

void Button::SetInteractable(bool interactable) {
    if (std::exchange(isInteractable_, interactable) != interactable) ShowState();
}

// The normal sprite is picked up at the moment of switching off, so this must run only on a real
// change: a second run while off would store the disabled sprite as the normal one.
void Button::ShowState() {
    if (!disabledSprite_) return;
    if (!isInteractable_) normalSprite_ = face_->GetSprite();
    face_->SetSprite(isInteractable_ ? normalSprite_ : disabledSprite_);
}

void Button::OnDisable() {
    tween::Kill(*this);
    pressScale_ = 1;
}

void Button::OnPointerDown(PointerEvent&) {
    if (isInteractable_) SinkTo(sink_, 0.06f, Ease::OutQuad);
}

// Does not ask isInteractable_, so a button switched off during a press still rises again.
void Button::OnPointerUp(PointerEvent&) {
    SinkTo(1, 0.2f, Ease::OutBack);
}

void Button::OnPointerClick(PointerEvent&) {
    if (isInteractable_) onClick();
}

void Button::SinkTo(float scale, float seconds, Ease ease) {
    tween::Kill(*this, /*complete=*/true);
    if (scale == pressScale_) return;
    tween::Value(
        pressScale_, scale, seconds, [this](float value) { pressScale_ = value; }, this)
        .SetEase(ease);
}

}  // namespace engine
