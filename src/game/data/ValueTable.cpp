/*
 * Reads the tuning values that the getters of `ValueTable` fetch through `Common`. Each key equals
 * its member's name, and its unit is kept as stored, with no conversion between seconds, minutes
 * and hours.
 */
#include "game/data/ValueTable.h"

namespace game {

// A new value needs a member and a line here: without the line, a file that carries the field
// fails in `CheckAllRead`.
void ValueData::Describe(Fields& fields) {
    fields.Read("Skill_2X_Keep_Sec", Skill_2X_Keep_Sec);
    fields.Read("Skill_2X_Plus_Sec", Skill_2X_Plus_Sec);
    fields.Read("Skill_Thunder_CD_Sec", Skill_Thunder_CD_Sec);
    fields.Read("Skill_FireBall_CD_Sec", Skill_FireBall_CD_Sec);
    fields.Read("Skill_DoubleStrike_CD_Sec", Skill_DoubleStrike_CD_Sec);
    fields.Read("Skill_DoubleStrike_Keep_Sec", Skill_DoubleStrike_Keep_Sec);
    fields.Read("Skill_TripleStrike_CD_Sec", Skill_TripleStrike_CD_Sec);
    fields.Read("Skill_TripleStrike_Keep_Sec", Skill_TripleStrike_Keep_Sec);
    fields.Read("Skill_5XProfits_CD_Sec", Skill_5XProfits_CD_Sec);
    fields.Read("Skill_5XProfits_Keep_Sec", Skill_5XProfits_Keep_Sec);
    fields.Read("FreeGacha_CD_Hr", FreeGacha_CD_Hr);
    fields.Read("Continuous_Days", Continuous_Days);
    fields.Read("Crossing_Hour", Crossing_Hour);
    // Still has to be read while the file carries it, although the overload that takes a level
    // returns level + 8, so 13 at level 5.
    fields.Read("LevelUp_Reward_Gem", LevelUp_Reward_Gem);
    fields.Read("LevelUp_Reward_Space", LevelUp_Reward_Space);
    fields.Read("WeaponMaxCount", WeaponMaxCount);
    fields.Read("OfflineMin_Minute", OfflineMin_Minute);
    // A float, unlike the minimum above.
    fields.Read("OfflineMax_Minute", OfflineMax_Minute);
    fields.Read("Share_NewWeapon_Reward_Gem", Share_NewWeapon_Reward_Gem);
    fields.Read("Wheel_CD_Hr", Wheel_CD_Hr);
    fields.Read("Plus_Bonus_Profit", Plus_Bonus_Profit);
    fields.Read("Plus_Bonus_Offline", Plus_Bonus_Offline);
    fields.Read("GemGacha_Cost", GemGacha_Cost);
}

}  // namespace game
