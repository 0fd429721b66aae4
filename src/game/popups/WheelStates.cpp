/*
 * Drives one spin of the daily wheel, from speeding up to handing out the prize popup. Each state
 * does its set-up in `StateStart`, moves the wheel in `StateUpdate` and names its successor
 * through `SetState`, after which it touches nothing of its own. The two loop states share one
 * update and differ in the angle they aim at. The last state opens the reward popup and puts the
 * wheel back to idle.
 */
#include "game/popups/WheelStates.h"

#include <cmath>

#include "game/data/DailyWheelTable.h"
#include "game/foundation/ResourceStation.h"
#include "game/foundation/UIStation.h"
#include "game/popups/PopupDailyWheel.h"
#include "game/popups/PopupKit.h"
#include "game/popups/PopupWheelReward.h"
#include "game/progress/ValueSystem.h"

namespace game {

namespace {

// Tied to the braking angle below: slowing from 10 by 0.5 a frame turns 9.5 + 9 + ... + 0.5 = 95
// degrees. Changing this or the full speed means working that angle out again.
constexpr float kWheelAcceleration = 0.5f;
/// How far the wheel turns while it slows from full speed to a stop.
constexpr float kWheelBrakingAngle = 95;

// Corrects by one turn at most, so the input must lie between -360 and 720. Both 0 and 360 are
// left as they are.
float WrapWheelAngle(float angle) {
    if (angle < 0) return angle + 360;
    return angle > 360 ? angle - 360 : angle;
}

}  // namespace

IWheelState::IWheelState(game::PopupDailyWheel& popup, eWheelStateNow value)
    : PopupDailyWheel(popup),
      RectTransformWheel(*popup.RectTransformWheel),
      TargetZ(popup.TargetZ),
      RewardArea(popup.RewardArea) {
    popup.StateNow = value;
}

void IWheelState::Turn(float degrees) {
    RectTransformWheel.SetLocalRotation(WrapWheelAngle(RectTransformWheel.LocalRotation() - degrees));
}

void WheelStateIdle::StateStart() {
    PopupDailyWheel.ShowTimer();
    PopupDailyWheel.ShowCloseButton(true);
}

void WheelStateSpeedUp::StateStart() {
    Log::Error("TargetZ:{0}", TargetZ);
    PopupKit::PlaySound(SoundName::WheelStart);
    PopupDailyWheel.ShowTimer();
    PopupDailyWheel.ShowCloseButton(false);
}

void WheelStateSpeedUp::StateUpdate() {
    Speed += kWheelAcceleration;
    Turn(Speed);
    if (Speed >= MaxSpeed) PopupDailyWheel.SetState(eWheelStateNow::LoopToSelf);
}

void WheelStateLoop::AimAt(float angle, const char* logName) {
    Log::Info("Loop Start Z:{0}", RectTransformWheel.LocalRotation());
    CheckTarget = angle;
    MinCheck = WrapWheelAngle(CheckTarget - Speed / 2);
    MaxCheck = WrapWheelAngle(CheckTarget + Speed / 2);
    Log::Info("{0}:{1} {2}", logName, MinCheck, MaxCheck);
}

void WheelStateLoop::StateUpdate() {
    Turn(Speed);
    NowAngle = std::nearbyint(RectTransformWheel.LocalRotation());
    const bool isPastMin = NowAngle >= MinCheck;
    const bool isBeforeMax = NowAngle <= MaxCheck;
    // A window across zero has its minimum above its maximum, and then either test is enough.
    // Aiming at 2 gives 357 to 7, which takes in both 358 and 5.
    if (MinCheck < MaxCheck ? isPastMin && isBeforeMax : isPastMin || isBeforeMax) ++LoopTimes;
    if (LoopTimes >= LoopTimesMax) PopupDailyWheel.SetState(next_);
}

void WheelStateLoopToSelf::StateStart() {
    AimAt(RectTransformWheel.LocalRotation() - kWheelBrakingAngle, "LoopToSelf");
}

void WheelStateLoopToTarget::StateStart() {
    // Braking starts 95 degrees above the target, since the angle falls while the wheel turns. A
    // target of 300 aims at 395, giving a window of 30 to 40.
    AimAt(TargetZ + kWheelBrakingAngle, "LoopToTarget");
}

void WheelStateToTarget::StateStart() {
    // The loop may stop a few degrees off its aim, so the wheel is set to the exact angle from
    // which braking ends on `TargetZ`.
    RectTransformWheel.SetLocalRotation(WrapWheelAngle(TargetZ + kWheelBrakingAngle));
    Log::Info("Fix Angle:{0}", RectTransformWheel.LocalRotation());
}

void WheelStateToTarget::StateUpdate() {
    Speed -= kWheelAcceleration;
    Turn(Speed);
    if (Speed <= MinSpeed) PopupDailyWheel.SetState(eWheelStateNow::Reward);
}

void WheelStateReward::StateStart() {
    RectTransformWheel.SetLocalRotation(std::nearbyint(RectTransformWheel.LocalRotation()));
    Log::Error("End Angle:{0}", RectTransformWheel.LocalRotation());
    RewardCount = ResourceStation::LoadJson<DailyWheelTable>().RewardCount(ToText(RewardArea));
    ValueSystem::Instance().SetGemFake(ValueSystem::Instance().TotalGem());
    // Captures the popup and the count rather than this state, so the routine doesn't depend on
    // the state's members when it switches to `Idle`.
    RunRewardCoroutine = OnNextFrame([&wheel = PopupDailyWheel, count = RewardCount] {
        UIStation::Canvas<PopupWheelReward>().Show(count);
        wheel.SetState(eWheelStateNow::Idle);
    });
}

}  // namespace game
