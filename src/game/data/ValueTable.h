#pragma once

#include "game/data/TableBase.h"

namespace game {

struct ValueData {
    /// Seconds of speed-up for an advert, before and after the daily tip is done.
    int Skill_2X_Keep_Sec = 0;
    int Skill_2X_Plus_Sec = 0;
    int Skill_Thunder_CD_Sec = 0;
    int Skill_FireBall_CD_Sec = 0;
    int Skill_DoubleStrike_CD_Sec = 0;
    int Skill_DoubleStrike_Keep_Sec = 0;
    int Skill_TripleStrike_CD_Sec = 0;
    int Skill_TripleStrike_Keep_Sec = 0;
    int Skill_5XProfits_CD_Sec = 0;
    int Skill_5XProfits_Keep_Sec = 0;
    int FreeGacha_CD_Hr = 0;
    /// The length of the login cycle.
    int Continuous_Days = 0;
    /// The hour at which a new day begins.
    int Crossing_Hour = 0;
    /// Not used: the reward is worked out from the level.
    int LevelUp_Reward_Gem = 0;
    int LevelUp_Reward_Space = 0;
    int WeaponMaxCount = 0;
    int OfflineMin_Minute = 0;
    float OfflineMax_Minute = 0;
    int Share_NewWeapon_Reward_Gem = 0;
    int Wheel_CD_Hr = 0;
    /// Extra shares once the daily tip is done.
    float Plus_Bonus_Profit = 0;
    float Plus_Bonus_Offline = 0;
    int GemGacha_Cost = 0;

    void Describe(Fields& fields);
};

/// The named tuning values, all in the one record "Common".
class ValueTable final : public TableBase<ValueData> {
public:
    using TableBase::TableBase;

    int Skill_2X_Keep_Sec() const { return Common().Skill_2X_Keep_Sec; }
    int Skill_2X_Plus_Sec() const { return Common().Skill_2X_Plus_Sec; }
    int Skill_Thunder_CD_Sec() const { return Common().Skill_Thunder_CD_Sec; }
    int Skill_FireBall_CD_Sec() const { return Common().Skill_FireBall_CD_Sec; }
    int Skill_DoubleStrike_CD_Sec() const { return Common().Skill_DoubleStrike_CD_Sec; }
    int Skill_DoubleStrike_Keep_Sec() const { return Common().Skill_DoubleStrike_Keep_Sec; }
    int Skill_TripleStrike_CD_Sec() const { return Common().Skill_TripleStrike_CD_Sec; }
    int Skill_TripleStrike_Keep_Sec() const { return Common().Skill_TripleStrike_Keep_Sec; }
    int Skill_5XProfits_CD_Sec() const { return Common().Skill_5XProfits_CD_Sec; }
    int Skill_5XProfits_Keep_Sec() const { return Common().Skill_5XProfits_Keep_Sec; }
    int FreeGacha_CD_Hr() const { return Common().FreeGacha_CD_Hr; }
    int Continuous_Days() const { return Common().Continuous_Days; }
    int Crossing_Hour() const { return Common().Crossing_Hour; }
    int LevelUp_Reward_Gem() const { return Common().LevelUp_Reward_Gem; }
    int LevelUp_Reward_Space() const { return Common().LevelUp_Reward_Space; }
    int WeaponMaxCount() const { return Common().WeaponMaxCount; }
    int OfflineMin_Minute() const { return Common().OfflineMin_Minute; }
    float OfflineMax_Minute() const { return Common().OfflineMax_Minute; }
    int Share_NewWeapon_Reward_Gem() const { return Common().Share_NewWeapon_Reward_Gem; }
    int Wheel_CD_Hr() const { return Common().Wheel_CD_Hr; }
    float Plus_Bonus_Profit() const { return Common().Plus_Bonus_Profit; }
    float Plus_Bonus_Offline() const { return Common().Plus_Bonus_Offline; }
    int GemGacha_Cost() const { return Common().GemGacha_Cost; }

    int LevelUp_Reward_Gem(int level) const { return level + 8; }

private:
    const ValueData& Common() const { return Data("Common"); }
};

}  // namespace game
