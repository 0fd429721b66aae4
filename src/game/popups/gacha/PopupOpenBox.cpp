/*
 * Shows the box popup and turns each `eOpenBoxStateNow` into a fresh state object, which then
 * drives the animation.
 */
#include "game/popups/gacha/PopupOpenBox.h"

#include "engine/animation/Animator.h"

namespace game {

REGISTER_COMPONENT(PopupOpenBox);

void PopupOpenBox::Describe(Fields& fields) {
    fields.Link("AnimatorImageBack", AnimatorImageBack);
    fields.Link("AnimatorTreasure", AnimatorTreasure);
}

void PopupOpenBox::Show(SharedGachaResults gachaResults, bool isDoShowBack) {
    if (gachaResults->empty()) return Hide();
    GUIBase::Show();
    // Both fields are set before `SetState`, because Ready reads `IsDoShowBack` as soon as it
    // starts.
    IsDoShowBack = isDoShowBack;
    GachaResults = std::move(gachaResults);
    SetState(eOpenBoxStateNow::Ready);
}

void PopupOpenBox::Hide() {
    // Before the change to Idle: leaving Open hands the results on if the popup still counts as
    // open, and a hidden box must not do that.
    GUIBase::Hide();
    SetState(eOpenBoxStateNow::Idle);
}

void PopupOpenBox::SetState(eOpenBoxStateNow state) {
    using enum eOpenBoxStateNow;
    switch (state) {
        case Idle: return OpenBoxStateContext.SetState(std::make_unique<OpenBoxStateIdle>(*this));
        case Ready: return OpenBoxStateContext.SetState(std::make_unique<OpenBoxStateReady>(*this));
        case ShowBack: return OpenBoxStateContext.SetState(std::make_unique<OpenBoxStateShowBack>(*this));
        case ShowBox: return OpenBoxStateContext.SetState(std::make_unique<OpenBoxStateShowBox>(*this));
        case Open: return OpenBoxStateContext.SetState(std::make_unique<OpenBoxStateOpen>(*this));
    }
}

}  // namespace game
