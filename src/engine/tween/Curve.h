#pragma once

#include <vector>

#include "engine/tween/Ease.h"

namespace engine {

class Json;

/// A number over time, drawn through keys. In JSON it is a list of `[time, value]` or `[time, value, "Ease"]`, where
/// the ease shapes the way to that key, or one number for a constant.
class Curve {
public:
    Curve(float constant = 1) : keys_{{0, constant, Ease::Linear}} {}
    static Curve FromJson(const Json& json);

    /// Holds the first and the last value outside the keys.
    float Evaluate(float time) const;

private:
    struct Key {
        float time;
        float value;
        Ease ease;
    };
    std::vector<Key> keys_;
};

}  // namespace engine
