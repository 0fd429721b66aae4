#include "game/popups/PopupDefeatBoss.h"

#include "game/foundation/UIStation.h"

namespace game {

REGISTER_COMPONENT(PopupDefeatBoss);

void PopupDefeatBoss::PopShow() {
    UIStation::Canvas<PopupDefeatBoss>().Show();
}

void PopupDefeatBoss::Hide() {
    NoticePopup::Hide();
    UIStation::Instance().RemoveAction(eUI::DefeatBoss);
}

}  // namespace game
