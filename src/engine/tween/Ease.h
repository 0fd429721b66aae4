#pragma once

namespace engine {

/// The standard shapes of a movement over time. `Step` holds the start until the very end.
enum class Ease {
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InBack,
    OutBack,
    InOutBounce,
    Step,
};

/// Maps the time `t` from 0 to 1 onto the way gone, which starts at 0 and ends at 1.
float Evaluate(Ease ease, float t);

}  // namespace engine
