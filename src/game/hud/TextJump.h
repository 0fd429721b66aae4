#pragma once

#include "game/foundation/Prelude.h"

namespace game {

/// The "+N" that floats up where a reward is paid. Take one from the pool ("TextJump" of the package `element`) under
/// a node of any canvas and call `SetData` once; it goes back by itself.
class TextJump final : public Component {
public:
    static constexpr float SecondDelay = 0.85f;

    /// `targetPos` is a world position.
    void SetData(const BigValue& amount, Vec2 targetPos);

    void Describe(Fields& fields) override;

    Node* RectTransformThis = nullptr;
    Label* Text_rollin = nullptr;
    Animator* AnimatorText = nullptr;
    Canvas* CanvasThis = nullptr;

private:
    Routine WaitToRecycle();
};

}  // namespace game
