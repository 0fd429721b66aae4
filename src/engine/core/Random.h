// Seeded random numbers that are the same with every compiler and standard library.
#pragma once

#include <cstdint>

namespace engine {

/// One stream of random numbers. Whatever must not disturb the game's own draws (particles, a bot) keeps its own.
class RandomStream {
public:
    explicit RandomStream(std::uint64_t seed = 0) : state_(seed) {}

    std::uint64_t Next();
    /// From `min` up to but not including `max`. An empty range gives `min`.
    int Range(int min, int max);
    /// Between the two bounds, in either order.
    float Range(float min, float max);
    /// From 0 up to but not including 1.
    float Value();

private:
    std::uint64_t state_;
};

/// The game's shared stream.
class Random {
public:
    static void Seed(std::uint64_t seed) { stream_ = RandomStream(seed); }
    static int Range(int min, int max) { return stream_.Range(min, max); }
    static float Range(float min, float max) { return stream_.Range(min, max); }
    static float Value() { return stream_.Value(); }

    /// An unpredictable number from the system, for seeds and ids.
    static std::uint64_t Entropy();

private:
    static inline RandomStream stream_{0};
};

}  // namespace engine
