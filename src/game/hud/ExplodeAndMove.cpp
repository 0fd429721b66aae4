/*
 * Carries a flyer through a chain of tweens, each started when the one before completes: SetData
 * bursts it outwards, Fly bends it to the parent's origin, and Land runs the actions and returns
 * it to the pool. The first of a burst lands after 0.45 + 0.1 + 0.7 = 1.25 seconds.
 */
#include "game/hud/ExplodeAndMove.h"

#include "engine/ui/Canvas.h"
#include "game/data/AnimationCurveScriptableObject.h"
#include "game/foundation/PoolSystem.h"
#include "game/foundation/Usefull.h"

namespace game {

namespace {

constexpr int kFlyerOrderOverPopups = 9;
constexpr float kFirstFlyerDelay = 0.1f;
constexpr float kDelayPerFlyer = 0.01f;
constexpr float kFlightScale = 0.5f;
constexpr float kFlightSeconds = 0.7f;
constexpr float kLandedSeconds = 0.5f;
constexpr float kVanishSeconds = 0.5f;

}  // namespace

REGISTER_COMPONENT(ExplodeAndMove);

void ExplodeAndMove::Describe(Fields& fields) {
    fields.Link("Canvas", Canvas);
}

float ExplodeAndMove::SetData(Vec2 startPos, Vec2 fixedPos, float radius, bool isHollow, int order,
                              std::vector<Action> actions) {
    Canvas->SetSortingLayer("Popup");
    Canvas->SetSortingOrder(kFlyerOrderOverPopups);

    Node& node = GetNode();
    node.SetPosition(startPos);
    node.SetLocalScale(0);
    const float reach = isHollow ? radius : Random::Range(0.f, radius);
    // The local position is read after the world position is set, which turns the start into the
    // parent's units.
    const Vec2 target = node.LocalPosition() + Vec2::FromAngle(Random::Range(0.f, 360.f)) * reach + fixedPos;
    // Order 0 hangs for 0.1 seconds and order 5 for 0.15, so a burst leaves as a stream.
    const float delay = static_cast<float>(order) * kDelayPerFlyer + kFirstFlyerDelay;

    const float size = order != 0 ? 1 : Random::Range(0.75f, 1.f);
    tween::Scale(node, size, kBurstSeconds).SetEase(AnimationCurveScriptableObject::Get().PopupScale);
    tween::LocalMove(node, target, kBurstSeconds).OnComplete([this, delay, actions = std::move(actions)] {
        Fly(delay, actions);
    });
    return delay;
}

void ExplodeAndMove::Fly(float delay, const std::vector<Action>& actions) {
    Node& node = GetNode();
    tween::Scale(node, kFlightScale, kBurstSeconds).SetDelay(delay).OnComplete([this] {
        Canvas->SetOverrideSorting(false);
    });
    // The curve starts where the burst ended, so it can only be built now.
    tween::LocalPath(node, Usefull::BezierCurve(node.LocalPosition(), {}, /*isUI=*/true), kFlightSeconds)
        .SetDelay(delay)
        .OnComplete([this, actions] { Land(actions); });
}

void ExplodeAndMove::Land(const std::vector<Action>& actions) {
    for (const Action& action : actions) {
        if (action) action();
    }
    // The flyer rests half a second and shrinks for another half; after Recover the node belongs
    // to the pool.
    tween::Scale(GetNode(), 0.f, kVanishSeconds).SetDelay(kLandedSeconds).OnComplete([this] {
        PoolSystem::Instance().Recover(GetNode());
    });
}

}  // namespace game
