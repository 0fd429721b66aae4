/*
 * Turns taps and quick swipes over the target into manual hits. Both inputs end in SlashAttack,
 * which shares one countdown between them, and UpdateDo runs that countdown down each time it is
 * called. Reset has to be called for a new target, because the area keeps the last one's place and
 * size.
 */
#include "game/field/SlashController.h"

#include "engine/input/BoxCollider.h"
#include "engine/particles/Trail.h"
#include "game/battle/GameSystem.h"
#include "game/battle/stage/StageManager.h"
#include "game/foundation/PoolSystem.h"
#include "game/foundation/Usefull.h"

namespace game {
namespace {

/// The area's size in sizes of the target.
constexpr Vec2 kSlashReach{4, 1.4f};
/// The pixels that a swipe must cover from one drag event to the next.
constexpr float kSwipeStep = 10;

}  // namespace

REGISTER_COMPONENT(SlashController);

void SlashController::Describe(Fields& fields) {
    fields.Link("BoxCollider", BoxCollider);
    fields.Require("DefaultLine", DefaultLine);
}

void SlashController::OnFirstFrame() {
    GetNode().SetLayer(Usefull::Layer_BattleField);
    UpdateSystem::Instance().AddToList(*this);
}

// A target of 100 by 200 gets an area of 400 by 280.
void SlashController::Reset() {
    const StageManager& stage = GameSystem::Instance().StageManager();
    GetNode().SetLocalPosition(stage.MonsterLocalPosition());
    BoxCollider->SetSize(stage.MonsterSize() * kSlashReach);
}

void SlashController::SlashAttack() {
    GameSystem& game = GameSystem::Instance();
    // A refused hit leaves the countdown as it was, so tapping too early does not lengthen the
    // wait.
    if (DelaySeconds > 0 || !game.StageManager().CanAttack()) return;
    DelaySeconds = AttackDelay;
    const eEffect effect = Random::Value() > 0.5f ? eEffect::ManualSlash1 : eEffect::ManualSlash2;
    game.StageManager().WeaponAttack({.damage = game.ManualDamage(), .effect = effect});
}

// The trail is taken from the pool once, and later calls return the same node.
Node& SlashController::Slash() {
    if (!slash) {
        SlashTrailRenderer = PoolSystem::Instance().Get<Trail>(eBundle::game, "Slash", &GetNode());
        SlashTrailRenderer->SetColor(Color::Clear());
        SlashTrailRenderer->SetSprite(DefaultLine);
        slash = &SlashTrailRenderer->GetNode();
    }
    return *slash;
}

void SlashController::OnPointerClick(PointerEvent&) {
    SlashAttack();
}

void SlashController::OnDrag(PointerEvent& event) {
    // Each axis is tested alone: a step of (12, 0) strikes, while (8, 8) does not.
    if (event.delta.x > kSwipeStep || event.delta.y > kSwipeStep) SlashAttack();
}

void SlashController::UpdateDo() {
    if (DelaySeconds > 0) DelaySeconds -= DeltaTime();
}

}  // namespace game
