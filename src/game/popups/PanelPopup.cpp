/*
 * Shows a panel with a growing animation and hides it at once or after a delay, with `Hide` as the
 * common end that stops both.
 */
#include "game/popups/PanelPopup.h"

#include "game/popups/PopupKit.h"

namespace game {

void PanelPopup::Describe(Fields& fields) {
    fields.Link("popupGroup", popupGroup);
}

void PanelPopup::ShowThen(Action action) {
    GUIBase::Show();
    ShowPopupScale(*popupGroup, std::move(action));
}

void PanelPopup::Hide() {
    delayedHide_.Stop();
    tween::Kill(*popupGroup);
    // A tween killed midway would leave the panel at a partial size.
    popupGroup->SetLocalScale(1);
    GUIBase::Hide();
}

void PanelPopup::DoClose() {
    PopupKit::PlaySound(SoundName::ButtonNo);
    Hide();
}

void PanelPopup::HideAfter(Wait delay) {
    delayedHide_.Stop();
    delayedHide_ = StartRoutine(WaitAndHide(delay));
}

Routine PanelPopup::WaitAndHide(Wait delay) {
    co_await delay;
    Hide();
}

}  // namespace game
