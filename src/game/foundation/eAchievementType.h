#pragma once

namespace game {

/// The actions that count towards achievements. The numbers are stored in tables and saves.
enum class eAchievementType {
    ClickCloneWeapon = 1,
    TypeOfWeapon = 2,
    UpgradeEquip = 5,
    UpgradeItem = 6,
    BuyWeaponTimes = 7,
    MergeTimes = 8,
    KillMonster = 9,
    UseSkill = 10,
    ClickFairy = 11,
    ChapterPass = 12,
    Use2X = 13,
};

}  // namespace game
