/*
 * Adds a second animation, on a child node, to the flight of ExplodeAndMove. The base moves the
 * whole flyer and runs the actions; here only the star grows, melts and is switched off.
 */
#include "game/hud/Exp.h"

namespace game {

namespace {

constexpr float kStarStartScale = 0.5f;
constexpr float kStarMeltedShare = 0.25f;
constexpr float kStarMeltSeconds = 0.2f;

}  // namespace

REGISTER_COMPONENT(Exp);

void Exp::Describe(Fields& fields) {
    ExplodeAndMove::Describe(fields);
    fields.Link("transformChild", transformChild);
}

float Exp::SetData(Vec2 startPos, Vec2 fixedPos, float radius, bool isHollow, int order, std::vector<Action> actions) {
    const float delay = ExplodeAndMove::SetData(startPos, fixedPos, radius, isHollow, order, std::move(actions));
    const float size = order != 0 ? 1 : Random::Range(0.5f, 1.f);
    Node& star = *transformChild;
    star.SetLocalScale(kStarStartScale);
    star.SetActive(true);
    tween::Scale(star, size, kBurstSeconds).OnComplete([&star, size, delay] {
        // The delay is the base's own, so the star melts just as the flight begins.
        tween::Scale(star, size * kStarMeltedShare, kStarMeltSeconds).SetDelay(delay).OnComplete([&star] {
            // The pooled flyer's next SetData switches it on again.
            star.SetActive(false);
        });
    });
    return delay;
}

}  // namespace game
