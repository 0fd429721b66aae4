/*
 * Computes eased progress from a few basic shapes. `Evaluate` settles both ends first and then
 * picks a shape, which `Out` and `InOut` turn into its mirrored forms, so each curve needs only
 * one formula.
 */
#include "engine/tween/Ease.h"

#include <cmath>
#include <numbers>

namespace engine {
namespace {

// Each shape is given as its "in" form; the others are that form mirrored.
using Shape = float (*)(float);

float Sine(float t) {
    return 1 - std::cos(t * std::numbers::pi_v<float> / 2);
}
float Quad(float t) {
    return t * t;
}
float Cubic(float t) {
    return t * t * t;
}

float Back(float t) {
    constexpr float kOvershoot = 1.70158f;
    // Negative until `t` is about 0.63, which is the pull backwards: at 0.5 it gives about -0.09.
    // Callers must cope with values outside 0 to 1.
    return t * t * ((kOvershoot + 1) * t - kOvershoot);
}

// Four parabolas, each half as long as the next, the last cut off at its top.
float Bounce(float t) {
    // Runs from 2.75 down to 0, so the smallest arc comes first and the curve ends at the top of
    // the largest, at 1.
    const float x = (1 - t) * 2.75f;
    const auto arc = [x](float center, float halfWidth) { return halfWidth * halfWidth - Quad(x - center); };
    if (x < 1) return arc(0, 1);
    if (x < 2) return arc(1.5f, 0.5f);
    return x < 2.5f ? arc(2.25f, 0.25f) : arc(2.625f, 0.125f);
}

float Out(Shape shape, float t) {
    return 1 - shape(1 - t);
}
float InOut(Shape shape, float t) {
    // With `Quad`, 0.25 gives 0.125 and 0.75 gives 0.875.
    return t < 0.5f ? shape(2 * t) / 2 : 1 - shape(2 - 2 * t) / 2;
}

}  // namespace

float Evaluate(Ease ease, float t) {
    if (t <= 0) return 0;
    if (t >= 1) return 1;
    switch (ease) {
        case Ease::Linear: return t;
        case Ease::InSine: return Sine(t);
        case Ease::OutSine: return Out(Sine, t);
        case Ease::InOutSine: return InOut(Sine, t);
        case Ease::InQuad: return Quad(t);
        case Ease::OutQuad: return Out(Quad, t);
        case Ease::InOutQuad: return InOut(Quad, t);
        case Ease::InCubic: return Cubic(t);
        case Ease::OutCubic: return Out(Cubic, t);
        case Ease::InOutCubic: return InOut(Cubic, t);
        case Ease::InBack: return Back(t);
        case Ease::OutBack: return Out(Back, t);
        case Ease::InOutBounce: return InOut(Bounce, t);
        case Ease::Step: return 0;
    }
    return t;
}

}  // namespace engine
