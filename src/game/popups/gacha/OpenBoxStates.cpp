/*
 * Plays the arrival and opening of a reward box as a chain of states. Ready goes on to ShowBack,
 * or straight to ShowBox when the popup's `IsDoShowBack` is false; then come ShowBox, Open and
 * Idle. The later steps start a coroutine that waits on an animator and calls `SetState` on the
 * popup, so the chain needs no input.
 */
#include "game/popups/gacha/OpenBoxStates.h"

#include "engine/animation/Animator.h"
#include "game/foundation/UIStation.h"
#include "game/popups/PopupKit.h"
#include "game/popups/gacha/PopupOpenBox.h"
#include "game/popups/gacha/PopupPowerUPinfo.h"

namespace game {

namespace {

Routine WaitBackAnimatorEnd(PopupOpenBox& popup) {
    co_await NextFrame();
    popup.AnimatorImageBack->Play(PopupOpenBox::BoxBack_Show);
    while (popup.AnimatorImageBack->ClipName() != PopupOpenBox::BoxBack_Loop) co_await NextFrame();
    popup.SetState(eOpenBoxStateNow::ShowBox);
}

// Only the show clip is played from here, so the animator itself has to pass from it to
// `RichBox_Idle`, or the box never opens.
Routine WaitBoxCanTouch(PopupOpenBox& popup) {
    while (popup.AnimatorTreasure->ClipName() != PopupOpenBox::RichBox_Idle) co_await NextFrame();
    popup.SetState(eOpenBoxStateNow::Open);
}

Routine WaitBoxOpen(PopupOpenBox& popup) {
    co_await NextFrame();
    // Read a frame after `Play`, so that the length is that of the opening clip.
    co_await Seconds(popup.AnimatorTreasure->ClipLength());
    popup.SetState(eOpenBoxStateNow::Idle);
}

}  // namespace

IOpenBoxState::IOpenBoxState(game::PopupOpenBox& popup, eOpenBoxStateNow state) : PopupOpenBox(popup) {
    // Written while the new state is being built, so it already names that state when the old
    // one's `StateEnd` runs.
    popup.StateNow = state;
}

void OpenBoxStateReady::StateStart() {
    PopupOpenBox.AnimatorTreasure->Play(PopupOpenBox::RichBox_Wait);
    if (!PopupOpenBox.IsDoShowBack) return PopupOpenBox.SetState(eOpenBoxStateNow::ShowBox);
    PopupOpenBox.AnimatorImageBack->Play(PopupOpenBox::BoxBack_Wait);
    PopupOpenBox.SetState(eOpenBoxStateNow::ShowBack);
}

void OpenBoxStateShowBack::StateStart() {
    WaitBackAnimatorEndCoroutine = Launch(WaitBackAnimatorEnd(PopupOpenBox));
}

void OpenBoxStateShowBox::StateStart() {
    PopupOpenBox.AnimatorTreasure->Play(PopupOpenBox::RichBox_Show);
    WaitBoxCanTouchCoroutine = Launch(WaitBoxCanTouch(PopupOpenBox));
}

void OpenBoxStateOpen::StateStart() {
    PopupKit::PlaySound(SoundName::TreasureOpen);
    PopupOpenBox.AnimatorTreasure->Play(PopupOpenBox::RichBox_Open);
    WaitOpenCoroutine = Launch(WaitBoxOpen(PopupOpenBox));
}

void OpenBoxStateOpen::StateEnd() {
    WaitOpenCoroutine.Stop();
    if (PopupOpenBox.IsOpen()) UIStation::Canvas<PopupPowerUPinfo>().Show(PopupOpenBox.GachaResults);
}

}  // namespace game
