/*
 * Drives the presentation of one drawn item as a chain of states, each of which picks its
 * successor and enters it through the popup's SetState. The chain runs from Start through ShowItem
 * and AddCount, takes in LevelUp when the level changed, and goes on to ShowInfo, ShowButton and
 * Idle. Timed steps keep a routine or tween that makes the next transition when it ends.
 */
#include "game/popups/gacha/PowerUpStates.h"

#include "engine/animation/Animator.h"
#include "game/popups/PopupKit.h"
#include "game/popups/gacha/PopupPowerUPinfo.h"

namespace game {

namespace {

/// Plays a state, waits until it has led into the clip `loop`, lets the player look for a moment and goes on to `next`.
Routine PlayThenEnter(PopupPowerUPinfo& popup, Animator& animator, const char* state, const char* loop,
                      ePowerUpStateNow next) {
    constexpr float kPause = 0.25f;
    animator.Play(state, 0);
    while (animator.ClipName() != loop) co_await NextFrame();
    co_await Seconds(kPause);
    popup.SetState(next);
}

}  // namespace

IPowerUpState::IPowerUpState(game::PopupPowerUPinfo& popup, ePowerUpStateNow state) : PopupPowerUPinfo(popup) {
    // The popup learns its state on construction, so the value is already right when StateStart
    // runs.
    popup.PowerUpStateNow = state;
}

// Waits for nothing: it resets the popup and moves on within the same call, so the reset must come
// before the transition.
void PowerUpStateStart::StateStart() {
    PopupPowerUPinfo.ShowLevel(false);
    PopupPowerUPinfo.ShowInfo();
    PopupPowerUPinfo.ShowButton(false);
    PopupPowerUPinfo.SetState(ePowerUpStateNow::ShowItem);
}

void PowerUpStateShowItem::StateStart() {
    auto& popup = PopupPowerUPinfo;
    PopupKit::PlaySound(SoundName::ItemGet);
    // An item owned before has its own entrance; the first copy, with an old count of 0, takes the
    // other.
    const char* entrance = popup.Presented().OldCount != 0 ? popup.Popup_Show_2 : popup.Popup_Show;
    WaitEndShowCoroutine =
        Launch(PlayThenEnter(popup, *popup.AnimatorPopupGroup, entrance, popup.Popup_Loop, ePowerUpStateNow::AddCount));
}

void PowerUpStateAddCount::StateStart() {
    auto& popup = PopupPowerUPinfo;
    popup.ShowLevel(true);
    popup.AnimatorItemGrid->Play(popup.Grid_Wait);
    // Levels are compared by number. Going from 2 to 3 copies leads from level 1 to 2 and into
    // LevelUp, while 3 to 4 stays on level 2 and skips it.
    const bool levelsUp = popup.Presented().OldLevel.Level != popup.Presented().NewLevel.Level;
    const ePowerUpStateNow next = levelsUp ? ePowerUpStateNow::LevelUp : ePowerUpStateNow::ShowInfo;
    filling_ = popup.AddCount([&popup, next] { popup.SetState(next); });
}

void PowerUpStateLevelUp::StateStart() {
    constexpr ePowerUpStateNow kNext = ePowerUpStateNow::ShowInfo;
    auto& popup = PopupPowerUPinfo;
    popup.LevelUp();
    // A change that ends on level 1 can only have come from level 0.
    const bool isFirstCopy = popup.Presented().NewLevel.Level == 1;
    CoroutineWaitGridLoop =
        Launch(isFirstCopy ? PlayThenEnter(popup, *popup.AnimatorNewItem, popup.New_Show, popup.New_Loop, kNext)
                           : PlayThenEnter(popup, *popup.AnimatorItemGrid, popup.Grid_Show, popup.Grid_Loop, kNext));
}

void PowerUpStateShowInfo::StateStart() {
    auto& popup = PopupPowerUPinfo;
    growing_ = popup.TweenerInfoScale().OnComplete([&popup] { popup.SetState(ePowerUpStateNow::ShowButton); });
}

void PowerUpStateShowButton::StateStart() {
    std::vector<GachaResult>& results = *PopupPowerUPinfo.GachaResults;
    // Presented() reads the popup's own copy, so the erased result can still be shown.
    if (!results.empty()) results.erase(results.begin());
    PopupPowerUPinfo.ShowButton(true);
    PopupPowerUPinfo.SetState(ePowerUpStateNow::Idle);
}

}  // namespace game
