/*
 * Shows a banner with a sound and an animation, and has it hidden again after 1.2 seconds. `Hide`
 * also removes the `eUI::SpeedUp` action from `UIStation`, so an override or early close must
 * still go through it.
 */
#include "game/popups/PopupSpeedUp.h"

#include "engine/animation/Animator.h"
#include "game/foundation/UIStation.h"
#include "game/popups/PopupKit.h"

namespace game {

REGISTER_COMPONENT(PopupSpeedUp);

void PopupSpeedUp::Describe(Fields& fields) {
    PanelPopup::Describe(fields);
    fields.Link("AnimatorWeapon", AnimatorWeapon);
}

void PopupSpeedUp::PopShow() {
    UIStation::Canvas<PopupSpeedUp>().Show();
}

void PopupSpeedUp::Show() {
    PanelPopup::Show();
    HideAfter(RealSeconds(1.2f));
    PopupKit::PlaySound(SoundName::X2Attack);
    AnimatorWeapon->Play("Speed_show", 0);
}

void PopupSpeedUp::Hide() {
    PanelPopup::Hide();
    UIStation::Instance().RemoveAction(eUI::SpeedUp);
}

}  // namespace game
