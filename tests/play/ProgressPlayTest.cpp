/*
 * Plays out what time and progress do to a save: pay for absences, levels, new weapons, rewards,
 * draws, skills and repair. A test shapes the fixture's builder, starts the game from it, moves
 * the game's clock by waiting, going away or restarting, and compares the live singletons with
 * exact numbers. Where it matters that a result was stored, SavedScene and StoredSave read back
 * what the game has saved. Changes to the builder reach the game only at the next Start.
 */
#include "game/battle/GameSystem.h"
#include "game/battle/cooldown/DailyWheelSystem.h"
#include "game/battle/cooldown/ProfitsUpSystem.h"
#include "game/battle/cooldown/SpeedUpSystem.h"
#include "game/battle/cooldown/ThunderDotSystem.h"
#include "game/battle/cooldown/ThunderSkillSystem.h"
#include "game/battle/cooldown/TripleStrikeSystem.h"
#include "game/battle/stage/StageManager.h"
#include "game/data/ValueTable.h"
#include "game/field/PlatformGroup.h"
#include "game/field/WeaponGroup.h"
#include "game/foundation/UIStation.h"
#include "game/foundation/Usefull.h"
#include "game/popups/gacha/GachaSystem.h"
#include "game/progress/PlayerDataSystem.h"
#include "game/progress/PlayerPrefsSystem.h"
#include "game/progress/ValueSystem.h"
#include "game/progress/save/SaveRepair.h"
#include "game/progress/save/SaveText.h"
#include "playtest/bot/Bot.h"
#include "support/EditRecord.h"
#include "support/GameTest.h"
#include "support/ScopedTimeZone.h"

namespace game {
namespace {

class ProgressPlayTest : public GameTest {
protected:
    /// With the daily tip's bonus of one half and no equipment.
    static std::string CoinsFor(int minutes) {
        // MagicNumberX is read from the running game, so call this only after Start has put the
        // weapons on their platforms. Four minutes give MagicNumberX times 6, rounded down once at
        // the end.
        return (GameSystem::Instance().PlatformGroup().MagicNumberX * minutes * 1.5).Floor().ToString();
    }
    static std::string PendingCoins() { return ValueSystem::Instance().OfflineMoney().ToString(); }
    static std::int64_t Progress(eAchievementType type) {
        return PlayerDataSystem::Instance().GetAchievementProgressDatas(type).Progress;
    }

    SceneData SavedScene() { return ReadSaveText(StoredSave().Dump(), Game().Clock().Now()).Record.SceneDatas.at(1); }

    // Calls on the builder change it for good, so a test that loops must set every member that
    // differs between its cases.
    SaveBuilder save = SaveBuilder::Veteran().Platforms({"Weapon1_1"});
};

// Nothing saves after an orderly quit, so what the quit writes into the record must be in the save it makes.
TEST_F(ProgressPlayTest, TheQuitSavesTheLeaveTimeAndTheVersion) {
    Start(save);
    Game().Wait(5);
    const DateTime quitAt = Game().Clock().Now();
    Game().Quit();
    Game().Start();
    EXPECT_EQ(StoredSave()["AppVersion"].AsString(), device::Device::AppVersion());
    EXPECT_EQ(SavedScene().LeaveStageTime, quitAt);
}

TEST_F(ProgressPlayTest, ShortAbsencesAddUpAndLongOnesStopAtTheLimit) {
    Start(save);
    // Two minutes are too short to pay and are carried over; the next two bring the sum to four,
    // which is paid as a whole.
    Game().Away(2 * 60);
    EXPECT_EQ(PendingCoins(), "0");
    EXPECT_EQ(PlayerPrefsSystem::OfflineSaveMin(), 2);
    Game().Away(2 * 60);
    EXPECT_EQ(PendingCoins(), CoinsFor(4));

    // Unclaimed pay moves into the purse when the next absence replaces it, so the money must
    // reach at least this sum. Ten hours are 600 minutes, of which 480 count.
    const BigValue earned = ValueSystem::Instance().Money() + ValueSystem::Instance().OfflineMoney();
    Game().Away(10 * 3600);
    EXPECT_EQ(PendingCoins(), CoinsFor(480));
    EXPECT_GE(ValueSystem::Instance().Money(), earned);
}

TEST_F(ProgressPlayTest, WhatAnAbsenceEarnsDependsOnTheTutorialTheClockAndTheFreePlaces) {
    constexpr int kAll = SaveBuilder::kAllTips;
    const struct {
        const char* name;
        int minutes;
        int tips;
        const char* platform;
        int places;
        bool paysCoins;
        int weapons;
        float carried;
    } cases[] = {
        {"a weapon each 21 minutes, past the limit for coins", 600, kAll, "Weapon1_1", 36, true, 28, 0},
        {"no more than fit", 600, kAll, "Weapon1_1", 6, true, 6, 0},
        {"no damage, no coins", 21, kAll, "", 6, false, 1, 0},
        {"left in the future", -600, kAll, "Weapon1_1", 6, false, 0, 1},
        {"not opened yet", 600, kAll & ~static_cast<int>(eFeatureTip::Weapon1_4), "Weapon1_1", 6, false, 0, 1},
    };
    // 600 / 21 gives 28 whole weapons where there are 36 places, but 6 where there are only 6.
    // Coins stop at 480 minutes; weapons do not.
    for (const auto& test : cases) {
        SCOPED_TRACE(test.name);
        Game().Restart();
        // One minute carried over from before tells the cases apart: an absence that counts uses
        // it up and leaves 0, one that does not leaves it at 1.
        PlayerPrefsSystem::SetOfflineSaveMin(1);
        Start(save.Tips(test.tips)
                  .Platforms({test.platform})
                  .Scene("PlaceCount", test.places)
                  .Scene("LeaveStageTime", Game().Clock().Now().AddMinutes(-test.minutes).ToString()));
        EXPECT_EQ(PendingCoins() != "0", test.paysCoins);
        EXPECT_EQ(UIStation::Instance().IsLiningUp(eUI::Offline), test.paysCoins);
        EXPECT_EQ(GameSystem::Weapon_Group().WeaponCountNow(), test.weapons);
        EXPECT_EQ(PlayerPrefsSystem::OfflineSaveMin(), test.carried);
    }
}

TEST_F(ProgressPlayTest, SummerTimeNeitherPaysAnHourNorLengthensAWait) {
    const ScopedTimeZone zone(ScopedTimeZone::kCentralEurope);
    // Five minutes before the clocks change at 01:00 UTC. The ten minutes away turn 01:55 into
    // 03:05 in spring and 02:55 into 02:05 in autumn, yet must count as ten.
    for (const char* justBefore : {"2030-03-31T00:55:00Z", "2030-10-27T00:55:00Z"}) {
        SCOPED_TRACE(justBefore);
        Game().Restart((*DateTime::Parse(justBefore) - Game().Clock().Now()).TotalSeconds());
        Start(save);
        GameSystem::DailyWheelSystem().DoWheelSpin();
        Restart(10 * 60);
        EXPECT_EQ(PendingCoins(), CoinsFor(10));
        EXPECT_NEAR((GameSystem::DailyWheelSystem().EndTime() - Usefull::Now()).TotalMinutes(), 4 * 60 - 10, 0.1);
    }
}

TEST_F(ProgressPlayTest, AnAbsenceIsPaidOnceAndItsWeaponsSurviveACrash) {
    save.Scene("LeaveStageTime", Game().Clock().Now().AddMinutes(-30).ToString());
    Start(save);
    EXPECT_EQ(SavedScene().PlaceWeaponDatas.size(), 1u);

    CrashAndRestart();
    EXPECT_EQ(PendingCoins(), CoinsFor(30));
    // A second payment would have pushed the first into the purse, so a purse still at zero shows
    // that there was none.
    EXPECT_TRUE(ValueSystem::Instance().Money().IsZero());
    EXPECT_EQ(GameSystem::Weapon_Group().WeaponCountNow(), 1);
}

TEST_F(ProgressPlayTest, AWaitingOfflinePopupShowsTheAmountThatWillBePaid) {
    save.Platforms({"Weapon1_7"});
    Start(save);
    // The quit popup stands in line first with an action that does nothing, which holds the
    // offline popup back through both absences. The second replaces the ten minutes of the first,
    // so the text must show the pay for 60.
    UIStation::Instance().AddToLine(eUI::Quit, [] {});
    Game().Wait(0.1);
    Game().Away(10 * 60);
    Game().Away(60 * 60);
    UIStation::Instance().RemoveAction(eUI::Quit);

    ASSERT_TRUE(Game().WaitFor("PopupOffline/textMoney"));
    EXPECT_EQ(PendingCoins(), CoinsFor(60));
    EXPECT_EQ(TextOf("PopupOffline/textMoney"), Usefull::BigNumberString(ValueSystem::Instance().OfflineMoney()));
}

TEST_F(ProgressPlayTest, OneCallGainsOneLevelWithItsGemsAndPlace) {
    save.Scene("Level", 4);
    Start(save);
    // Level 4 takes 789, and the other 5000 stay as experience instead of buying more levels in
    // the same call.
    ValueSystem::Instance().AddExp(789 + 5000, false);

    const SceneData scene = SavedScene();
    EXPECT_EQ(std::tuple(scene.Level, scene.Exp, scene.LevelUpGem, scene.PlaceCount), std::tuple(5, 5000, 13, 17));
    EXPECT_TRUE(UIStation::Instance().IsLiningUp(eUI::LevelUp));
}

TEST_F(ProgressPlayTest, ANewButLesserWeaponIsAnnouncedAndLeavesTheBestAlone) {
    // The save names weapon 9 as the best but owns only the first two, so 3 is new and yet no
    // improvement.
    save.OwnedUpTo(2).Scene("MaxWeapon", "Weapon1_9");
    Start(save);
    PlayerDataSystem& player = PlayerDataSystem::Instance();

    player.SetWeaponHaveData("Weapon1_2");
    EXPECT_FALSE(UIStation::Instance().IsLiningUp(eUI::NewWeapon));
    player.SetWeaponHaveData("Weapon1_3");
    EXPECT_TRUE(UIStation::Instance().IsLiningUp(eUI::NewWeapon));
    EXPECT_EQ(player.GetMaxWeapon(), "Weapon1_9");
    // Ten beats nine by number, though as text "Weapon1_10" sorts before "Weapon1_9".
    player.SetWeaponHaveData("Weapon1_10");
    EXPECT_EQ(player.GetMaxWeapon(), "Weapon1_10");
}

TEST_F(ProgressPlayTest, TheFirstWeaponOfTheSetIsRecordedWithoutANotice) {
    Start(save.OwnedUpTo(0));
    PlayerDataSystem& player = PlayerDataSystem::Instance();
    ASSERT_FALSE(player.IsWeaoonHave("Weapon1_1"));
    player.SetWeaponHaveData("Weapon1_1");
    EXPECT_FALSE(UIStation::Instance().IsLiningUp(eUI::NewWeapon));
    EXPECT_TRUE(player.IsNewWeapon("Weapon1_1"));
    EXPECT_EQ(player.GetMaxWeapon(), "Weapon1_1");
}

TEST_F(ProgressPlayTest, TheDailyRewardIsPaidOnce) {
    save.Root("GotTodayReward", false);
    Start(save);
    PlayerDataSystem::Instance().GetDailyReward();
    PlayerDataSystem::Instance().GetDailyReward();
    EXPECT_EQ(ValueSystem::Instance().FreeGem(), 20);
    EXPECT_TRUE(StoredSave()["GotTodayReward"].AsBool());
}

TEST_F(ProgressPlayTest, OnlyADrawThatRaisesALevelPastTheFirstCountsAsAnUpgrade) {
    Start(save);
    // The running total after each of four draws: only the third one adds to it.
    for (const int upgrades : {0, 0, 1, 1}) {
        GachaSystem::Gacha(GachaSystem::First_Machine_ID, 1);
        EXPECT_EQ(Progress(eAchievementType::UpgradeEquip), upgrades);
    }
}

TEST_F(ProgressPlayTest, ASecondSpeedUpCountsFromTheEndOfTheFirst) {
    Start(save);
    const DateTime start = Game().Clock().Now();
    GameSystem::SpeedUpSystem().AdsCDCallBack();
    Game().Wait(10);
    GameSystem::SpeedUpSystem().AdsCDCallBack();
    // The second call comes 10 seconds in; counting from that moment would end at 190 seconds and
    // throw away the 170 still running.
    EXPECT_EQ(SavedScene().SpeedUpEndTime, start.AddSeconds(2 * 180));
}

TEST_F(ProgressPlayTest, EquipmentLengthensTheSpeedUpByWholeSeconds) {
    Start(save.Item("1141", 1));
    // With 60, a tenth more would be exactly 66 and no rounding would show.
    EditRecord<ValueTable>("Common").Skill_2X_Plus_Sec = 61;
    // A tenth more: 67.1 seconds.
    EXPECT_EQ(GameSystem::SpeedUpSystem().AddTime(), 67);
}

TEST_F(ProgressPlayTest, ASkillIsUsedUpOnlyWhenItTakesEffect) {
    Start(save);
    ThunderSkillSystem& thunder = GameSystem::ThunderSkillSystem();
    const StageManager& stage = GameSystem::Instance().StageManager();
    ASSERT_TRUE(Game().WaitUntil([&] { return !stage.CanAttack(); }));
    thunder.ThunderAttack();
    GameSystem::ThunderDotSystem().DotAttack();
    EXPECT_EQ(thunder.StateNow, eCoolDownStateNow::Idle);
    EXPECT_EQ(GameSystem::ThunderDotSystem().StateNow, eCoolDownStateNow::Idle);

    ASSERT_TRUE(Game().WaitUntil([&] { return stage.CanAttack(); }));
    // The second round of presses finds the skills already in use and must change nothing, so five
    // uses are counted and not ten. No frame runs after the presses, so the end times are exact
    // sums from the present.
    for (int press = 0; press < 2; ++press) {
        GameSystem::ThunderDotSystem().DotAttack();
        thunder.ThunderAttack();
        GameSystem::ProfitsUpSystem().ProfitsUp();
        GameSystem::DoubleStrikeSystem().DoubleStrike();
        GameSystem::TripleStrikeSystem().TripleStrike();
    }
    EXPECT_EQ(thunder.EndTime(), Game().Clock().Now().AddSeconds(60));
    EXPECT_EQ(GameSystem::ProfitsUpSystem().RemainTime(), 45);
    // Where a skill has a lasting effect, its cool-down follows that effect: profits last 45
    // seconds and cool for 480 more, so they end at 525.
    for (const auto& [end, seconds] : {std::pair(&SceneData::DotCDEndTime, 90),
                                       {&SceneData::ProfitsUpEndTime, 45 + 480},
                                       {&SceneData::DoubleStrikeEffectTime, 15},
                                       {&SceneData::DoubleStrikeEndTime, 15 + 240},
                                       {&SceneData::TripleStrikeEffectTime, 15},
                                       {&SceneData::TripleStrikeEndTime, 15 + 240}}) {
        EXPECT_EQ(SavedScene().*end, Game().Clock().Now().AddSeconds(seconds));
    }
    EXPECT_EQ(Progress(eAchievementType::UseSkill), 5);
}

TEST_F(ProgressPlayTest, ASaveAtTheEndsOfEveryRangeIsPlayedAndWrittenBackSound) {
    // The amounts lie far outside the range of a double, and the offsets push both times beyond
    // the years 1 to 9999 once converted to UTC.
    for (const auto& [number, money, time] : {std::tuple(INT_MAX, "9E+90000", "9999-12-31T23:59:59-14:00"),
                                              {INT_MIN, "-9E-90000", "0001-01-01T00:00:00+14:00"}}) {
        SCOPED_TRACE(number);
        for (const char* member : {"LevelUpGem", "Level", "Exp", "Chapter", "Stage", "PlaceCount"})
            save.Scene(member, number);
        for (const char* member : {"Money", "OfflineMoney"}) save.Scene(member, money);
        for (const char* member :
             {"LeaveStageTime", "SpeedUpEndTime", "ProfitsUpEffectTime", "TripleStrikeEffectTime", "WheelCDEndTime"})
            save.Scene(member, time);
        for (const char* item : {"11", "12", "1021", "1161"}) save.Item(item, number);
        save.Root("LoginDays", number).Root("TomorrowTime", time).Platforms(std::vector<std::string>(9, "Weapon1_40"));
        Game().Restart();
        Start(save);
        Game().Wait(15);

        // The first load may repair this save; the restart reads what the game itself wrote, which
        // must be sound.
        log.Clear();
        Restart();
        EXPECT_FALSE(log.Contains("damaged save"));
    }
}

TEST_F(ProgressPlayTest, NoSaveOfANewPlayersFirstMinutesWouldNeedRepair) {
    Start();
    std::string last;
    std::vector<std::string> repairs;
    const auto listener = Game().afterFrame.Add([&] {
        const std::string text = Game().GetDevice().Preferences().GetString("GameSave1");
        // The exchange stores the new text and returns the old one, so a save is parsed only in
        // the frame where it changed.
        if (std::exchange(last, text) == text) return;
        PlayerData record = ReadSaveText(text, Game().Clock().Now()).Record;
        std::ranges::copy(RepairSave(record, Game().Clock().Now()), std::back_inserter(repairs));
    });
    playtest::Bot(Game()).Play(150);
    Game().afterFrame.Remove(listener);
    EXPECT_EQ(repairs, std::vector<std::string>{});
    // Shows that the bot got past the first chapter, so the empty list of repairs covers real
    // progress.
    EXPECT_GT(SavedScene().Chapter, 1);
}

}  // namespace
}  // namespace game
