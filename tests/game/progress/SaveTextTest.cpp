/*
 * Checks that save text and player records turn into each other without loss, and that damaged
 * text costs as little as possible. ReadSaveText gets a text and a fixed current time and returns
 * two parts: Record, the player's data, and Dropped, the notes on whatever was not taken as
 * written. Records are compared whole, so a single wrong member fails a test. WriteSaveText closes
 * the circle by turning a record back into text. Text that cannot be a save at all ends in a
 * JsonError instead.
 */
#include "game/progress/save/SaveText.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/core/Json.h"
#include "support/ScopedTimeZone.h"

namespace game {
namespace {

// Passed in as the current time, which a new record takes for its time members. A fixed moment in
// universal time keeps the expected texts the same on every machine and at every hour.
const DateTime kNoon(2030, 1, 1, 12, 0, 0, DateTime::Zone::Universal);

// Written by hand, with a different value in every member so that no two can be swapped unnoticed.
constexpr std::string_view kHandWritten =
    R"({"AppVersion":"1.0","TotalPlayTime":"1.02:03:04.5000000","CloseAppTime":"2030-01-01T12:00:00.25Z",)"
    R"("TomorrowTime":"2030-01-02T05:00:00","GotTodayReward":true,"LoginDays":3,"FeatureTip":524291,)"
    R"("ItemStateDatas":{"1021":{"Count":3,"State":1,"IsNew":false,"IsLevelUp":true}},)"
    R"("SceneDatas":{"1":{"Money":"1.234E+3","OfflineMoney":"0.0E+0","LevelUpGem":13,"Level":5,"Exp":40,"Chapter":2,)"
    R"("Stage":11,"IsLoseBoss":true,"HaveShownDefeatBoss":false,"LeaveStageTime":"2030-01-01T12:00:01Z",)"
    R"("SpeedUpEndTime":"2030-01-01T12:00:02Z","ProfitsUpEffectTime":"2030-01-01T12:00:03Z",)"
    R"("ProfitsUpEndTime":"0001-01-01T00:00:00","DoubleStrikeEffectTime":"2030-01-01T12:00:05Z",)"
    R"("DoubleStrikeEndTime":"2030-01-01T12:00:06Z","TripleStrikeEffectTime":"2030-01-01T12:00:07Z",)"
    R"("TripleStrikeEndTime":"2030-01-01T12:00:08Z","ThunderCDEndTime":"2030-01-01T12:00:09Z",)"
    R"("DotCDEndTime":"2030-01-01T12:00:10Z","FreeGachaCDEndTime":"2030-01-01T12:00:11Z",)"
    R"("WheelCDEndTime":"2030-01-01T12:00:12Z","MonsterFight":{},"WeaponHave":{"Weapon1_1":{"IsNew":false}},)"
    R"("MaxWeapon":"Weapon1_1","PlaceCount":6,)"
    R"("PlaceWeaponDatas":[{"ID":"Weapon1_1","Pos":{"x":-1.1,"y":2.0,"z":0.0}}],)"
    R"("PlatformStateDatas":[{"ID":""},{"ID":"Weapon1_1"}],"ArriveStages":["1-1","1-2"],)"
    R"("WeaponBuyDatas":{"Weapon1_1":{"MoneyTimes":7,"GemTimes":8}},)"
    R"("AchievementProgressDatas":{"KillMonster":{"Progress":5000000000,"NowRank":2}},)"
    R"("AchievementRewardStates":{"KillMonster_1":2},"IsGetAnyGacha":true}}})";

// Because the last check compares the text character by character, the sample must also match the
// writer's member order, spacing and number style, such as 1.234E+3 for money.
TEST(SaveTextTest, AHandWrittenTextIsReadAndWrittenBackExactly) {
    const ParsedSave save = ReadSaveText(kHandWritten, kNoon);
    // The scene's key is the text "1" in the file but the number 1 in the record. The reference
    // points into save, which therefore has to outlive it.
    const SceneData& scene = save.Record.SceneDatas.at(1);

    EXPECT_THAT(save.Dropped, testing::IsEmpty());
    // 524291 is 1 + 2 + 524288, so exactly three flags are set: bits 0, 1 and 19.
    EXPECT_EQ(save.Record.FeatureTip,
              eFeatureTip::GameOpening | eFeatureTip::MergeWeapon | eFeatureTip::DragToPlatform2);
    // The scene's times lie a different number of seconds after noon, so a mix-up of two members
    // shows as a wrong offset; this one is stored as 12:00:10Z.
    EXPECT_EQ(scene.DotCDEndTime, kNoon.AddSeconds(10));
    EXPECT_EQ(scene.PlaceWeaponDatas.at(0), PlaceWeaponData("Weapon1_1", {-1.1f, 2}));
    // Five billion does not fit in 32 bits, so this fails if the progress is narrowed anywhere on
    // its way in.
    EXPECT_EQ(scene.AchievementProgressDatas.at(eAchievementType::KillMonster).Progress, 5'000'000'000);
    EXPECT_EQ(WriteSaveText(save.Record), kHandWritten);
}

TEST(SaveTextTest, ANewRecordComesBackEqualWithItsTimesInTheDevicesZone) {
    // Has to stand before the record is made, since ToLocal uses the zone in force. Noon universal
    // time is 13:00 in a Central European winter, hence the +01:00 in the text below.
    const ScopedTimeZone zone(ScopedTimeZone::kCentralEurope);
    const PlayerData record(kNoon.ToLocal());
    const std::string text = WriteSaveText(record);
    EXPECT_EQ(text, R"({"AppVersion":"","TotalPlayTime":"00:00:00","CloseAppTime":"2030-01-01T13:00:00+01:00",)"
                    R"("TomorrowTime":"2030-01-01T13:00:00+01:00","GotTodayReward":false,"LoginDays":1,)"
                    R"("FeatureTip":0,"ItemStateDatas":{},"SceneDatas":{}})");
    // The reading clock is a minute ahead of the one that made the record. A time that was
    // replaced by its default instead of being read would be 60 seconds off and break the
    // equality.
    const ParsedSave save = ReadSaveText(text, kNoon.AddSeconds(60));
    EXPECT_TRUE(save.Record == record);
    EXPECT_THAT(save.Dropped, testing::IsEmpty());
}

// Such a text reads, but not back whole: each member that it lacks or holds otherwise than the game writes is noted.
TEST(SaveTextTest, AbsentMembersKeepTheirDefaultsAndUnknownOnesAreIgnored) {
    const ParsedSave save = ReadSaveText(R"({"Later": [1], "SceneDatas": {"1": {"MaxWeapon": null, "Level": 4,
        "Money": 1500, "OfflineMoney": 2.5e300,
        "WheelCDEndTime": "2030-01-01T21:00:00+09:00", "AchievementProgressDatas": {"killmonster": {"Progress": 9}}}},
        "ItemStateDatas": {"11": {"IsNew": true}}})",
                                         kNoon);

    // Starts as a new record made at the same moment as the reading, so only what the text really
    // supplies has to be set by hand.
    PlayerData expected(kNoon);
    // The text says IsNew is true, yet the expected item is a plain default one: the flag follows
    // from the State, which the text leaves out.
    expected.ItemStateDatas["11"] = {};
    SceneData& scene = expected.SceneDatas.emplace(1, SceneData(kNoon)).first->second;
    scene.Level = 4;
    // Amounts are kept as text in scientific form, so the number 1500 becomes 1.5E+3.
    scene.Money = "1.5E+3";
    scene.OfflineMoney = "2.5E+300";
    // 21:00 at nine hours ahead of universal time is 12:00 universal time, the same moment as
    // kNoon.
    scene.WheelCDEndTime = kNoon;
    // The key is written "killmonster" in the text, so achievement names are matched without
    // regard to case. The missing NowRank starts at 1, not 0.
    scene.AchievementProgressDatas[eAchievementType::KillMonster] = {.Progress = 9, .NowRank = 1};
    EXPECT_TRUE(save.Record == expected) << WriteSaveText(save.Record);
    // A superset is enough, because the short text lacks many more members and each of those adds
    // a note of its own.
    EXPECT_THAT(save.Dropped, testing::IsSupersetOf({
                                  "gave its default to the missing Chapter",
                                  "gave its default to the missing AppVersion",
                                  "gave its default to MaxWeapon, expected a string, found null",
                                  "read Money from a number, where its text belongs",
                                  "took IsNew from the State, not from the text",
                              }));
    EXPECT_THAT(save.Dropped, testing::Not(testing::Contains(testing::HasSubstr("Later"))));
}

TEST(SaveTextTest, TextsThatAreNoSaveAreRefused) {
    // In turn: nothing, valid JSON that is no object (twice), a save cut off in the middle,
    // nesting so deep that a parser recursing without a limit would exhaust the stack, and bytes
    // that can never occur in UTF-8.
    const std::string texts[] = {
        "",
        "null",
        "[]",
        std::string(kHandWritten.substr(0, 400)),
        std::string(100'000, '['),
        "{\"AppVersion\":\"\xff\xfe\"}",
    };
    for (const std::string& text : texts) EXPECT_THROW(ReadSaveText(text, kNoon), JsonError) << text.substr(0, 80);
}

// Whatever its type, a member of the wrong type takes a new record's default, and a number beyond the range of its
// member the nearest value within; either is noted, all else is read, and the result is written back unchanged.
TEST(SaveTextTest, EachBadMemberCostsOnlyItself) {
    // Each pair holds a damaged text and a plain one that must read as the same record. State 256
    // becomes 255, Exp 24.5 becomes 25, and of a repeated key the last value counts, even when the
    // two spellings differ only in case. A list entry of the wrong type stays as a default so that
    // the others keep their positions, whereas a map entry of the wrong type disappears. A reward
    // state of 300 is also removed, not lowered to 255.
    const std::pair<std::string, std::string> cases[] = {
        {R"({"LoginDays":null,"GotTodayReward":"true","AppVersion":5,"TotalPlayTime":{}})", "{}"},
        {R"({"LoginDays":3000000000,"FeatureTip":1e20})", R"({"LoginDays":2147483647,"FeatureTip":2147483647})"},
        {R"({"ItemStateDatas":{"11":{"Count":"3","State":256},"12":7,"13":[]}})",
         R"({"ItemStateDatas":{"11":{"State":255}}})"},
        {R"({"ItemStateDatas":[],"SceneDatas":{"1":7}})", "{}"},
        {R"({"SceneDatas":{"2":{"Level":"24","Exp":24.5,"Stage":-1e30,"IsLoseBoss":"false","MaxWeapon":5,)"
         R"("ArriveStages":{},"WeaponHave":["Weapon1_1"],"MonsterFight":{"m":{"IsNew":0}}}}})",
         R"({"SceneDatas":{"2":{"Exp":25,"Stage":-2147483648,"MonsterFight":{"m":{}}}}})"},
        {R"({"SceneDatas":{"1":{"PlaceWeaponDatas":[{"ID":"Weapon1_1","Pos":{"x":1e300,"y":"2","z":-1e39}},7],)"
         R"("PlatformStateDatas":[{"ID":7},"Weapon1_1",{"ID":"Weapon1_2"}],"ArriveStages":["1-1",2]}}})",
         R"({"SceneDatas":{"1":{"PlaceWeaponDatas":[{"ID":"Weapon1_1","Pos":{"x":3.4028235e38}},{}],)"
         R"("PlatformStateDatas":[{},{},{"ID":"Weapon1_2"}],"ArriveStages":["1-1",""]}}})"},
        {R"({"SceneDatas":{"1":{"Money":"1e999999999","OfflineMoney":"-2.5E+100001","LevelUpGem":true}}})",
         R"({"SceneDatas":{"1":{"Money":"1E+9998","OfflineMoney":"0.0E+0"}}})"},
        {R"({"SceneDatas":{"1":{"Money":"12.)" + std::string(100'000, '0') + R"(9","OfflineMoney":[]}}})",
         R"({"SceneDatas":{"1":{"Money":"1.2E+1"}}})"},
        {R"({"SceneDatas":{"1":{"AchievementProgressDatas":{"KillMonster":{"Progress":1e30,"NowRank":-1},)"
         R"("UseSkill":{"Progress":"5"}},"AchievementRewardStates":{"a":"1","b":300,"c":1}}}})",
         R"({"SceneDatas":{"1":{"AchievementProgressDatas":{"KillMonster":{"Progress":9223372036854775807,)"
         R"("NowRank":0},"UseSkill":{}},"AchievementRewardStates":{"c":1}}}})"},
        {R"({"SceneDatas":{"1":{"Chapter":3,"Chapter":4}}})", R"({"SceneDatas":{"1":{"Chapter":4}}})"},
        {R"({"SceneDatas":{"1":{"AchievementProgressDatas":{"KillMonster":{"Progress":1},"killmonster":{"Progress":2}}}}})",
         R"({"SceneDatas":{"1":{"AchievementProgressDatas":{"KillMonster":{"Progress":2}}}}})"},
    };
    for (const auto& [text, expected] : cases) {
        // One of the texts holds over 100,000 digits, so only its beginning goes into a failure
        // message.
        SCOPED_TRACE(text.substr(0, 200));
        const ParsedSave save = ReadSaveText(text, kNoon);
        // Only the records are compared: the expected text is itself incomplete and would bring
        // notes of its own.
        EXPECT_TRUE(save.Record == ReadSaveText(expected, kNoon).Record) << WriteSaveText(save.Record);
        EXPECT_THAT(save.Dropped, testing::Not(testing::IsEmpty()));

        // The second pass shows that repairs are final. The written text is complete and within
        // range, so reading it changes nothing and leaves no notes.
        const ParsedSave again = ReadSaveText(WriteSaveText(save.Record), kNoon);
        EXPECT_TRUE(again.Record == save.Record);
        EXPECT_THAT(again.Dropped, testing::IsEmpty());
    }
}

}  // namespace
}  // namespace game
