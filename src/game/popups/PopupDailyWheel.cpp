/*
 * Runs the lucky wheel, from its entrance to the draw of a prize. DoSpin starts the cool-down,
 * draws the area and angle, credits the gems, and only then enters SpeedUp; from there UpdateDo
 * drives the wheel states. The draw relies on the running sums that SetupPercent builds in the
 * first frame. The entrance routine and the states take turns with the wheel, so the animator is
 * switched off once the entrance has ended.
 */
#include "game/popups/PopupDailyWheel.h"

#include <algorithm>

#include "engine/animation/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/battle/GameSystem.h"
#include "game/battle/cooldown/DailyWheelSystem.h"
#include "game/data/DailyWheelTable.h"
#include "game/foundation/ResourceStation.h"
#include "game/foundation/Usefull.h"
#include "game/popups/PopupKit.h"
#include "game/progress/PlayerDataSystem.h"
#include "game/progress/ValueSystem.h"
#include "game/tutorial/TutorialSystem.h"

namespace game {

REGISTER_COMPONENT(PopupDailyWheel);

void PopupDailyWheel::Describe(Fields& fields) {
    fields.Link("RectTransformWheel", RectTransformWheel);
    fields.Require("ImagesMask", ImagesMask);
    fields.Require("LabelsCount", LabelsCount);
    fields.Link("ButtonSpin", ButtonSpin);
    fields.Link("ObjectImageCDTimeBack", ObjectImageCDTimeBack);
    fields.Link("LabelCDTime", LabelCDTime);
    fields.Link("ButtonX", ButtonX);
    fields.Link("AnimatorWheel", AnimatorWheel);
    fields.Link("Rim", rim_);
}

void PopupDailyWheel::OnCreate() {
    GUIBase::OnCreate();
    // OnDestroy takes the popup off this list again.
    UpdateSystem::Instance().AddToList(*this);
    GameSystem::DailyWheelSystem().RegisterCD(*this);
    GameSystem::DailyWheelSystem().RegisterCDTime(*this);
    LabelCDTime->SetFont(PopupKit::DigitFont());
}

void PopupDailyWheel::OnFirstFrame() {
    SetupPercent();
    ButtonSpin->onClick.Add([this] { DoSpin(); });
    ButtonX->onClick.Add([this] { DoClose(); });
}

void PopupDailyWheel::OnDestroy() {
    UpdateSystem::Instance().RemoveFormList(*this);
}

void PopupDailyWheel::SetupPercent() {
    const DailyWheelTable& table = ResourceStation::LoadJson<DailyWheelTable>();
    float threshold = 0;
    for (int index = 0; index < AreaCount; ++index) {
        const std::string id = ToText(index + 1);
        // Each entry is a running sum, so the areas must be added in order. Chances of 25 and 10
        // percent give the thresholds 25000 and 35000.
        threshold += table.Percent(id) * 1000;
        Percents[index] = threshold;
        ImagesMask[index]->SetAlpha(0);
        LabelsCount[index]->SetFont(PopupKit::DigitFont());
        LabelsCount[index]->SetText(ToText(table.RewardCount(id)));
    }
}

void PopupDailyWheel::Show() {
    GUIBase::Show();
    // A spin was cut short. Its gems are already in the total, so the displayed count catches up
    // here before Idle replaces the running state.
    if (StateNow != eWheelStateNow::Idle) ValueSystem::Instance().SetGemFake(ValueSystem::Instance().TotalGem());
    SetState(eWheelStateNow::Idle);
    // Showing again during the entrance must not leave two routines working on one animator.
    entrance_.Stop();
    entrance_ = StartRoutine(Enter());
}

Routine PopupDailyWheel::Enter() {
    AnimatorWheel->SetEnabled(true);
    AnimatorWheel->Play(Wheel_Show);
    // Waits at least one frame before the first look at the clip name, then until the animator has
    // moved on from Show to Loop.
    do {
        co_await NextFrame();
    } while (AnimatorWheel->ClipName() != Wheel_Loop);
    AnimatorWheel->SetEnabled(false);
    ShowTimer();
}

void PopupDailyWheel::Hide() {
    // An entrance that still waits for the Loop clip would otherwise run on after Wait is played.
    // The animator is enabled again because a finished entrance has left it off.
    entrance_.Stop();
    AnimatorWheel->SetEnabled(true);
    AnimatorWheel->Play(Wheel_Wait);
    GUIBase::Hide();
}

void PopupDailyWheel::DoClose() {
    PopupKit::PlaySound(SoundName::ButtonNo);
    Hide();
}

void PopupDailyWheel::DoSpin() {
    // Refusing a spin before the timer ends or outside Idle also keeps the prize from being
    // credited twice.
    if (Usefull::Now() < PlayerDataSystem::Instance().GetWheelCDEndTime() || StateNow != eWheelStateNow::Idle) return;
    PopupKit::PlaySound(SoundName::ButtonYes);
    GameSystem::DailyWheelSystem().DoWheelSpin();
    SetTargetZ();
    // RewardArea must come from SetTargetZ above. Only the credit is made here; the displayed
    // count is not touched, so the prize is not given away before the wheel stops.
    ValueSystem::Instance().AddFreeGem(ResourceStation::LoadJson<DailyWheelTable>().RewardCount(ToText(RewardArea)));
    SetState(eWheelStateNow::SpeedUp);
    TutorialSystem::Instance().DoneStep("ClickWheel");
}

void PopupDailyWheel::SetTargetZ() {
    // The first threshold above the draw wins. With 25000 and 35000, a draw of 24999 gives area 1
    // and 25000 gives area 2.
    const auto draw = static_cast<float>(Random::Range(0, 100000));
    // The last area also takes whatever the chances lack of 100 percent.
    RewardArea = static_cast<int>(std::upper_bound(Percents.begin(), Percents.end() - 1, draw) - Percents.begin()) + 1;

    const DailyWheelData& area = ResourceStation::LoadJson<DailyWheelTable>().Data(ToText(RewardArea));
    if (RewardArea == 1) {
        // It lies on both sides of 0.
        const int after = Random::Range(0, area.AreaMax);
        // AreaMin is expected to be negative for this area: -30 makes the range start at 330.
        const int before = Random::Range(area.AreaMin + 360, 360);
        // An even toss picks the side, however wide each side is.
        TargetZ = static_cast<float>(Random::Value() > 0.5f ? after : before);
    } else {
        TargetZ = static_cast<float>(Random::Range(area.AreaMin, area.AreaMax));
    }
}

void PopupDailyWheel::SetState(eWheelStateNow state) {
    using enum eWheelStateNow;
    switch (state) {
        // Each change builds a new state object and hands it to the context, which owns it.
        case Idle: return WheelStateContext.SetState(std::make_unique<WheelStateIdle>(*this));
        case SpeedUp: return WheelStateContext.SetState(std::make_unique<WheelStateSpeedUp>(*this));
        case LoopToSelf: return WheelStateContext.SetState(std::make_unique<WheelStateLoopToSelf>(*this));
        case LoopToTarget: return WheelStateContext.SetState(std::make_unique<WheelStateLoopToTarget>(*this));
        case ToTarget: return WheelStateContext.SetState(std::make_unique<WheelStateToTarget>(*this));
        case Reward: return WheelStateContext.SetState(std::make_unique<WheelStateReward>(*this));
    }
}

void PopupDailyWheel::UpdateDo() {
    WheelStateContext.StateUpdate();
    // Comes after the state update, so the rim follows a change of state in the same call.
    rim_->Play(StateNow == eWheelStateNow::Idle ? "Rest" : "Spin");
}

void PopupDailyWheel::ShowCloseButton(bool show) {
    ButtonX->GetNode().SetActive(show);
}

void PopupDailyWheel::ShowTimer() {
    const DailyWheelSystem& timer = GameSystem::DailyWheelSystem();
    OnCD(timer.IsCD(), timer.Type());
}

void PopupDailyWheel::OnCD(bool isCD, CoolDownType) {
    ButtonSpin->GetNode().SetActive(!isCD);
    // During a spin on cool-down both the spin button and the time are hidden; the time needs Idle
    // as well.
    ObjectImageCDTimeBack->SetActive(isCD && StateNow == eWheelStateNow::Idle);
}

void PopupDailyWheel::OnCDTime(double second, CoolDownType) {
    // The cast drops the fraction, so 59.9 seconds show as 59.
    LabelCDTime->SetText(Usefull::TimeString(static_cast<int>(second)));
}

Vec2 PopupDailyWheel::SpinBtnPos() const {
    return ButtonSpin->GetNode().Position();
}

}  // namespace game
