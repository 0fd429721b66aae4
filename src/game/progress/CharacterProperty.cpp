/*
 * Turns the level of each upgrade material into equipment bonuses. An equipment kind leads through
 * the equip table to its material's id, and the player data gives that material's rank or
 * progress. Nothing is cached here, so every call works from the present item counts.
 */
#include "game/progress/CharacterProperty.h"

#include "game/foundation/ResourceStation.h"
#include "game/progress/PlayerDataSystem.h"

namespace game {

sEquipData CharacterProperty::GetNowEquipData(int type) {
    const EquipTable& table = ResourceStation::LoadJson<EquipTable>();
    return table.GetEquipData(type, PlayerDataSystem::Instance().GetItemRank(table.GetUpgradeMaterialID(type)));
}

sEquipData CharacterProperty::GetNowCharacterData() {
    sEquipData sum;
    for (const int type : ResourceStation::LoadJson<EquipTable>().Types()) {
        const sEquipData piece = GetNowEquipData(type);
        // The fields are added one by one, so a new bonus counts towards the character only once
        // it has a line here.
        sum.Damage += piece.Damage;
        sum.Speed += piece.Speed;
        sum.Crits += piece.Crits;
        sum.CritsDam += piece.CritsDam;
        sum.BossTime += piece.BossTime;
        sum.FairyTime += piece.FairyTime;
        sum.OfflineCoin += piece.OfflineCoin;
        sum.Time2X += piece.Time2X;
        sum.MobCoin += piece.MobCoin;
        sum.BoxTime += piece.BoxTime;
        sum.BoxLv += piece.BoxLv;
    }
    return sum;
}

float CharacterProperty::GetItemExpPercent(int type) {
    return PlayerDataSystem::Instance().GetItemExpPercent(
        ResourceStation::LoadJson<EquipTable>().GetUpgradeMaterialID(type));
}

}  // namespace game
