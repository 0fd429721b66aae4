/*
 * Advances a 64-bit state and derives integer and float draws from it, so the same seed and order
 * of calls repeat the same numbers.
 */
#include "engine/core/Random.h"

#include <cmath>
#include <random>

namespace engine {

// SplitMix64: every seed is a good one, and neighbouring seeds give unrelated streams.
std::uint64_t RandomStream::Next() {
    std::uint64_t mixed = state_ += 0x9E3779B97F4A7C15;
    mixed = (mixed ^ (mixed >> 30)) * 0xBF58476D1CE4E5B9;
    mixed = (mixed ^ (mixed >> 27)) * 0x94D049BB133111EB;
    return mixed ^ (mixed >> 31);
}

int RandomStream::Range(int min, int max) {
    if (max <= min) return min;
    // Widened before subtracting, since the full int range gives 4294967295, more than an int
    // holds.
    const auto count = static_cast<std::uint64_t>(std::int64_t{max} - min);
    return static_cast<int>(min + static_cast<std::int64_t>(Next() % count));
}

float RandomStream::Range(float min, float max) {
    return std::lerp(min, max, Value());
}

float RandomStream::Value() {
    // Keeps the top 24 bits, which a float holds exactly, so the largest result is 1 - 2^-24.
    return static_cast<float>(Next() >> 40) * 0x1p-24f;
}

std::uint64_t Random::Entropy() {
    std::random_device source;
    return std::uint64_t{source()} << 32 | source();
}

}  // namespace engine
