/*
 * Connects the close button to `DoClose` on the first frame; showing and hiding are left to
 * `PanelPopup`.
 */
#include "game/popups/PopupNoSpace.h"

#include "engine/ui/Button.h"

namespace game {

REGISTER_COMPONENT(PopupNoSpace);

void PopupNoSpace::Describe(Fields& fields) {
    PanelPopup::Describe(fields);
    fields.Link("close", close);
}

void PopupNoSpace::OnFirstFrame() {
    close->onClick.Add([this] { DoClose(); });
}

}  // namespace game
