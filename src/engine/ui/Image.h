#pragma once

#include "engine/draw/SpriteGraphic.h"

namespace engine {

/// How an image with a fill amount below 1 is cut: from which side it grows, or round from the top.
enum class FillMethod { Left, Right, Bottom, Top, Clockwise, CounterClockwise };

/// Draws a sprite over its node's rectangle, nine-sliced when the sprite has borders; without a sprite, plain colour.
class Image final : public SpriteGraphic {
public:
    float FillAmount() const { return fillAmount_; }
    void SetFillAmount(float amount) { fillAmount_ = Clamp01(amount); }
    /// Gives the node the sprite's size in pixels.
    void SetNativeSize();

    void Draw(Painter& painter) const override;
    /// Also reads "fill", "fillAmount", "preserveAspect" and "borderScale". A node without a size of its own takes the
    /// sprite's.
    void Describe(Fields& fields) override;

private:
    FillMethod fillMethod_ = FillMethod::Left;
    float fillAmount_ = 1;
    float borderScale_ = 1;
    bool preservesAspect_ = false;
};

}  // namespace engine
