/*
 * Presents the gems won on the daily wheel and lets the player double them by watching an advert.
 * `Show(int)` stores the amount that both buttons work with later. Closing only plays the effects,
 * while a finished advert grants the amount, plays the effects for the double and reports to
 * analytics. Both ways end in `Hide`, which takes the wheel popup down too.
 */
#include "game/popups/PopupWheelReward.h"

#include "engine/particles/ParticleEffect.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "game/foundation/UIStation.h"
#include "game/popups/PopupDailyWheel.h"
#include "game/popups/PopupKit.h"
#include "game/services/AnalyticsSystem.h"

namespace game {

REGISTER_COMPONENT(PopupWheelReward);

void PopupWheelReward::Describe(Fields& fields) {
    fields.Link("PopupGroup", PopupGroup);
    fields.Link("LabelX2", LabelX2);
    fields.Link("LabelCount", LabelCount);
    fields.Link("LabelNumberX2", LabelNumberX2);
    fields.Link("ButtonAds", ButtonAds);
    fields.Link("ButtonX", ButtonX);
    fields.Link("Confetti", confetti_);
}

void PopupWheelReward::OnFirstFrame() {
    ButtonAds->onClick.Add([this] { DoAdsReward(); });
    ButtonX->onClick.Add([this] { DoClose(); });
    for (Label* label : {LabelX2, LabelCount, LabelNumberX2}) label->SetFont(PopupKit::DigitFont());
}

void PopupWheelReward::Show(int rewardCount) {
    Show();
    ShowPopupScale(*PopupGroup);
    SetRewardCount(rewardCount);
    PopupKit::PlaySound(SoundName::WheelStop);
    confetti_->Play();
}

// The stored count stays the single prize, and doubling happens only for display: 50 is kept as 50
// and shown as 50 and 100.
void PopupWheelReward::SetRewardCount(int rewardCount) {
    reward_count = rewardCount;
    LabelCount->SetText(ToText(rewardCount));
    LabelNumberX2->SetText(ToText(rewardCount * 2));
}

void PopupWheelReward::Hide() {
    GUIBase::Hide();
    if (UIStation::IsOpen(eUI::DailyWheel)) UIStation::Canvas<PopupDailyWheel>().Hide();
}

void PopupWheelReward::DoClose() {
    Celebrate(reward_count, ButtonAds->GetNode().Position());
    Hide();
}

void PopupWheelReward::DoAdsReward() {
    PopupKit::WatchAdvert(AnalyticsSystem::WatchAds_WheelDouble, [this] { AdsDoubleReward(); });
}

// Grants one more prize, not two, as the first was paid before this popup opened. With a prize of
// 50 it adds 50 and floats 100, the total the player has won.
void PopupWheelReward::AdsDoubleReward() {
    PopupKit::GrantGems(reward_count);
    Celebrate(reward_count * 2, GetNode().Position());
    AnalyticsSystem::SendAnalytics(AnalyticsSystem::FinishAds_WheelDouble);
    Hide();
}

// Purely for show; no balance changes here.
void PopupWheelReward::Celebrate(int amount, Vec2 position) {
    PopupKit::PlaySound(SoundName::GetGem);
    PopupKit::BurstGems(position);
    PopupKit::FloatAmount(amount, position);
}

}  // namespace game
