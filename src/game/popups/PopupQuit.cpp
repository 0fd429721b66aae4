/*
 * Asks for confirmation before quitting: one button closes the popup, the other asks the device to
 * quit.
 */
#include "game/popups/PopupQuit.h"

#include "device/Device.h"
#include "engine/ui/Button.h"
#include "game/foundation/UIStation.h"
#include "game/popups/PopupKit.h"

namespace game {

REGISTER_COMPONENT(PopupQuit);

void PopupQuit::Describe(Fields& fields) {
    PanelPopup::Describe(fields);
    fields.Link("quit", quit);
    fields.Link("close", close);
}

void PopupQuit::OnFirstFrame() {
    close->onClick.Add([this] { DoClose(); });
    // Leaves the popup open, as ending the game is up to the device.
    quit->onClick.Add([] {
        PopupKit::PlaySound(SoundName::ButtonYes);
        device::Device::Current().RequestQuit();
    });
}

void PopupQuit::PopShow() {
    UIStation::Canvas<PopupQuit>().Show();
}

void PopupQuit::Hide() {
    PanelPopup::Hide();
    // Sits in `Hide`, not in the button handler, so other ways of hiding release the entry too.
    UIStation::Instance().RemoveAction(eUI::Quit);
}

}  // namespace game
