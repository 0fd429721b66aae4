/*
 * Samples a track by blending all four numbers with the share from `SampleKeys`; the sprite
 * pointer is not blended but kept from the starting value.
 */
#include "engine/animation/AnimationClip.h"

#include "engine/core/Math.h"
#include "engine/tween/Keyframes.h"

namespace engine {

AnimatedValue AnimationTrack::Sample(float time) const {
    return SampleKeys(keys, time, [](AnimatedValue value, const AnimatedValue& to, float share) {
        for (std::size_t index = 0; index < value.numbers.size(); ++index) {
            value.numbers[index] = Lerp(value.numbers[index], to.numbers[index], share);
        }
        return value;
    });
}

}  // namespace engine
