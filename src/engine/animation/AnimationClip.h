#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/tween/Ease.h"

namespace engine {

class Sprite;

/// What a track can move, under the name that it has in JSON.
enum class AnimatedProperty {
    position,
    x,
    y,
    offset,
    scale,
    rotation,
    yaw,
    size,
    opacity,
    active,
    color,
    alpha,
    sprite,
    fill,
    shine,
    flash,
};

/// One property of the node at `path` below the animator.
struct AnimatedChannel {
    std::string path;
    AnimatedProperty property = AnimatedProperty::position;

    bool operator==(const AnimatedChannel&) const = default;
};

struct AnimatedValue {
    static AnimatedValue Of(float number) { return {{number}}; }
    static AnimatedValue Of(Vec2 vector) { return {{vector.x, vector.y}}; }
    static AnimatedValue Of(Color color) { return {{color.r, color.g, color.b, color.a}}; }

    std::array<float, 4> numbers{};
    const Sprite* sprite = nullptr;
};

struct AnimationTrack {
    struct Key {
        float time = 0;
        AnimatedValue value;
        /// Shapes the way to this key.
        Ease ease = Ease::InOutSine;
    };

    AnimatedValue Sample(float time) const;

    std::size_t channel = 0;
    std::vector<Key> keys;
};

struct AnimationEvent {
    float time = 0;
    float parameter = 0;
};

/// One movement: tracks of keys over a length of time.
struct AnimationClip {
    std::string name;
    float length = 0;
    bool loops = false;
    std::vector<AnimationTrack> tracks;
    /// Added by the game while it runs, and heard on every animator that plays the clip.
    mutable std::vector<AnimationEvent> events;
};

}  // namespace engine
