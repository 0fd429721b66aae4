/*
 * Handles taps on the four buttons, reveals them as the game unlocks them, and switches their red
 * dots. A tap on the shop, album or gem shop plays a sound, queues the popup with `UIStation` and
 * clears that button's dot. Dots are looked up in `tips`, which the first frame fills, while the
 * reveal methods hide a dot and let a delayed routine ask for it again. During the tutorial the
 * gem shop's button is lent to another parent and returns on the next tap.
 */
#include "game/hud/PopupButtons.h"

#include "engine/animation/Animator.h"
#include "engine/particles/ParticleEffect.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "game/battle/GameSystem.h"
#include "game/battle/cooldown/SpeedUpSystem.h"
#include "game/foundation/AnimationEventListener.h"
#include "game/foundation/MusicSystem.h"
#include "game/foundation/PoolSystem.h"
#include "game/foundation/UIStation.h"
#include "game/popups/PopupAlbum.h"
#include "game/popups/PopupShop.h"
#include "game/popups/gacha/PopupIAP.h"
#include "game/progress/PlayerDataSystem.h"
#include "game/tutorial/TutorialSystem.h"
#include "game/tutorial/TutorialTheater.h"

namespace game {

namespace {

constexpr int kWeaponsTab = 0;
constexpr float kSecondsBeforeTips = 1;

// The dot is a sibling of the button, so the template needs a node named "Tip" under the same
// parent.
Node* TipBeside(const Button& button) {
    return button.GetNode().Parent()->Find("Tip");
}

}  // namespace

REGISTER_COMPONENT(PopupButtons);

void PopupButtons::Describe(Fields& fields) {
    fields.Link("speedUp", speedUp);
    fields.Link("cdTime", cdTime);
    fields.Link("AnimatorSpeedUp", AnimatorSpeedUp);
    fields.Link("AnimatorRichBox", AnimatorRichBox);
    fields.Link("album", album);
    fields.Link("shop", shop);
    fields.Link("richBox", richBox);
    fields.Link("speedObj", speedObj);
    fields.Link("bookObj", bookObj);
    fields.Link("shopObj", shopObj);
    fields.Link("boxObj", boxObj);
}

void PopupButtons::OnFirstFrame() {
    speedUp->onClick.Add([] {
        MusicSystem::Instance().PlaySound(SoundName::ButtonYes, /*isUI=*/true);
        GameSystem::SpeedUpSystem().SpeedUp();
    });
    shop->onClick.Add([this] { Open(eUI::Shop, [] { PopupShop::PopShow(); }); });
    album->onClick.Add([this] {
        Open(eUI::Album, [] { PopupAlbum::PopShow(kWeaponsTab); });
        DelayShopTip = false;
    });
    richBox->onClick.Add([this] { Open(eUI::IAP, [] { PopupIAP::PopShow(); }); });

    // The map is filled before registering, because `ShowTip` drops a request for any popup that
    // it cannot find here.
    tips = {{eUI::Shop, TipBeside(*shop)}, {eUI::Album, TipBeside(*album)}, {eUI::IAP, TipBeside(*richBox)}};
    GameSystem::Instance().RegisterTip(*this);
    PlayerDataSystem::Instance().RegisterTip(*this);
}

void PopupButtons::Open(eUI ui, Action show) {
    MusicSystem::Instance().PlaySound(SoundName::ButtonYes, /*isUI=*/true);
    UIStation::Instance().AddToLine(ui, std::move(show));
    ShowTip(ui, false);
}

void PopupButtons::ShowTip(eUI ui, bool show) {
    if (const auto tip = tips.find(ui); tip != tips.end()) tip->second->SetActive(show);
}

// Every reveal launches this same check, so it covers all three dots and not just the revealed
// button's. A popup that opened during the wait is skipped, since its dot was cleared by the tap.
Routine PopupButtons::CheckTipsLater() {
    co_await Seconds(kSecondsBeforeTips);
    if (!UIStation::IsOpen(eUI::Album)) PlayerDataSystem::Instance().CheckHaveState();
    if (!UIStation::IsOpen(eUI::IAP)) GameSystem::Instance().CheckIAPTip();
    if (!UIStation::IsOpen(eUI::Shop) && DelayShopTip) ShowTip(eUI::Shop, true);
}

void PopupButtons::Show2XAndBookBtns() {
    speedObj->SetActive(true);
    bookObj->SetActive(true);
    // The particle is taken from the pool once and kept, so revealing the buttons again does not
    // stack a second one.
    if (!particleSpeedUp) {
        particleSpeedUp =
            PoolSystem::Instance().Get<ParticleEffect>(eBundle::particle, "Particle2X", &speedUp->GetNode());
    }
    ShowTip(eUI::Album, false);
    Launch(CheckTipsLater());
}

void PopupButtons::ShowRichBoxBtn() {
    boxObj->SetActive(true);
    ShowTip(eUI::IAP, false);
    Launch(CheckTipsLater());
}

void PopupButtons::ShowShop() {
    shopObj->SetActive(true);
    // Without a dot there is nothing to bring back. Otherwise the flag remembers it for
    // `CheckTipsLater`, which turns it on again directly.
    if (!TipBeside(*shop)->IsActiveSelf()) return;
    ShowTip(eUI::Shop, false);
    DelayShopTip = true;
    Launch(CheckTipsLater());
}

void PopupButtons::SwitchSpeedParticle(bool isCD) {
    // A start still waiting for its frame is cancelled first; otherwise a quick on and off would
    // leave the particle playing.
    speedParticleStart_.Stop();
    if (isCD) {
        speedParticleStart_ = StartRoutine(PlaySpeedParticle());
    } else if (particleSpeedUp) {
        particleSpeedUp->Stop();
    }
}

Routine PopupButtons::PlaySpeedParticle() {
    // At start-up the timer speaks before the button is revealed and has its particle.
    co_await NextFrame();
    if (particleSpeedUp) particleSpeedUp->Play();
}

void PopupButtons::WaitRichBoxIdle() {
    boxObj->SetParent(TutorialSystem::Instance().Theater().PopupsParent);
    AnimationEventListener::Add(*boxObj, "IAP_Idle", 0, [] { TutorialSystem::Instance().DoneStep("ButtonIdle"); });
    // Zero means that no listener is attached, so repeated calls add just one and a tap reports
    // the step once.
    if (comeBackListener_ == 0) comeBackListener_ = richBox->onClick.Add([this] { ComeBack(); });
}

void PopupButtons::ComeBack() {
    // The id is reset along with the removal, so a later `WaitRichBoxIdle` can attach its listener
    // again.
    richBox->onClick.Remove(std::exchange(comeBackListener_, 0));
    boxObj->SetParent(&GetNode());
    TutorialSystem::Instance().DoneStep("PopupIAP");
}

}  // namespace game
