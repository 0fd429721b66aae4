/*
 * Fills the lines that `EquipHint` takes from the pool and drives through `PropertyItem`. Each
 * refresh writes the text and then shows or hides the line, so a reused line carries nothing over
 * from the last item.
 */
#include "game/hud/album/PropertyItem.h"

#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/foundation/AtlasStation.h"
#include "game/foundation/TextLocalization.h"
#include "game/popups/PopupKit.h"

namespace game {

REGISTER_COMPONENT(PropertyBaseItem);
REGISTER_COMPONENT(PropertyBossTime);

void PropertyBaseItem::Describe(Fields& fields) {
    fields.Link("icon", icon);
    fields.Link("value", value);
}

void PropertyBaseItem::OnFirstFrame() {
    value->SetFont(PopupKit::DigitFont());
}

void PropertyBaseItem::Refresh(std::string_view iconName, float amount) {
    icon->SetSprite(AtlasStation::Instance().GetSprite(eBundle::propertyicon, iconName));
    // The amount is already in percent: 15, not 0.15, stands for 15%.
    value->SetText(Format("+{0}%", amount));
    Show(amount > 0);
}

void PropertyBossTime::Describe(Fields& fields) {
    fields.Link("value", value);
    fields.Link("tmp", tmp);
}

void PropertyBossTime::OnFirstFrame() {
    value->SetFont(PopupKit::DigitFont());
}

void PropertyBossTime::Refresh(std::string_view /*iconName*/, float amount) {
    // The localized text is itself the format pattern, so it needs a placeholder, or the number is
    // lost.
    value->SetText(Format(PopupKit::Text(tmp->LocalizationID), amount));
    Show(amount > 0);
}

}  // namespace game
