#pragma once

#include "engine/input/PointerEvent.h"
#include "game/foundation/Prelude.h"

namespace game {

/// A pickup that springs out of a dying monster and drifts along with the ground. It is collected once: by the pointer
/// passing over it or, after a few seconds, by itself.
class Drop : public Component, public HoverHandler {
public:
    static constexpr float SecondStay = 4;

    /// `order` is its place in the drawing order; later ones also wait longer. `startPos` is local to its parent.
    void SetData(const BigValue& amount, int order, Vec2 startPos);

    void OnPointerEnter(PointerEvent&) override { GetDrop(); }
    void Describe(Fields& fields) override;

    BigValue Amount;

protected:
    /// Takes it off the ground; the derived pickup flies to its counter and pays.
    virtual void GetDrop();
    void Recycle();

private:
    /// `depth` is how far back on the ground it lands, which makes it smaller.
    void Bounce(float depth);
    void Drift(float depth);
    Routine PassOverInterface();

    SpriteRenderer* SpriteRendererDrop = nullptr;
    SpriteRenderer* SpriteRendererHighLight = nullptr;
    BoxCollider* DropCollider = nullptr;
    RoutineHandle CoroutineStay;
};

}  // namespace game
