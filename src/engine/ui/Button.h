#pragma once

#include "engine/core/Signal.h"
#include "engine/input/PointerEvent.h"
#include "engine/scene/Component.h"
#include "engine/tween/Ease.h"

namespace engine {

class Sprite;
class SpriteGraphic;

/// Makes its node clickable. The graphic on the same node takes the touches; the button sinks while it is pressed.
class Button final : public Component, public PressHandler, public ClickHandler {
public:
    /// A button that is not interactable still swallows touches, and shows its disabled sprite if it has one.
    bool IsInteractable() const { return isInteractable_; }
    void SetInteractable(bool interactable);

    /// How much smaller than its node's scale the button is drawn just now.
    float PressScale() const { return pressScale_; }

    Signal<> onClick;

    DrawRole GetDrawRole() const override { return DrawRole::Button; }
    /// Reads "disabledSprite" and "sink" (the scale while pressed; 1 for none).
    void Describe(Fields& fields) override;

private:
    void OnWired() override;
    void OnDisable() override;
    void OnPointerDown(PointerEvent& event) override;
    void OnPointerUp(PointerEvent& event) override;
    void OnPointerClick(PointerEvent& event) override;
    void ShowState();
    void SinkTo(float scale, float seconds, Ease ease);

    SpriteGraphic* face_ = nullptr;
    const Sprite* normalSprite_ = nullptr;
    const Sprite* disabledSprite_ = nullptr;
    float sink_ = 0.92f;
    float pressScale_ = 1;
    bool isInteractable_ = true;
};

}  // namespace engine
