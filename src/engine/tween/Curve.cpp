/*
 * Reads a curve from JSON into keys ordered by time and blends linearly between neighbours, eased
 * by the later key.
 */
#include "engine/tween/Curve.h"

#include "engine/core/Math.h"
#include "engine/tween/Keyframes.h"

namespace engine {

Curve Curve::FromJson(const Json& json) {
    Curve curve;
    curve.keys_ = ReadKeys<Key>(json, Ease::Linear, [](const Json& value) { return value.AsFloat(); });
    return curve;
}

float Curve::Evaluate(float time) const {
    return SampleKeys(keys_, time, [](float from, float to, float share) { return Lerp(from, to, share); });
}

}  // namespace engine
