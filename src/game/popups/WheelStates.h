/*
 * Declares the states of a daily wheel spin, each an object that takes its target from the popup
 * when it is built. The base constructor records the state in the popup and copies the target
 * angle and reward area, so both must be set before a state is created. Speed is not handed from
 * state to state: each moving state has its own, and the values have to agree where one follows
 * another.
 */
#pragma once

#include "game/foundation/Prelude.h"
#include "game/foundation/StateContext.h"

namespace game {

class PopupDailyWheel;

/// A spin goes through these in order and returns to `Idle`. The wheel turns by lowering its angle, and speeds are in
/// degrees a frame, so every spin ends exactly on its target.
enum class eWheelStateNow { Idle, SpeedUp, LoopToSelf, LoopToTarget, ToTarget, Reward };

class IWheelState {
public:
    virtual ~IWheelState() = default;
    virtual void StateStart() = 0;
    virtual void StateUpdate() {}
    virtual void StateEnd() {}

protected:
    /// Writes `value` into the popup.
    IWheelState(game::PopupDailyWheel& popup, eWheelStateNow value);
    // Lowers the wheel's angle by `degrees` and wraps the result.
    void Turn(float degrees);

    // Hides the class of the same name inside the states, which is why the type is written with
    // `game::` here.
    game::PopupDailyWheel& PopupDailyWheel;
    Node& RectTransformWheel;
    float TargetZ;
    int RewardArea;
};

using WheelStateContext = StateContext<IWheelState>;

class WheelStateIdle final : public IWheelState {
public:
    explicit WheelStateIdle(game::PopupDailyWheel& popup) : IWheelState(popup, eWheelStateNow::Idle) {}
    void StateStart() override;
};

class WheelStateSpeedUp final : public IWheelState {
public:
    // Must equal `WheelStateLoop::Speed`, or the wheel jumps in speed at the handover. From rest
    // it is reached after 20 updates.
    static constexpr float MaxSpeed = 10;
    static constexpr float DeltaTime = 0.02f;

    explicit WheelStateSpeedUp(game::PopupDailyWheel& popup) : IWheelState(popup, eWheelStateNow::SpeedUp) {}
    void StateStart() override;
    void StateUpdate() override;

private:
    float Speed = 0;
};

/// Turns at full speed until the angle falls into a window that is one step wide.
class WheelStateLoop : public IWheelState {
public:
    // Also sets the width of the window, 5 degrees to each side, so that a step of 10 can't leap
    // over it.
    static constexpr float Speed = 10;
    // Counts updates that end inside the window, not full turns; at 1, the first hit ends the
    // loop.
    static constexpr int LoopTimesMax = 1;

    void StateUpdate() override;

protected:
    WheelStateLoop(game::PopupDailyWheel& popup, eWheelStateNow value, eWheelStateNow next)
        : IWheelState(popup, value), next_(next) {}
    void AimAt(float angle, const char* logName);

private:
    float CheckTarget = 0;
    float MinCheck = 0;
    float MaxCheck = 0;
    float NowAngle = 0;
    int LoopTimes = 0;
    eWheelStateNow next_;
};

// Aims 95 degrees below the angle at which it starts. From 40 that is -55, a window of 300 to 310.
class WheelStateLoopToSelf final : public WheelStateLoop {
public:
    explicit WheelStateLoopToSelf(game::PopupDailyWheel& popup)
        : WheelStateLoop(popup, eWheelStateNow::LoopToSelf, eWheelStateNow::LoopToTarget) {}
    void StateStart() override;
};

class WheelStateLoopToTarget final : public WheelStateLoop {
public:
    explicit WheelStateLoopToTarget(game::PopupDailyWheel& popup)
        : WheelStateLoop(popup, eWheelStateNow::LoopToTarget, eWheelStateNow::ToTarget) {}
    void StateStart() override;
};

class WheelStateToTarget final : public IWheelState {
public:
    static constexpr float MinSpeed = 0;
    static constexpr float DeltaTime = 0.02f;

    explicit WheelStateToTarget(game::PopupDailyWheel& popup) : IWheelState(popup, eWheelStateNow::ToTarget) {}
    void StateStart() override;
    void StateUpdate() override;

private:
    // Begins at the loop's full speed, and the first update already lowers it to 9.5 before
    // turning.
    float Speed = WheelStateLoop::Speed;
};

class WheelStateReward final : public IWheelState {
public:
    explicit WheelStateReward(game::PopupDailyWheel& popup) : IWheelState(popup, eWheelStateNow::Reward) {}
    void StateStart() override;
    // Stops the pending routine, so leaving this state early opens no reward popup.
    void StateEnd() override { RunRewardCoroutine.Stop(); }

private:
    RoutineHandle RunRewardCoroutine;
    int RewardCount = 0;
};

}  // namespace game
