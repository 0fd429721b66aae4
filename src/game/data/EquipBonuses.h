#pragma once

namespace game {

/// What a piece of equipment, or all pieces together, adds to the character. The values are percentages, except the
/// seconds of `BossTime`, `FairyTime` and `BoxTime` and the levels of `BoxLv`.
struct EquipBonuses {
    float Damage = 0;
    float Speed = 0;
    float Crits = 0;
    float CritsDam = 0;
    float BossTime = 0;
    float FairyTime = 0;
    float OfflineCoin = 0;
    float Time2X = 0;
    float MobCoin = 0;
    int BoxTime = 0;
    int BoxLv = 0;
};

}  // namespace game
