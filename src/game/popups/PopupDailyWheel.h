#pragma once

#include <array>

#include "game/battle/cooldown/CoolDownObserver.h"
#include "game/foundation/GUIBase.h"
#include "game/foundation/UpdateSystem.h"
#include "game/popups/WheelStates.h"

namespace game {

/// The lucky wheel: one free spin for gems whenever its timer has run out. The prize is saved together with the spin
/// and shows on the counter when the wheel stops, so nothing that cuts a spin short can lose it. A spin goes on while
/// the popup is hidden.
class PopupDailyWheel final : public GUIBase,
                              public IUpdateMono,
                              public ICoolDownObserver,
                              public ICoolDownTimeObserver {
public:
    static constexpr int AreaCount = 6;
    static constexpr const char* Wheel_Wait = "Wait";
    static constexpr const char* Wheel_Show = "Show";
    static constexpr const char* Wheel_Loop = "Loop";

    /// Ends a spin that is still running.
    void Show() override;
    void Hide() override;
    void DoSpin();
    void DoClose();

    void SetupPercent();
    /// Draws the winning area by its weight, and an angle within it.
    void SetTargetZ();
    void SetState(eWheelStateNow state);
    void ShowCloseButton(bool show);
    /// Shows the spin button or the time left, as the timer stands now.
    void ShowTimer();
    Vec2 SpinBtnPos() const;

    void UpdateDo() override;
    bool IsEnable() const override { return IsEnabled(); }
    bool IsActive() const override { return GetNode().IsActiveSelf(); }
    void OnCD(bool isCD, CoolDownType type) override;
    void OnCDTime(double second, CoolDownType type) override;

    void Describe(Fields& fields) override;

    /// Written by the states.
    eWheelStateNow StateNow = eWheelStateNow::Idle;
    Node* RectTransformWheel = nullptr;
    float TargetZ = 0;
    /// From 1.
    int RewardArea = 1;
    std::array<Image*, AreaCount> ImagesMask{};
    std::array<Label*, AreaCount> LabelsCount{};
    Button* ButtonSpin = nullptr;
    Node* ObjectImageCDTimeBack = nullptr;
    Label* LabelCDTime = nullptr;
    Button* ButtonX = nullptr;
    Animator* AnimatorWheel = nullptr;
    /// Where each area's chance ends, in thousandths of a percent.
    std::array<float, AreaCount> Percents{};

private:
    void OnCreate() override;
    void OnFirstFrame() override;
    void OnDestroy() override;
    Routine Enter();

    game::WheelStateContext WheelStateContext;
    RoutineHandle entrance_;
    /// Moves the lights and the pointer.
    Animator* rim_ = nullptr;
};

}  // namespace game
