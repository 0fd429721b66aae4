/*
 * Builds an equipment asset from the table record whose Asset equals the asset's name, and from
 * the sprites found under that name with a fixed suffix for each view. NamesIn takes its names
 * from the same table, so each listed name leads back to a record.
 */
#include "game/data/EquipScriptableObject.h"

#include "engine/assets/Sprite.h"
#include "game/data/EquipTable.h"
#include "game/foundation/ResourceStation.h"

namespace game {

EquipScriptableObject::EquipScriptableObject(const std::string& name) : Asset(name) {
    const auto& table = ResourceStation::LoadJson<EquipTable>();
    // The table is keyed by id, not by asset name, so the id has to be found before the record can
    // be read.
    ID = table.AssetToID(name);
    const sEquipData& equip = table.Data(ID);
    const Assets& assets = Assets::Current();
    SpriteIcon = assets.Find<Sprite>(name);
    SpritePaperDoll = assets.Find<Sprite>(name + "_Doll");
    SpritePaperDollBack = assets.Find<Sprite>(name + "_DollBack");
    SpritePaperDollPlus = assets.Find<Sprite>(name + "_DollPlus");
    SpritePaperDollBackPlus = assets.Find<Sprite>(name + "_DollBackPlus");
    Type = equip.Type;
    LocalName = equip.LocalName;
    LocalInfo = equip.LocalInfo;
    Rank = equip.Rank;
    Next = equip.Next;
    // The cast selects the shared base, so one assignment copies all the bonuses, and a bonus
    // added to EquipBonuses needs no line here.
    static_cast<EquipBonuses&>(*this) = equip;
}

std::vector<std::string> EquipScriptableObject::NamesIn(eBundle bundle) {
    if (bundle != eBundle::equip) return {};
    const auto& table = ResourceStation::LoadJson<EquipTable>();
    std::vector<std::string> names;
    for (const std::string& id : table.GetListID()) names.push_back(table.Data(id).Asset);
    return names;
}

}  // namespace game
