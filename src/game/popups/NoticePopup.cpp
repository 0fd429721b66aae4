#include "game/popups/NoticePopup.h"

#include "engine/ui/Button.h"
#include "game/popups/PopupNoBox.h"
#include "game/popups/PopupNoGem.h"

namespace game {

// These two add nothing but their names.
REGISTER_COMPONENT(PopupNoBox);
REGISTER_COMPONENT(PopupNoGem);

void NoticePopup::Describe(Fields& fields) {
    PanelPopup::Describe(fields);
    fields.Link("ButtonX", ButtonX);
}

void NoticePopup::OnFirstFrame() {
    ButtonX->onClick.Add([this] { DoClose(); });
}

}  // namespace game
