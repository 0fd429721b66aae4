/*
 * Sets the label's text once, on the first frame, from `UIStation`'s `AppVertion`.
 */
#include "game/hud/TextAppVersion.h"

#include "game/foundation/UIStation.h"

namespace game {

REGISTER_COMPONENT(TextAppVersion);

void TextAppVersion::OnFirstFrame() {
    SetText(UIStation::Instance().AppVertion);
}

}  // namespace game
