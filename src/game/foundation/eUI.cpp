/*
 * Builds both names of a popup from its enum member, so `LevelUp` gives "PopupLevelUp".
 */
#include "game/foundation/eUI.h"

#include "engine/core/EnumNames.h"

namespace game {

aUIAttribute aUIAttribute::Retrieve(eUI ui) {
    aUIAttribute attribute;
    if (ui != eUI::None) attribute.classType = attribute.name = "Popup" + std::string(engine::EnumName(ui));
    return attribute;
}

}  // namespace game
