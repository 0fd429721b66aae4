/*
 * Reads weapon records and finds a weapon by its scene and level.
 */
#include "game/data/WeaponTable.h"

namespace game {

void WeaponData::Describe(Fields& fields) {
    fields.Read("Asset", Asset);
    fields.Read("LocalName", LocalName);
    fields.Read("LocalInfo", LocalInfo);
    fields.Read("ShareBack", ShareBack);
    fields.Read("Stage", Stage);
    fields.Read("Level", Level);
    fields.Read("Next", Next);
    fields.Read("Damage", Damage);
    fields.Read("Speed", Speed);
    fields.Read("Cost", Cost);
    fields.Read("Crits", Crits);
    // Stored as a number: one without a member in `eEffect` fails the load, except 0, which passes
    // unchecked.
    ReadNumbered(fields, "Effect", Effect);
    fields.Read("OffsetX", OffsetX);
    fields.Read("OffsetY", OffsetY);
    fields.Read("SizeX", SizeX);
    fields.Read("SizeY", SizeY);
}

std::string WeaponTable::LevelToID(int stage, int level) const {
    // Searches in file order, so the earlier of two weapons with the same stage and level wins.
    return FirstID([&](const WeaponData& weapon) { return weapon.Stage == stage && weapon.Level == level; });
}

}  // namespace game
