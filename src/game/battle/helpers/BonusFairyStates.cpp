/*
 * Drives the fairy's two alternating states, each with a coroutine that ends by asking for the
 * other state. Idle parks her off screen and waits for a random time; Show flies her across and
 * back. Leaving a state stops its coroutine, so a tap can cut a flight short at any point.
 */
#include "game/battle/helpers/BonusFairyStates.h"

#include "engine/animation/Animator.h"
#include "game/foundation/UIStation.h"
#include "game/progress/PlayerDataSystem.h"
#include "game/services/Cheater.h"

namespace game {

IBonusFairyState::IBonusFairyState(game::BonusFairy& owner, eBonusFairyStateNow value) : BonusFairy(owner) {
    owner.StateNow = value;
}

void BonusFairyStateIdle::StateStart() {
    constexpr Vec2 kOutOfSight{10000, 0};
    BonusFairy.RectTransformBonusFairy->SetAnchoredPosition(kOutOfSight);
    TimerReadyShowCoroutine = Launch(TimerReadyShow());
}

Routine BonusFairyStateIdle::TimerReadyShow() {
    // A FairyTime of 30 gives a wait between 60 and 120 seconds. With 100 the longest is 50, and
    // the std::min below makes the wait exactly 50.
    const float longest = RandomRangeTimerMax - PlayerDataSystem::Instance().CharacterPropertyData().FairyTime;
    // A large bonus brings the longest wait below the shortest, and then it is the longest that holds.
    float seconds = std::min(Random::Range(RandomRangeTimerMin, longest), longest);
    if (Cheater::CanCheat()) seconds /= 10;
    co_await Seconds(seconds);
    while (UIStation::HaveAnyPopupOpen()) co_await NextFrame();
    // This replaces the state that the coroutine belongs to, so nothing that uses its members may
    // follow.
    BonusFairy.SetState(eBonusFairyStateNow::Show);
}

void BonusFairyStateShow::StateStart() {
    IsLeftStart = Random::Value() > 0.5f;
    BonusFairy.RectTransformBonusFairy->SetAnchoredPosition(PointAt(StartX));
    Face(IsLeftStart);
    RunShowCoroutine = Launch(RunShow());
}

void BonusFairyStateShow::StateEnd() {
    // Without this, a flight ended by a tap would keep moving her after the idle state has parked
    // her.
    tween::Kill(*BonusFairy.RectTransformBonusFairy);
    RunShowCoroutine.Stop();
}

Routine BonusFairyStateShow::RunShow() {
    constexpr float kArcHeight = 300;
    Node& node = *BonusFairy.RectTransformBonusFairy;
    // Coming from the left she starts at x = -1250 and flies to +CanvasMainOutlineX, then returns
    // to -1250. Both legs take 6 seconds, and PointAt draws a new height for each end.
    tween::LocalJump(node, PointAt(-BonusFairy.CanvasMainOutlineX), kArcHeight, 1, TweenTime).SetEase(Ease::Linear);
    co_await Seconds(TweenTime);

    tween::AnchoredMove(node, PointAt(StartX), TweenTime).SetEase(Ease::Linear);
    Face(!IsLeftStart);
    co_await Seconds(TweenTime);

    BonusFairy.SetState(eBonusFairyStateNow::Idle);
}

Vec2 BonusFairyStateShow::PointAt(float x) const {
    return {IsLeftStart ? -x : x, Random::Range(Random_Range_Y.x, Random_Range_Y.y)};
}

void BonusFairyStateShow::Face(bool right) {
    BonusFairy.AnimatorFairy->Play(right ? Animate_LeftToRight : Animate_RightToLeft);
}

}  // namespace game
