// The fairy either waits out of sight or flies across the screen and back.
#pragma once

#include <string_view>

#include "game/battle/helpers/BonusFairy.h"

namespace game {

class BonusFairyStateIdle final : public IBonusFairyState {
public:
    static constexpr float RandomRangeTimerMin = 60;
    static constexpr float RandomRangeTimerMax = 150;

    explicit BonusFairyStateIdle(game::BonusFairy& owner) : IBonusFairyState(owner, eBonusFairyStateNow::Idle) {}

    void StateStart() override;
    void StateEnd() override { TimerReadyShowCoroutine.Stop(); }

private:
    Routine TimerReadyShow();

    RoutineHandle TimerReadyShowCoroutine;
};

class BonusFairyStateShow final : public IBonusFairyState {
public:
    static constexpr float StartX = 1250;
    static constexpr float TweenTime = 6;
    static constexpr Vec2 Random_Range_Y{-500, 400};
    static constexpr std::string_view Animate_RightToLeft = "BonusFairy";
    static constexpr std::string_view Animate_LeftToRight = "BonusFairy_Right";

    explicit BonusFairyStateShow(game::BonusFairy& owner) : IBonusFairyState(owner, eBonusFairyStateNow::Show) {}

    void StateStart() override;
    void StateEnd() override;

private:
    Routine RunShow();
    /// A point at a random height; positive `x` is towards the side that she came from.
    Vec2 PointAt(float x) const;
    void Face(bool right);

    bool IsLeftStart = false;
    RoutineHandle RunShowCoroutine;
};

}  // namespace game
