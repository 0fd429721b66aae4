/*
 * Offers the coins earned while away, once through `close` or doubled through an advert. `Show`
 * stores the amount in `profit` and reveals the close button after a delay. `Collect` and
 * `CollectTwice` both switch that button off, clear the waiting earnings in `ValueSystem` and hide
 * the popup shortly after. The button's interactable flag therefore also records whether the offer
 * has been taken.
 */
#include "game/popups/PopupOffline.h"

#include "device/Device.h"
#include "engine/animation/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "game/battle/GameSystem.h"
#include "game/foundation/UIStation.h"
#include "game/foundation/Usefull.h"
#include "game/hud/CanvasMain.h"
#include "game/popups/PopupKit.h"
#include "game/progress/ValueSystem.h"
#include "game/services/AnalyticsSystem.h"

namespace game {

namespace {

constexpr float kSecondsBeforeCollect = 1.5f;
constexpr float kSecondsAfterCollect = 0.1f;

}  // namespace

REGISTER_COMPONENT(PopupOffline);

void PopupOffline::Describe(Fields& fields) {
    PanelPopup::Describe(fields);
    fields.Link("TextWelcome", TextWelcome);
    fields.Link("TextX2", TextX2);
    fields.Link("close", close);
    fields.Link("textMoney", textMoney);
    fields.Link("textMoneyX2", textMoneyX2);
    fields.Link("playAds", playAds);
    fields.Link("AnimatorOffline", AnimatorOffline);
    fields.Link("AnimatorPopup", AnimatorPopup);
}

void PopupOffline::OnFirstFrame() {
    close->onClick.Add([this] { Collect(); });
    playAds->onClick.Add([this] { AskForAdvert(); });
}

void PopupOffline::PopShow(const BigValue& offlineProfit) {
    UIStation::Canvas<PopupOffline>().Show(offlineProfit);
}

void PopupOffline::PopShow() {
    // Goes straight to the base class, so `profit`, the texts and the buttons' state stay as the
    // last full `Show` left them.
    UIStation::Canvas<PopupOffline>().GUIBase::Show();
}

void PopupOffline::Show(const BigValue& offlineProfit) {
    Show();
    TextWelcome->SetText(PopupKit::Text("Title_Offline"));
    TextWelcome->SetFont(PopupKit::SdfFont());
    for (Label* label : {TextX2, textMoney, textMoneyX2}) label->SetFont(PopupKit::DigitFont());
    RefreshValue(offlineProfit);

    // An earlier collection left the button disabled, and the popup object is reused.
    close->SetInteractable(true);
    close->GetNode().SetActive(false);
    // A timer left from an earlier showing would otherwise reveal the button too soon in this one.
    revealClose_.Stop();
    // Checks the flag instead of simply activating: if the advert's reward is taken 1 second in,
    // the button is no longer interactable, and the timer at 1.5 seconds leaves it hidden.
    revealClose_ = After(kSecondsBeforeCollect, [this] { close->GetNode().SetActive(close->IsInteractable()); });
    AnimatorOffline->Play("Loop");
    AnimatorPopup->Play("Loop");
}

void PopupOffline::RefreshValue(const BigValue& offlineProfit) {
    profit = offlineProfit;
    textMoney->SetText(Usefull::BigNumberString(profit));
    textMoneyX2->SetText(Usefull::BigNumberString(profit * 2));
}

void PopupOffline::Hide() {
    PanelPopup::Hide();
    UIStation::Instance().RemoveAction(eUI::Offline);
}

void PopupOffline::Collect() {
    // Comes first, so a second press during the short delay before hiding cannot collect again.
    close->SetInteractable(false);
    const Vec2 position = close->GetNode().Position();
    PopupKit::PlaySound(SoundName::OfflineNormal);
    PopupKit::FloatAmount(profit, position);
    ValueSystem::Instance().ResetOfflineMoney(0);
    GameSystem::Instance().CanvasMain().CreateCoins(position, 20, 100);
    HideAfter(Seconds(kSecondsAfterCollect));
}

void PopupOffline::AskForAdvert() {
    // Once either way of collecting has scheduled the hide, the advert button may still be
    // pressed, but must not start another payment.
    if (IsAboutToHide()) return;
    // Leaving the game during the advert brings new earnings; the offer stays the one that was accepted.
    const Action reward = [this, doubled = profit] { CollectTwice(doubled); };
    // In the editor the reward is given at once, without an advert.
    if (device::Device::Current().Settings().editor) {
        PopupKit::PlaySound(SoundName::ButtonYes);
        AnalyticsSystem::SendAnalytics(AnalyticsSystem::WatchAds_Offline);
        reward();
    } else {
        PopupKit::WatchAdvert(AnalyticsSystem::WatchAds_Offline, reward);
    }
}

// Despite its name, `doubled` holds the single amount. With earnings of 100, `AddMoney` receives
// 100 while the floating text shows 200.
void PopupOffline::CollectTwice(const BigValue& doubled) {
    AnalyticsSystem::SendAnalytics(AnalyticsSystem::FinishAds_Offline);
    PopupKit::PlaySound(SoundName::OfflineX2);
    close->SetInteractable(false);
    close->GetNode().SetActive(false);
    ValueSystem::Instance().AddMoney(doubled);

    CanvasMain& screen = GameSystem::Instance().CanvasMain();
    screen.OverrideCanvasMoney(true);
    // The lambda refers to the `CanvasMain` object itself, not to the local reference, so it may
    // run after this method has returned.
    After(kSecondsAfterCollect, [&screen] { screen.OverrideCanvasMoney(false); });
    HideAfter(Seconds(kSecondsAfterCollect));

    const Vec2 position = playAds->GetNode().Position();
    PopupKit::FloatAmount(doubled * 2, position);
    ValueSystem::Instance().ResetOfflineMoney(0);
    screen.CreateCoins(position, 40, 200);
}

}  // namespace game
