#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Signal.h"
#include "engine/tween/Curve.h"
#include "engine/tween/Ease.h"

namespace engine {

class Graphic;
class Image;
class Node;
class Tracked;
struct TweenState;

enum class Loop { Restart, Yoyo };

/// Refers to a running tween; dropping it does not stop the tween, and every call on a finished one does nothing.
/// A tween reads its start value when it begins to move (after its delay), eases with `OutQuad` unless told otherwise,
/// goes on while its node is inactive and ends silently when its target is destroyed.
class Tween {
public:
    Tween() = default;
    explicit Tween(std::weak_ptr<TweenState> state) : state_(std::move(state)) {}

    Tween SetEase(Ease ease) const;
    Tween SetEase(Curve curve) const;
    Tween SetDelay(float seconds) const;
    /// Plays `count` times in all; -1 is for ever.
    Tween SetLoops(int count, Loop loop = Loop::Restart) const;
    Tween OnComplete(Action action) const;

    bool IsRunning() const;
    /// With `complete` it jumps to its end and runs its completion first.
    void Kill(bool complete = false) const;

private:
    std::weak_ptr<TweenState> state_;
};

namespace tween {

Tween Move(Node& node, Vec2 to, float seconds);
Tween LocalMove(Node& node, Vec2 to, float seconds);
Tween LocalMoveY(Node& node, float to, float seconds);
Tween AnchoredMove(Node& node, Vec2 to, float seconds);
Tween AnchoredMoveX(Node& node, float to, float seconds);
Tween Scale(Node& node, Vec2 to, float seconds);
Tween Scale(Node& node, float to, float seconds);
/// The local rotation, and the turn about the vertical axis, each the shortest way.
Tween Rotate(Node& node, float degrees, float seconds);
Tween Yaw(Node& node, float degrees, float seconds);
/// Goes to `to` at an even pace in `jumps` arcs of height `power`.
Tween LocalJump(Node& node, Vec2 to, float power, int jumps, float seconds);
/// From where it stands through `points` in straight lines, the eased time measuring the distance gone.
Tween Path(Node& node, std::vector<Vec2> points, float seconds);
Tween LocalPath(Node& node, std::vector<Vec2> points, float seconds);
Tween Fade(Graphic& graphic, float alpha, float seconds);
/// The target is clamped to 0..1.
Tween Fill(Image& image, float to, float seconds);
/// A plain number, handed to `apply` at every step. `target`, if given, is what `Kill` finds it by and whose
/// destruction ends it.
Tween Value(float from, float to, float seconds, std::function<void(float)> apply, Tracked* target = nullptr);

/// Kills the tweens of one node, or of one graphic.
void Kill(const Tracked& target, bool complete = false);

}  // namespace tween

}  // namespace engine
