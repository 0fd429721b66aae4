#pragma once

#include "engine/input/PointerEvent.h"
#include "game/foundation/Prelude.h"
#include "game/foundation/UpdateSystem.h"

namespace engine {
class Sprite;
class Trail;
}  // namespace engine

namespace game {

/// The invisible area over the target in which a tap, or a swipe to the right or upwards, lands a manual hit.
class SlashController final : public Component, public IUpdateMono, public ClickHandler, public DragHandler {
public:
    /// Lays the area over the current target.
    void Reset();
    /// Lands a hit unless the last one was too recent or the target cannot be attacked.
    void SlashAttack();
    /// The node of the slash trail, which is made on first use and starts out transparent.
    Node& Slash();

    void OnPointerClick(PointerEvent& event) override;
    void OnDrag(PointerEvent& event) override;

    void UpdateDo() override;
    bool IsEnable() const override { return IsEnabled(); }
    bool IsActive() const override { return GetNode().IsActive(); }

    void Describe(Fields& fields) override;

    engine::BoxCollider* BoxCollider = nullptr;
    /// What the trail is drawn with.
    const Sprite* DefaultLine = nullptr;
    Trail* SlashTrailRenderer = nullptr;
    /// The shortest time between two hits, and what is left of it.
    float AttackDelay = 0.12f;
    float DelaySeconds = 0;

private:
    void OnFirstFrame() override;

    Node* slash = nullptr;
};

}  // namespace game
