/*
 * Fills or hides an album cell from an equipment asset. `equipScriptableObject` keeps the given
 * pointer even when the cell is hidden, but `equipID` is then empty, and the old picture and text
 * stay in place unseen.
 */
#include "game/hud/album/EquipItem.h"

#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/data/EquipScriptableObject.h"

namespace game {

REGISTER_COMPONENT(EquipItem);

void EquipItem::Describe(Fields& fields) {
    fields.Link("photo", photo);
    fields.Link("number", number);
}

void EquipItem::SetData(const EquipScriptableObject* equip) {
    const bool isShown = equip && equip->Type != 0;
    equipScriptableObject = equip;
    equipID = isShown ? equip->ID : "";
    GetNode().SetActive(isShown);
    if (!isShown) return;
    photo->SetSprite(equip->SpriteIcon);
    number->SetText(equip->LocalName);
}

}  // namespace game
