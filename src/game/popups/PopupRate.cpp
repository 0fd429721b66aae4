/*
 * Asks the player for a rating, reports the answer and opens the store page on a yes. `Decline`
 * and `Rate` both go through `ReportAnswer`, then close the popup, and `Hide` completes the
 * tutorial step whichever answer was given.
 */
#include "game/popups/PopupRate.h"

#include "device/Device.h"
#include "engine/animation/Animator.h"
#include "engine/ui/Button.h"
#include "game/data/WeaponTable.h"
#include "game/foundation/ResourceStation.h"
#include "game/foundation/UIStation.h"
#include "game/popups/PopupKit.h"
#include "game/progress/PlayerDataSystem.h"
#include "game/services/AnalyticsSystem.h"
#include "game/tutorial/TutorialSystem.h"

namespace game {

REGISTER_COMPONENT(PopupRate);

void PopupRate::Describe(Fields& fields) {
    PanelPopup::Describe(fields);
    fields.Link("AnimatorRateTitle", AnimatorRateTitle);
    fields.Link("close", close);
    fields.Link("rateUs", rateUs);
}

void PopupRate::OnFirstFrame() {
    close->onClick.Add([this] { Decline(); });
    rateUs->onClick.Add([this] { Rate(); });
}

void PopupRate::PopupShow() {
    UIStation::Canvas<PopupRate>().Show();
}

void PopupRate::Show() {
    // Set before the popup appears, so the title does not show the end of its last animation
    // during the quarter second before "Rate_Show".
    AnimatorRateTitle->Play("Rate_Wait");
    PanelPopup::Show();
    After(0.25f, [this] { AnimatorRateTitle->Play("Rate_Show"); });
}

void PopupRate::Hide() {
    PanelPopup::Hide();
    UIStation::Instance().RemoveAction(eUI::Rate);
    TutorialSystem::Instance().DoneStep("LastLevel");
}

void PopupRate::Decline() {
    // After `Rate` has scheduled the hide, a press on close must not report a second, opposite
    // answer.
    if (!IsAboutToHide()) ReportAnswer(false);
    DoClose();
}

void PopupRate::Rate() {
    if (IsAboutToHide()) return;
    PopupKit::PlaySound(SoundName::ButtonYes);
    ReportAnswer(true);
    device::Device& device = device::Device::Current();
    device.OpenUrl(device.Settings().storeAddress);
    HideAfter(Seconds(0.25f));
}

// Reports only when the player's highest weapon is at level 7, 9 or 12, each with its own event;
// at level 8, for instance, nothing is sent. The level is read when the answer is given, not when
// the popup opened.
void PopupRate::ReportAnswer(bool isRate) {
    switch (ResourceStation::LoadJson<WeaponTable>().Level(PlayerDataSystem::Instance().GetMaxWeapon())) {
        case 7: return AnalyticsSystem::SendAnalytics([isRate] { AnalyticsSystem::Rate1(isRate); });
        case 9: return AnalyticsSystem::SendAnalytics([isRate] { AnalyticsSystem::Rate2(isRate); });
        case 12: return AnalyticsSystem::SendAnalytics([isRate] { AnalyticsSystem::Rate3(isRate); });
        default: return;
    }
}

}  // namespace game
