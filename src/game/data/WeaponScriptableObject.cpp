/*
 * Builds a weapon asset from its `WeaponTable` row, finds its sprites by name, and formats three
 * of its values for display.
 */
#include "game/data/WeaponScriptableObject.h"

#include "engine/assets/Sprite.h"
#include "game/data/WeaponTable.h"
#include "game/foundation/ResourceStation.h"
#include "game/foundation/Usefull.h"

namespace game {

WeaponScriptableObject::WeaponScriptableObject(const std::string& name) : Asset(name) {
    // `Data` logs an unknown name and returns the shared empty record, so the copies below come
    // out zero or empty.
    const WeaponData& weapon = ResourceStation::LoadJson<WeaponTable>().Data(name);
    // One sprite serves as both the weapon and its icon.
    SpriteWeapon = SpriteWeaponIcon = Assets::Current().Find<Sprite>(weapon.Asset);
    SpriteShareBack = Assets::Current().Find<Sprite>(weapon.ShareBack);
    Level = weapon.Level;
    Next = weapon.Next;
    Damage = weapon.Damage;
    Speed = weapon.Speed;
    Crits = weapon.Crits;
    Effect = weapon.Effect;
    OffsetX = weapon.OffsetX;
    OffsetY = weapon.OffsetY;
    SizeX = weapon.SizeX;
    SizeY = weapon.SizeY;
}

std::vector<std::string> WeaponScriptableObject::NamesIn(eBundle bundle) {
    if (bundle != eBundle::weapon) return {};
    return ResourceStation::LoadJson<WeaponTable>().GetListID();
}

std::string WeaponScriptableObject::PropertyStr(std::string_view variable) const {
    // `Damage` is kept as text; one that does not parse is shown as zero.
    if (variable == "Damage") return Usefull::BigNumberString(BigValue::Parse(Damage).value_or(0));
    if (variable == "Speed") return ToText(Speed) + "s";
    // `Crits` is a fraction, so 0.5 is shown as 50%.
    if (variable == "Crits") return ToText(Crits * 100) + "%";
    return {};
}

}  // namespace game
