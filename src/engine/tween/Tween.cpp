/*
 * Builds tweens of nodes, graphics and plain numbers and lets callers adjust them through a light
 * handle. Each builder hands the runner of the current world a function that, when the tween first
 * moves, reads the start value and returns the function that applies each step. That is why
 * options can be chained after the tween was made, and why a delayed tween starts from wherever
 * its target is by then. The handle holds only a weak pointer and locks it on each call, so it
 * does nothing once the state is gone.
 */
#include "engine/tween/Tween.h"

#include "engine/scene/World.h"
#include "engine/tween/TweenRunner.h"
#include "engine/ui/Image.h"

namespace engine {

Tween Tween::SetEase(Ease ease) const {
    if (const auto state = state_.lock()) state->ease = ease;
    return *this;
}

// A curve takes precedence over the ease when the tween is shown. Its values are used as they are,
// so one that does not end at 1 leaves the target short of its goal or beyond it.
Tween Tween::SetEase(Curve curve) const {
    if (const auto state = state_.lock()) state->curve = std::move(curve);
    return *this;
}

Tween Tween::SetDelay(float seconds) const {
    if (const auto state = state_.lock()) state->delay = seconds;
    return *this;
}

Tween Tween::SetLoops(int count, Loop loop) const {
    if (const auto state = state_.lock()) {
        // The count is the total number of plays, so 0 is raised to 1. Any negative count runs
        // without end.
        state->loops = count == 0 ? 1 : count;
        state->loop = loop;
    }
    return *this;
}

Tween Tween::OnComplete(Action action) const {
    if (const auto state = state_.lock()) state->onComplete = std::move(action);
    return *this;
}

bool Tween::IsRunning() const {
    const auto state = state_.lock();
    return state && state->IsRunning();
}

void Tween::Kill(bool complete) const {
    // The locked pointer keeps the state alive while its completion runs, whatever that does to
    // the runner's list.
    if (const auto state = state_.lock()) state->Kill(complete);
}

namespace tween {
namespace {

/// A tween of the property behind `get` and `set`; `shape(start, share)` gives its value along the way.
template <class Target, class Get, class Set, class Shape>
Tween Shaped(Target& target, Get get, Set set, float seconds, Shape shape) {
    // Two stages: the outer function runs once and stores the start value, the inner one runs at
    // each step. Both hold `target` by reference, so they must not run after it is destroyed;
    // handing its address to `Add` ties the tween to it.
    return World::Current().Tweens().Add(&target, seconds, [&target, get, set, shape]() -> TweenState::Apply {
        return [&target, set, shape, start = std::invoke(get, target)](float share) {
            std::invoke(set, target, shape(start, share));
        };
    });
}

template <class Target, class Get, class Set, class T>
Tween Straight(Target& target, Get get, Set set, T to, float seconds) {
    // At a share of exactly 1 it returns `to` itself, so that rounding in the blend cannot leave
    // the target slightly off. Shares beyond 1, as `OutBack` gives, still overshoot.
    return Shaped(target, get, set, seconds,
                  [to](T start, float share) { return share == 1 ? to : Lerp(start, to, share); });
}

/// One coordinate of a position, leaving the other to whoever else moves it.
Tween Coordinate(Node& node, Vec2 (Node::*get)() const, void (Node::*set)(Vec2), float Vec2::*axis, float to,
                 float seconds) {
    const auto read = [get, axis](Node& target) { return (target.*get)().*axis; };
    const auto write = [get, set, axis](Node& target, float value) {
        // Reads the position afresh at each step; a stored one would undo what another tween does
        // to the other axis.
        Vec2 position = (target.*get)();
        position.*axis = value;
        (target.*set)(position);
    };
    return Straight(node, read, write, to, seconds);
}

// `remainder` brings the difference into -180 to 180 degrees. From 350 to 10 it is 20, so the
// angle climbs towards 370 and the last step sets 10, the same direction.
auto ShortestTurn(float to) {
    return
        [to](float start, float share) { return share == 1 ? to : start + std::remainder(to - start, 360.f) * share; };
}

auto Arcs(Vec2 to, float power, int jumps) {
    return [=](Vec2 start, float share) {
        // The fraction is the way through the current arc. With two jumps a share of 0.25 gives
        // 0.5, the top, where the added height is exactly `power`; at a share of 1 it is 0, so the
        // jump ends on the ground.
        const float phase = std::fmod(share * static_cast<float>(jumps), 1.f);
        return Lerp(start, to, share) + Vec2{0, 4 * power * phase * (1 - phase)};
    };
}

auto Polyline(std::vector<Vec2> points) {
    return [points = std::move(points)](Vec2 start, float share) {
        // Lands exactly on the last point. An ease that overshoots is held there, and one that
        // pulls back is held at the start by the `max` below.
        if (share >= 1 && !points.empty()) return points.back();
        float length = 0;
        Vec2 from = start;
        // `exchange` yields the previous point while moving `from` on, so this sums the stretches,
        // beginning with the one from the start value.
        for (const Vec2 point : points) length += Distance(std::exchange(from, point), point);

        float left = length * std::max(share, 0.f);
        from = start;
        for (const Vec2 point : points) {
            const float stretch = Distance(from, point);
            // From (0, 0) through (3, 0) and (3, 4) the length is 7. Half of it leaves 0.5 after
            // the first stretch, an eighth of the second, which gives (3, 0.5). A stretch of
            // length 0 is never entered, so nothing is divided by 0.
            if (left < stretch) return Lerp(from, point, left / stretch);
            left -= stretch;
            from = point;
        }
        // Reached when rounding uses up all stretches, or when there are no points, in which case
        // the target stays at its start.
        return from;
    };
}

}  // namespace

Tween Move(Node& node, Vec2 to, float seconds) {
    return Straight(node, &Node::Position, &Node::SetPosition, to, seconds);
}

Tween LocalMove(Node& node, Vec2 to, float seconds) {
    return Straight(node, &Node::LocalPosition, &Node::SetLocalPosition, to, seconds);
}

Tween LocalMoveY(Node& node, float to, float seconds) {
    return Coordinate(node, &Node::LocalPosition, &Node::SetLocalPosition, &Vec2::y, to, seconds);
}

Tween AnchoredMove(Node& node, Vec2 to, float seconds) {
    return Straight(node, &Node::AnchoredPosition, &Node::SetAnchoredPosition, to, seconds);
}

Tween AnchoredMoveX(Node& node, float to, float seconds) {
    return Coordinate(node, &Node::AnchoredPosition, &Node::SetAnchoredPosition, &Vec2::x, to, seconds);
}

Tween Scale(Node& node, Vec2 to, float seconds) {
    return Straight(
        node, &Node::LocalScale, [](Node& target, Vec2 scale) { target.SetLocalScale(scale); }, to, seconds);
}

Tween Scale(Node& node, float to, float seconds) {
    return Scale(node, Vec2::All(to), seconds);
}

Tween Rotate(Node& node, float degrees, float seconds) {
    return Shaped(node, &Node::LocalRotation, &Node::SetLocalRotation, seconds, ShortestTurn(degrees));
}

Tween Yaw(Node& node, float degrees, float seconds) {
    return Shaped(node, &Node::Yaw, &Node::SetYaw, seconds, ShortestTurn(degrees));
}

Tween LocalJump(Node& node, Vec2 to, float power, int jumps, float seconds) {
    // Set here because the runner's default ease would stretch the arcs unevenly; a later
    // `SetEase` on the handle still replaces it.
    return Shaped(node, &Node::LocalPosition, &Node::SetLocalPosition, seconds, Arcs(to, power, jumps))
        .SetEase(Ease::Linear);
}

Tween Path(Node& node, std::vector<Vec2> points, float seconds) {
    return Shaped(node, &Node::Position, &Node::SetPosition, seconds, Polyline(std::move(points)));
}

Tween LocalPath(Node& node, std::vector<Vec2> points, float seconds) {
    return Shaped(node, &Node::LocalPosition, &Node::SetLocalPosition, seconds, Polyline(std::move(points)));
}

Tween Fade(Graphic& graphic, float alpha, float seconds) {
    return Straight(graphic, &Graphic::Alpha, &Graphic::SetAlpha, alpha, seconds);
}

Tween Fill(Image& image, float to, float seconds) {
    // Only the goal is clamped; an ease that overshoots can still hand `SetFillAmount` values
    // outside the range.
    return Straight(image, &Image::FillAmount, &Image::SetFillAmount, Clamp01(to), seconds);
}

Tween Value(float from, float to, float seconds, std::function<void(float)> apply, Tracked* target) {
    // The start is given, so there is nothing to read when the tween begins. Each step function
    // gets its own copy of `apply`.
    return World::Current().Tweens().Add(target, seconds, [from, to, apply = std::move(apply)]() -> TweenState::Apply {
        return [=](float share) { apply(share == 1 ? to : Lerp(from, to, share)); };
    });
}

void Kill(const Tracked& target, bool complete) {
    World::Current().Tweens().Kill(target, complete);
}

}  // namespace tween
}  // namespace engine
