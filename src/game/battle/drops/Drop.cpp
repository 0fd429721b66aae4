/*
 * Carries a drop from its monster to the pool: it springs out, bounces once, then drifts with the
 * landscape until it is collected. Each phase starts the next when its tween ends, while a
 * separate timer collects the drop if nothing else does.
 */
#include "game/battle/drops/Drop.h"

#include "engine/draw/SpriteRenderer.h"
#include "engine/input/BoxCollider.h"
#include "game/battle/GameSystem.h"
#include "game/battle/background/BackgroundSystem.h"
#include "game/battle/stage/StageManager.h"
#include "game/foundation/PoolSystem.h"

namespace game {

void Drop::Describe(Fields& fields) {
    fields.Link("SpriteRendererDrop", SpriteRendererDrop);
    fields.Link("SpriteRendererHighLight", SpriteRendererHighLight);
    fields.Link("DropCollider", DropCollider);
}

void Drop::SetData(const BigValue& amount, int order, Vec2 startPos) {
    constexpr float kSpringSeconds = 0.3f;
    constexpr float kStayPerOrder = 0.08f;

    Amount = amount;
    SpriteRendererDrop->SetSortingOrder(order);
    SpriteRendererHighLight->SetSortingOrder(order + 1);
    DropCollider->SetEnabled(false);

    Node& node = GetNode();
    node.SetLocalPosition(startPos);
    node.SetParent(&GameSystem::Instance().StageManager().BackgroundSystem->GetNode());
    node.SetLocalScale(1);

    // A greater depth means farther away: at 0.4 the drop lands higher, at -3.2 instead of -3.6,
    // shrinks to 0.7 instead of 0.9, and spreads only 0.8 times as far sideways.
    const float depth = Random::Range(0.f, 0.4f);
    const float side = Random::Range(-1.4f, 1.4f);
    tween::Scale(node, 0.9f - depth / 2, kSpringSeconds);
    tween::LocalJump(node, {side * (1 - depth / 2), depth - 3.6f}, 1.2f, 1, kSpringSeconds).OnComplete([this, depth] {
        Bounce(depth);
    });

    // Later orders wait longer, so drops are collected one after another; order 5 adds 0.4
    // seconds.
    CoroutineStay = After(SecondStay + kStayPerOrder * static_cast<float>(order), [this] { GetDrop(); });
}

void Drop::Bounce(float depth) {
    constexpr float kSeconds = 0.5f;
    Node& node = GetNode();
    tween::Scale(node, 0.8f - depth / 2, kSeconds);
    tween::LocalJump(node, {1.5f * node.LocalPosition().x, depth - 3.5f}, 0.25f, 1, kSeconds).OnComplete([this, depth] {
        Drift(depth);
    });
}

void Drop::Drift(float depth) {
    Node& node = GetNode();
    // Enabled only now, after the 0.8 seconds of spring and bounce.
    DropCollider->SetEnabled(true);
    tween::Scale(node, 1 - depth / 2, BackgroundSystem::kMoveSeconds);
    // Uses the landscape's own growth and duration, so the drop keeps pace with a move.
    tween::LocalMove(node, node.LocalPosition() * BackgroundSystem::kMoveGrowth, BackgroundSystem::kMoveSeconds)
        .OnComplete([&node] { node.SetParent(GameSystem::Instance().StageManager().MonsterGroup); });
}

void Drop::GetDrop() {
    Launch(PassOverInterface());
    // Stops the timer from collecting a drop that was already picked up.
    CoroutineStay.Stop();
    DropCollider->SetEnabled(false);
}

Routine Drop::PassOverInterface() {
    co_await Seconds(0.1f);
    SpriteRendererDrop->SetSortingLayer("UI");
    co_await Seconds(0.4f);
    // Restored after half a second in all, so a pooled drop does not keep the interface's layer.
    SpriteRendererDrop->SetSortingLayer("Monster");
}

void Drop::Recycle() {
    // The drift of one that was picked up early would otherwise pull it out of the pool again.
    tween::Kill(GetNode());
    PoolSystem::Instance().Recover(GetNode());
}

}  // namespace game
