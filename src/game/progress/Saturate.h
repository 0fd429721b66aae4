#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>

namespace game {

/// The nearest 32-bit value: counters stop at their limit instead of wrapping round.
constexpr int Saturate(std::int64_t value) {
    return static_cast<int>(
        std::clamp<std::int64_t>(value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

constexpr int SaturatingAdd(int a, int b) {
    return Saturate(std::int64_t{a} + b);
}

}  // namespace game
