/*
 * Checks the tables that turn JSON content into typed records, and the data assets and labels
 * built on them. Many tests build a table from a few lines of JSON, which keeps them independent
 * of the real content; others load the real tables through ResourceStation. A recurring subject is
 * what a lookup gives for an unknown id and whether it says so in the log.
 */
#include <set>

#include "engine/core/ContentError.h"
#include "engine/ui/Label.h"
#include "game/data/AchievementTable.h"
#include "game/data/ChapterTable.h"
#include "game/data/EquipScriptableObject.h"
#include "game/data/EquipTable.h"
#include "game/data/ItemTable.h"
#include "game/data/LocalSpriteScriptableObject.h"
#include "game/data/LocalizationTable.h"
#include "game/data/MonsterScriptableObject.h"
#include "game/data/MonsterSpecialCaseTable.h"
#include "game/data/MonsterTable.h"
#include "game/data/ShopTable.h"
#include "game/data/TutorialTable.h"
#include "game/data/ValueTable.h"
#include "game/data/WeaponScriptableObject.h"
#include "game/data/WeaponTable.h"
#include "game/foundation/ResourceStation.h"
#include "game/progress/PlayerPrefsSystem.h"
#include "support/EditRecord.h"
#include "support/GameTest.h"

namespace game {
namespace {

class TableTest : public GameTest {
protected:
    void SetUp() override {
        Game();
        // Texts are compared in English, so the language is fixed. Clearing the log comes last and
        // drops what the start has written, since tests below expect it to hold no errors, or
        // exactly one.
        PlayerPrefsSystem::SetNowLanguage(eLanguage::EN);
        log.Clear();
    }
};

using Ids = std::vector<std::string>;

TEST_F(TableTest, EachTableIsBuiltOnceForTheRun) {
    const ShopTable& shop = ResourceStation::LoadJson<ShopTable>();
    // The same address means the same object, so a change made to one of its records is seen by
    // everyone who loads the table.
    EXPECT_EQ(&ResourceStation::LoadJson<ShopTable>(), &shop);
    EXPECT_EQ(shop.Cost("Weapon1_1"), "130");
}

TEST_F(TableTest, KeepsTheFilesOrderAndFillsInWhatIsMissing) {
    const WeaponTable weapons(
        Json::Parse(R"({"b": {"Stage": 1, "Level": 1, "Effect": 11}, "a": {"Stage": 1, "Level": 1}})"));
    // The file lists b first, so it comes before a, and the first id of stage 1 follows that order
    // too.
    EXPECT_EQ(weapons.GetListID(), (Ids{"b", "a"}));
    EXPECT_EQ(weapons.Stage1stID(1), "b");
    EXPECT_EQ(weapons.Stage1stID(2), "");
    EXPECT_EQ(weapons.Effect("b"), eEffect::KEL_fight11);
    // A known record without the field gives an empty string, unlike the 0 that Damage gives for
    // an unknown id in the next test.
    EXPECT_EQ(weapons.Damage("a"), "");
    EXPECT_TRUE(log.Errors().empty());

    // Data is the lookup that speaks up: it hands back a blank record and logs one error.
    EXPECT_EQ(weapons.Data("c").Level, 0);
    EXPECT_EQ(log.Errors(), Ids{"Not ContainsKey : c"});
}

TEST_F(TableTest, LookupsOfAnUnknownIdSilentlyGiveTheirOwnDefaults) {
    const MonsterSpecialCaseTable stages(Json::Parse(R"({"1-10": {"HP": "450"}})"));
    const AchievementTable achievements(
        Json::Parse(R"({"a": {"Type": 8, "Rank": 1}, "b": {"Type": 9, "Rank": 2}, "c": {"Type": 9, "Rank": 1}})"));
    // The key is chapter, then stage, so 1 and 10 find the entry while 10 and 1 do not.
    // KillMonster is type 9, where c wins by its rank of 1 although b comes earlier in the file.
    const std::pair<std::string, const char*> cases[] = {
        {stages.HP(1, 10), "450"},
        {stages.HP(10, 1), "0"},
        {achievements.Type1stID(eAchievementType::KillMonster), "c"},
        {achievements.Type1stID(eAchievementType::Use2X), ""},
        {WeaponTable().Damage("x"), "0"},
        {MonsterTable().HP("x"), "1"},
        {MonsterTable().AnimationShow("x"), ""},
        {ShopTable().Cost("x"), "0"},
    };
    for (const auto& [found, expected] : cases) EXPECT_EQ(found, expected);
    EXPECT_EQ(achievements.Type("x"), eAchievementType::BuyWeaponTimes);
    // A MaxCount of -1 means no limit, and an unknown item has none either. With a limit of 3, a
    // count of 2 is still below it and 3 has reached it.
    const ItemTable items(Json::Parse(R"({"any": {"MaxCount": -1}, "few": {"MaxCount": 3}})"));
    EXPECT_TRUE(items.IsUnlimited("any"));
    EXPECT_TRUE(items.IsUnlimited("x"));
    EXPECT_FALSE(items.IsUnlimited("few"));
    EXPECT_EQ(std::pair(items.IsMaxCount("few", 2), items.IsMaxCount("few", 3)), std::pair(false, true));
    EXPECT_EQ(ValueTable().LevelUp_Reward_Gem(5), 13);
    EXPECT_EQ(LocalSpriteScriptableObject("LocalSprite").GetNowLocalSprite("x"), nullptr);
    EXPECT_TRUE(log.Errors().empty());
}

TEST_F(TableTest, RejectsAFaultyRecord) {
    // Three kinds of fault: an unknown field name, text where a number belongs, and a number that
    // is no effect. Each must stop the table from being built instead of falling back to a
    // default.
    for (const char* file : {R"({"a": {"Levle": 1}})", R"({"a": {"Level": "1"}})", R"({"a": {"Effect": 99}})"}) {
        EXPECT_THROW(WeaponTable{Json::Parse(file)}, ContentError) << file;
    }
}

TEST_F(TableTest, ChaptersBeyondTheLastRepeatItAndNoMonsterComesTwiceInARow) {
    Start();
    ChapterTable chapters(Json::Parse(R"({
        "Chapter1_1": {"Boss": "first", "Monster1": "only"},
        "Chapter1_2": {"Boss": "last", "Monster1": "a", "Monster2": "", "Monster3": "b", "Monster5": "c"},
        "Chapter2_1": {"Boss": "elsewhere", "Monster1": "x"}})"));
    // Chapter2_1 does not count towards the last chapter, which is therefore 2, and chapter 9
    // reads the record of Chapter1_2.
    EXPECT_EQ(chapters.LastChapter(), 2);
    EXPECT_EQ(chapters.Boss("Chapter1_9"), "last");
    // Empty and absent slots are skipped, which leaves a, b and c. The index counts from 0 among
    // those, so 2 gives c although it stands in Monster5.
    EXPECT_EQ(chapters.MonsterCount("Chapter1_2"), 3);
    EXPECT_EQ(chapters.Monster("Chapter1_2", 2), "c");
    EXPECT_EQ(chapters.Monster("Chapter1_1"), "only");

    // The draws come from the three monsters of Chapter1_2. No two neighbours may be equal, and
    // fifty draws make it all but certain that each of the three turns up.
    Ids drawn(50);
    for (std::string& monster : drawn) monster = chapters.Monster("Chapter1_9");
    EXPECT_EQ(std::ranges::adjacent_find(drawn), drawn.end());
    EXPECT_EQ(std::set(drawn.begin(), drawn.end()).size(), 3u);
}

TEST_F(TableTest, EquipmentIsFiledByKindAndDescribedByItsBonuses) {
    const EquipTable equipment(Json::Parse(R"({
        "70": {"Type": 7}, "31": {"Type": 3, "Rank": 1, "BoxLv": 1, "Damage": 5}, "71": {"Type": 7, "Rank": 1}})"));
    // Kinds come in the order in which the file first names them, not sorted by number.
    EXPECT_EQ(equipment.Types(), (std::vector{7, 3}));
    // The material is the kind's record of rank 1, not 70, which comes first but has no rank.
    EXPECT_EQ(equipment.GetUpgradeMaterialID(7), "71");
    // Bonuses that the record does not have get no line, so two remain, joined by a line break.
    EXPECT_EQ(equipment.EquipFetureLocalization("31"), "<sprite=0>Damage +5%\n<sprite=10>Forged weapon level +1");
    // Kind 3 has no rank 2 here. The lookup returns a blank record, whose Type is 0, and logs the
    // pair it was asked for.
    EXPECT_EQ(equipment.GetEquipData(3, 2).Type, 0);
    EXPECT_TRUE(log.Contains("sEquipData [3,2] is Not Exist!!!"));
}

TEST_F(TableTest, ATasksStepsKnowTheirIds) {
    const TutorialTable script(Json::Parse(R"({"7": {"ID": "t"}, "6": {"ID": "other"}, "5": {"ID": "t"}})"));
    // The records are keyed by step and grouped by their ID field. Within a task the steps keep
    // the file's order, 7 before 5, and Step is filled from the key.
    const std::vector<TutorialData>& steps = script.Tasks().at("t");
    ASSERT_EQ(steps.size(), 2u);
    EXPECT_EQ(steps[0].Step, "7");
    EXPECT_EQ(steps[1].Step, "5");
}

TEST_F(TableTest, OnlyTheLocalizedTextHasItsLineBreaks) {
    const LocalizationTable texts(Json::Parse(R"({"id": {"EN": "one[r]two"}})"));
    // The stored text marks a line break as [r]. LocalizationText replaces the mark, while TextEN
    // returns the text as stored.
    EXPECT_EQ(texts.LocalizationText("id"), "one\ntwo");
    EXPECT_EQ(texts.TextEN("id"), "one[r]two");
    EXPECT_EQ(texts.LocalizationText("unknown"), "");
}

TEST_F(TableTest, ALabelFillsItselfUnlessItsTemplateSaysNotTo) {
    Start();
    for (const auto& [isAuto, text] : {std::pair(true, "Gem"), {false, "Own"}}) {
        Json source = Json::Parse(R"({"Label": {"text": "Own"}})");
        source.Set("SdfTextLocalization",
                   Json::Object({{"LocalizationID", "Item_Gem_Name"}, {"IsAutoAssign", isAuto}}));
        const Template label("Label", source);
        const Node& node = label.Instantiate(nullptr);
        // One frame gives the localization component the chance to fill the label. With
        // IsAutoAssign off, the template's own text must still be there afterwards.
        Game().Frames(1);
        EXPECT_EQ(node.Get<Label>()->Text(), text);
    }
}

TEST_F(TableTest, DataAssetsTakeTheirValuesFromTheTables) {
    // Edited before the asset is created, so the 1.5s expected below shows that the value comes
    // from the table.
    EditRecord<WeaponTable>("Weapon1_3").Speed = 1.5f;
    // Speeds drop needless zeros, as in 1s, while the large damage keeps three decimals, as in
    // 3.690T.
    const std::tuple<const char*, const char*, const char*> properties[] = {{"Weapon1_1", "Speed", "1s"},
                                                                            {"Weapon1_2", "Speed", "0.9s"},
                                                                            {"Weapon1_3", "Speed", "1.5s"},
                                                                            {"Weapon1_9", "Crits", "7%"},
                                                                            {"Weapon1_40", "Damage", "3.690T"}};
    for (const auto& [id, property, text] : properties)
        EXPECT_EQ(WeaponScriptableObject(id).PropertyStr(property), text);

    EXPECT_TRUE(MonsterScriptableObject("Boss1").AnimationShow.starts_with("Boss_Show"));
    const EquipScriptableObject helm("Equip10_1");
    // An asset's name and its record's id differ: Equip10_1 stands for 191. A helm can lack the
    // picture behind the paper doll, so null is a normal value for that sprite.
    EXPECT_EQ(helm.ID, "191");
    EXPECT_EQ(helm.MobCoin, 3);
    EXPECT_NE(helm.SpritePaperDollPlus, nullptr);
    EXPECT_EQ(helm.SpritePaperDollBack, nullptr);
}

}  // namespace
}  // namespace game
