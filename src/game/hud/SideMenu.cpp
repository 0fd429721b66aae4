/*
 * Slides the drawer in and out and opens popups or the share flow from its buttons. `dirctor` and
 * the arrow's interactable flag together encode four states: closed, opening, open and closing.
 * `Slide` locks the arrow, and `complete` flips the direction and unlocks it. Each button ends in
 * `PullBack`, as does the stay timer, and the dots are recomputed from the player's unclaimed
 * achievements.
 */
#include "game/hud/SideMenu.h"

#include "engine/animation/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/battle/GameSystem.h"
#include "game/foundation/MusicSystem.h"
#include "game/foundation/UIStation.h"
#include "game/popups/AchievementSystem.h"
#include "game/popups/PopupAchievement.h"
#include "game/popups/PopupDaily.h"
#include "game/popups/PopupOption.h"
#include "game/progress/PlayerDataSystem.h"
#include "game/services/ShareControl.h"
#include "game/tutorial/TutorialSystem.h"

namespace game {

namespace {

constexpr float kMenuSlideSeconds = 0.2f;

}  // namespace

REGISTER_COMPONENT(SideMenu);

void SideMenu::Describe(Fields& fields) {
    fields.Link("menu", menu);
    fields.Link("arrow", arrow);
    fields.Link("ImageArrow", ImageArrow);
    fields.Require("arrows", arrows);
    fields.Link("achievement", achievement);
    fields.Link("daily", daily);
    fields.Link("option", option);
    fields.Link("printscreen", printscreen);
    fields.Link("background", background);
    fields.Link("TipMenu", TipMenu);
    fields.Link("TipAchievement", TipAchievement);
}

void SideMenu::OnCreated() {
    GameSystem::AchievementSystem().RegisterAchievement(*this);
}

void SideMenu::OnFirstFrame() {
    arrow->onClick.Add([this] { Slide(dirctor); });
    achievement->onClick.Add([this] { Open(eUI::Achievement, [] { PopupAchievement::PopShow(); }); });
    daily->onClick.Add([this] { Open(eUI::Daily, [] { PopupDaily::PopupShow(); }); });
    option->onClick.Add([this] { Open(eUI::Option, [] { PopupOption::PopShow(); }); });
    // The button stays disabled from the tap until the share flow reports back, so one tap cannot
    // start two shares.
    printscreen->onClick.Add([this] {
        printscreen->SetEnabled(false);
        Launch(DelayPrintScreen());
    });
    RefreshTips();
}

void SideMenu::Show() {
    menu->SetActive(true);
    background->Play("Show");
}

void SideMenu::ShowAchieveBtn() {
    achievement->GetNode().SetActive(true);
    ShowMenuTips();
}

void SideMenu::ShowDailyBtn() {
    daily->GetNode().SetActive(true);
}

void SideMenu::Slide(int dir) {
    // The arrow is locked before the tips are refreshed, because `ShowMenuTips` reads that flag to
    // tell a moving drawer from a resting one.
    arrow->SetInteractable(false);
    ShowMenuTips();
    // The goal is relative: +245 to open, -245 to close. Starting from a half-way position would
    // shift the drawer for good, so a slide has to finish before the next begins.
    const float to = menu->AnchoredPosition().x + MOVE_X * static_cast<float>(dir);
    tween::AnchoredMoveX(*menu, to, kMenuSlideSeconds).OnComplete([this] { complete(); });
    MenuStayCoroutine.Stop();
    // The stay is counted from the start of the opening slide, so of the 6 seconds about 5.8 are
    // spent fully open.
    if (dirctor == kOpens) MenuStayCoroutine = Launch(CheckMenuStay());
}

void SideMenu::complete() {
    dirctor = -dirctor;
    arrow->SetInteractable(true);
    ImageArrow->SetSprite(arrows[dirctor == kOpens ? 0 : 1]);
}

Routine SideMenu::CheckMenuStay() {
    co_await Seconds(MENU_STAY_TIME);
    if (dirctor == kCloses) PullBack();
}

void SideMenu::PullBack() {
    // Finishing the running slide at once lets `complete` flip `dirctor`. A drawer caught while
    // opening is then open and gets closed below.
    tween::Kill(*menu, /*complete=*/true);
    // A button tapped while the menu was closing has just finished that slide; another would open it again.
    if (dirctor == kCloses) Slide(dirctor);
    MenuStayCoroutine.Stop();
}

void SideMenu::Open(eUI ui, Action show) {
    MusicSystem::Instance().PlaySound(SoundName::ButtonYes, /*isUI=*/true);
    UIStation::Instance().AddToLine(ui, std::move(show));
    PullBack();
}

Routine SideMenu::DelayPrintScreen() {
    PullBack();
    // The wait matches the slide's length, so the drawer is out of the way before sharing starts.
    co_await Seconds(kMenuSlideSeconds);
    ShareControl::Share({}, [this] { ChangeShareState(false); });
}

void SideMenu::ChangeShareState(bool isShare) {
    if (!isShare) printscreen->SetEnabled(true);
}

void SideMenu::AchievementRewardState(const std::string&, eAchievementRewardState) {
    RefreshTips();
}

void SideMenu::RefreshTips() {
    ShowAchievementTips(PlayerDataSystem::Instance().IsHaveRewardStateAchieved());
    ShowMenuTips();
}

void SideMenu::ShowAchievementTips(bool show) {
    TipAchievement->SetActive(show);
}

void SideMenu::ShowMenuTips() {
    // At rest `dirctor` names the next slide, so opens with a free arrow means closed; in motion
    // it names the current one, so closes with a locked arrow means closing. Both give true, while
    // opening and open give false.
    const bool isClosedOrClosing = (dirctor == kOpens) == arrow->IsInteractable();
    TipMenu->SetActive(TutorialSystem::Instance().OpenAchieve() && isClosedOrClosing &&
                       PlayerDataSystem::Instance().IsHaveRewardStateAchieved());
}

}  // namespace game
