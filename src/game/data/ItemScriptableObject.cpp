/*
 * Builds an item's asset from its table record and the sprite that the record names.
 */
#include "game/data/ItemScriptableObject.h"

#include "engine/assets/Sprite.h"
#include "game/data/ItemTable.h"
#include "game/foundation/ResourceStation.h"

namespace game {

ItemScriptableObject::ItemScriptableObject(const std::string& name) : Asset(name) {
    const ItemData& item = ResourceStation::LoadJson<ItemTable>().Data(name);
    // Both pictures are the same sprite, found under the record's Asset, while the record itself
    // is found by id.
    SpriteItem = SpriteItemIcon = Assets::Current().Find<Sprite>(item.Asset);
    Type = item.Type;
    LocalName = item.LocalName;
    LocalInfo = item.LocalInfo;
    MaxCount = item.MaxCount;
}

std::vector<std::string> ItemScriptableObject::NamesIn(eBundle bundle) {
    if (bundle != eBundle::item) return {};
    // Item assets are named by id, so the table's id list serves as it is.
    return ResourceStation::LoadJson<ItemTable>().GetListID();
}

}  // namespace game
