/*
 * Offers a random number of gems and pays them after an advert. Show draws the amount into
 * RewardGemCount, and Reward, run as the video's close callback, pays from that same field, so the
 * player gets the number that the label showed.
 */
#include "game/popups/PopupBonusGem.h"

#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "game/battle/GameSystem.h"
#include "game/foundation/UIStation.h"
#include "game/hud/CanvasMain.h"
#include "game/popups/PopupKit.h"
#include "game/progress/ValueSystem.h"
#include "game/services/AnalyticsSystem.h"

namespace game {

REGISTER_COMPONENT(PopupBonusGem);

void PopupBonusGem::Describe(Fields& fields) {
    NoticePopup::Describe(fields);
    fields.Link("ButtonGetAdsGem", ButtonGetAdsGem);
    fields.Link("Count", count_);
    fields.Link("Picture", gemPicture_);
}

void PopupBonusGem::OnCreate() {
    NoticePopup::OnCreate();
    count_->SetFont(PopupKit::DigitFont());
}

void PopupBonusGem::OnFirstFrame() {
    NoticePopup::OnFirstFrame();
    ButtonGetAdsGem->onClick.Add(
        [this] { PopupKit::WatchAdvert(AnalyticsSystem::WatchAds_BonusGem, [this] { Reward(); }); });
}

void PopupBonusGem::PopShow() {
    UIStation::Canvas<PopupBonusGem>().Show();
}

void PopupBonusGem::Show() {
    // The draw comes before the base Show, so the panel never opens with the amount of the last
    // offer.
    RewardGemCount = Random::Range(6, 11);
    count_->SetText(ToText(RewardGemCount));
    NoticePopup::Show();
}

void PopupBonusGem::Hide() {
    NoticePopup::Hide();
    UIStation::Instance().RemoveAction(eUI::BonusGem);
}

void PopupBonusGem::Reward() {
    AnalyticsSystem::SendAnalytics(AnalyticsSystem::FinishAds_BonusGem);
    PopupKit::PlaySound(SoundName::GetGem);
    ValueSystem::Instance().AddFreeGem(RewardGemCount);
    // This overload hangs the number under the main canvas, so it stays in view when Hide closes
    // the popup below.
    PopupKit::FloatAmount(RewardGemCount, gemPicture_->Position());
    GameSystem::Instance().CanvasMain().CreateGems(gemPicture_->Position(), RewardGemCount, 100);
    Hide();
}

}  // namespace game
