#include "SourceDirectory.h"
#include "common/FullDisk.h"
#include "engine/core/Files.h"
#include "game/progress/PlayerPrefsSystem.h"
#include "game/progress/save/EditorMaster.h"
#include "game/progress/save/SaveRepair.h"
#include "support/KeepingBlocked.h"
#include "support/ProgressTest.h"
#include "support/SaveBuilder.h"
#include "support/ScopedTimeZone.h"

namespace game {
namespace {

using engine::Json;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::UnorderedElementsAre;

class SaveStoreTest : public ProgressTest {
protected:
    // The harness plays no scene, and a save loads only with a game in the battle scene.
    SaveStoreTest() { player.SceneData(PlayerData::BattleScene).Chapter = 2; }

    std::string Whole(std::string_view text) const { return WrittenText(text, clock.Now()); }

    std::string TextOfDay(int day) const {
        return Whole(Format(R"({{"LoginDays":{0},"SceneDatas":{{"1":{{"Chapter":2}}}}}})", day));
    }

    std::vector<std::string> KeptAside(std::string_view kind = "DamagedSave") {
        std::vector<std::string> texts;
        for (const auto& file : std::filesystem::directory_iterator(application.GetDevice().DataPath())) {
            if (file.path().filename().string().starts_with(kind)) texts.push_back(*ReadFile(file));
        }
        return texts;
    }

    void ForgetKeptAside() {
        for (const auto& file : std::filesystem::directory_iterator(application.GetDevice().DataPath())) {
            if (file.path().extension() == ".txt") std::filesystem::remove(file);
        }
    }

    RootMaster store;
};

TEST_F(SaveStoreTest, EverySaveWritesBothCopiesAndTheyTakeTurns) {
    player.SetMoney(10);
    player.Save(false);
    EXPECT_THAT(StoredText(), testing::HasSubstr(R"("Money":"1E+1")"));
    EXPECT_EQ(prefs.GetString("GameSave2"), StoredText());
    EXPECT_STREQ(RootMaster::UseKey(), "GameSave2");
    player.Save(false);
    EXPECT_STREQ(RootMaster::UseKey(), "GameSave1");

    EXPECT_TRUE(store.Load() == player.PlayerData());
    EXPECT_THAT(KeptAside(), IsEmpty());
}

// The guide's example leaves out most members: it loads, but as a repaired copy.
TEST_F(SaveStoreTest, TheExampleOfTheGuideLoads) {
    const std::string guide = ReadFile(TWINFORGE_SOURCE_DIR "/docs/save-format.md").value();
    const std::size_t start = guide.find("\n    {\"") + 5;
    const std::string example = guide.substr(start, guide.find('\n', start) - start);
    store.SaveDataString(example);

    const PlayerData record = store.Load();
    const SceneData& scene = record.SceneDatas.at(1);
    EXPECT_EQ(std::tuple(scene.Money, scene.Chapter, scene.PlatformStateDatas.at(0).ID),
              std::tuple("1.5E+6", 3, "Weapon1_8"));
    EXPECT_THAT(KeptAside(), ElementsAre(example));
}

/// A way from the top of a save to one of its values: member names and list places.
using JsonPath = std::vector<std::variant<std::string, std::size_t>>;

/// Each member of a record, at any depth, and one entry of each list and map, with whether it may be removed: an entry
/// may not, since a save with one entry fewer is as whole as any.
void CollectValues(const Json& value, bool isMap, JsonPath& path, std::vector<std::pair<JsonPath, bool>>& values) {
    static const std::set<std::string, std::less<>> maps = {"ItemStateDatas",         "SceneDatas",
                                                            "MonsterFight",           "WeaponHave",
                                                            "WeaponBuyDatas",         "AchievementProgressDatas",
                                                            "AchievementRewardStates"};
    if (value.IsArray() && value.Size() > 0) {
        path.emplace_back(std::size_t{0});
        values.emplace_back(path, false);
        CollectValues(value[0], false, path, values);
        path.pop_back();
    }
    if (!value.IsObject()) return;
    for (const auto& [name, member] : value.Members()) {
        path.emplace_back(name);
        values.emplace_back(path, !isMap);
        CollectValues(member, !isMap && maps.contains(name), path, values);
        path.pop_back();
        if (isMap) break;
    }
}

/// The save with the value at the end of the path replaced, or removed for nothing.
std::string Spoilt(Json save, const JsonPath& path, const std::optional<Json>& replacement) {
    Json* parent = &save;
    for (std::size_t step = 0; step + 1 < path.size(); ++step) {
        parent = std::visit(
            [&]<class Step>(const Step& at) -> Json* {
                if constexpr (std::same_as<Step, std::string>)
                    return parent->Find(at);
                else
                    return &parent->Items()[at];
            },
            path[step]);
    }
    if (const auto* index = std::get_if<std::size_t>(&path.back())) {
        parent->Items()[*index] = *replacement;
    } else if (replacement) {
        parent->Set(std::get<std::string>(path.back()), *replacement);
    } else {
        parent->Erase(std::get<std::string>(path.back()));
    }
    return save.Dump();
}

// A copy counts as clean only when it reads back whole, or a copy with a hole would be loaded over a good one and the
// next save would write it over both. Each value of a save that the game wrote, null, missing or of another type,
// makes the copy read first a repaired one: the other, as written, loads, and the spoilt one is kept.
TEST_F(SaveStoreTest, OnlyACopyThatReadsBackWholeIsClean) {
    store.SaveDataString(ReadFile(TWINFORGE_SOURCE_DIR "/tests/saves/late.json").value());
    const PlayerData record = store.Load();
    const std::string written = WriteSaveText(record);
    ASSERT_EQ(Whole(written), written);
    const Json save = Json::Parse(written);

    std::vector<std::pair<JsonPath, bool>> values;
    JsonPath path;
    CollectValues(save, false, path, values);
    ASSERT_GT(values.size(), 60u);
    for (const auto& [at, mayRemove] : values) {
        const Json* value = &save;
        for (const auto& step : at) {
            value = std::visit(
                [&]<class Step>(const Step& where) -> const Json* {
                    if constexpr (std::same_as<Step, std::string>)
                        return value->Find(where);
                    else
                        return &(*value)[where];
                },
                step);
        }
        const Json otherType = value->IsString() || value->IsObject() || value->IsArray() ? Json(7) : Json("x");
        std::vector<std::string> texts = {Spoilt(save, at, Json()), Spoilt(save, at, otherType)};
        if (mayRemove) texts.push_back(Spoilt(save, at, std::nullopt));
        for (const std::string& text : texts) {
            SCOPED_TRACE(text);
            ForgetKeptAside();
            PlayerPrefsSystem::SetIsLoadBackupData(false);
            prefs.SetString("GameSave1", text);
            prefs.SetString("GameSave2", written);
            EXPECT_TRUE(store.Load() == record);
            EXPECT_THAT(KeptAside(), ElementsAre(text));
        }
    }
}

TEST_F(SaveStoreTest, AnInstantIsWrittenWithTheDevicesOffsetAndSurvivesAJourney) {
    const ScopedTimeZone home(ScopedTimeZone::kCentralEurope);
    player.SetWheelCDEndTime(clock.Now());
    EXPECT_THAT(StoredText(), testing::HasSubstr(R"("WheelCDEndTime":"2030-01-01T13:00:00+01:00")"));

    const ScopedTimeZone abroad("JST-9");
    player.Load();
    EXPECT_EQ(player.GetWheelCDEndTime().ToString(), "2030-01-01T21:00:00+09:00");
}

TEST_F(SaveStoreTest, AnUnreadableCopyIsKeptAsideAndTheOtherIsUsed) {
    prefs.SetString("GameSave1", "{broken");
    prefs.SetString("GameSave2", TextOfDay(4));
    EXPECT_EQ(store.Load().LoginDays, 4);
    EXPECT_TRUE(log.Contains("Load Root Backup GameSave2"));

    prefs.SetString("GameSave2", "also broken");
    EXPECT_TRUE(store.Load() == store.NewData());
    EXPECT_THAT(KeptAside(), UnorderedElementsAre("{broken", "also broken"));
}

// Of two copies, a clean one with progress is loaded, else one that needed repair, else a new game; of two alike, the
// one read first. A copy without progress would start the game anew, and its next save would overwrite the good copy.
TEST_F(SaveStoreTest, TheCopyLoadedIsACleanGameThenARepairedOne) {
    const std::string good = Whole(R"({"SceneDatas":{"1":{"Chapter":3,"Money":"5E+3"}}})");
    const std::string repaired = R"({"SceneDatas":{"1":{"Chapter":4,"Money":"lots"}}})";
    const std::string alsoRepaired = R"({"SceneDatas":{"1":{"Chapter":5,"LeaveStageTime":"not a time"}}})";
    const std::string empty = R"({"SceneDatas":{"1":{}}})";
    const std::string elsewhere = R"({"SceneDatas":{"2":{"Chapter":50}}})";
    const struct {
        std::optional<std::string> first, second;
        int chapter;  // 0 for a new game
        std::vector<std::string> kept;
    } cases[] = {
        {"{}", good, 3, {"{}"}},
        {R"({"Later":{"Chapter":9}})", good, 3, {R"({"Later":{"Chapter":9}})"}},
        {R"({"LoginDays":5,"SceneDatas":{}})", good, 3, {R"({"LoginDays":5,"SceneDatas":{}})"}},
        {R"({"SceneDatas":{"1":null}})", good, 3, {R"({"SceneDatas":{"1":null}})"}},
        {empty, good, 3, {empty}},
        {elsewhere, good, 3, {elsewhere}},
        {repaired, good, 3, {repaired}},
        {good, repaired, 3, {}},
        {repaired, alsoRepaired, 4, {repaired, alsoRepaired}},
        {empty, repaired, 4, {empty, repaired}},
        {repaired, elsewhere, 4, {repaired, elsewhere}},
        {good, "{}", 3, {}},
        {"{}", empty, 0, {"{}", empty}},
        {std::nullopt, "{}", 0, {"{}"}},
        {std::nullopt, std::nullopt, 0, {}},
    };
    EditorMaster files;
    const std::filesystem::path folder = application.GetDevice().DataPath();
    const std::pair<SLMaster*, std::function<void(int, const std::string&)>> stores[] = {
        {&store, [&](int copy, const std::string& text) { prefs.SetString(Format("GameSave{0}", copy), text); }},
        {&files, [&](int copy, const std::string& text) {
             ASSERT_TRUE(WriteFileAtomically(folder / Format("GameSave{0}.dat", copy), text));
         }}};
    for (const auto& [master, write] : stores) {
        for (const auto& [first, second, chapter, kept] : cases) {
            SCOPED_TRACE(first.value_or("none") + " then " + second.value_or("none"));
            prefs.DeleteKey("GameSave1");
            prefs.DeleteKey("GameSave2");
            EditorMaster::DeleteFile(folder / EditorMaster::FileName1);
            EditorMaster::DeleteFile(folder / EditorMaster::FileName2);
            ForgetKeptAside();
            if (first) write(1, *first);
            if (second) write(2, *second);

            const PlayerData record = master->Load();
            const auto scene = record.SceneDatas.find(PlayerData::BattleScene);
            EXPECT_EQ(scene != record.SceneDatas.end() ? scene->second.Chapter : 0, chapter);
            EXPECT_THAT(KeptAside(), testing::UnorderedElementsAreArray(kept));
        }
    }
}

// Whatever its type, a member that does not read takes its default or the nearest value in range, and all else is
// kept, even though both copies hold the same text.
// No save writes over a copy that it could not keep: that copy stays as it is and the keep is tried again with each
// save, and a save that can write no copy at all fails as a full disk does, for the player to hear of.
TEST_F(SaveStoreTest, NoCopyIsWrittenOverBeforeItIsKept) {
    const std::string written = Whole(R"({"SceneDatas":{"1":{"Chapter":7,"Level":24}}})");
    std::string repaired = written;
    repaired.replace(repaired.find(R"("Level":24)"), 10, R"("Level":"24")");
    EditorMaster files;
    const std::filesystem::path folder = application.GetDevice().DataPath();
    const struct {
        SLMaster* store;
        std::function<void(int, const std::string&)> write;
        std::function<std::string(int)> read;
    } stores[] = {
        {&store, [&](int copy, const std::string& text) { prefs.SetString(Format("GameSave{0}", copy), text); },
         [&](int copy) { return prefs.GetString(Format("GameSave{0}", copy)); }},
        {&files,
         [&](int copy, const std::string& text) {
             ASSERT_TRUE(WriteFileAtomically(folder / Format("GameSave{0}.dat", copy), text));
         },
         [&](int copy) { return ReadFile(folder / Format("GameSave{0}.dat", copy)).value_or(""); }},
    };
    const auto isKept = [&] { return std::ranges::count(KeptAside(), repaired) == 1; };
    for (const auto& [master, write, read] : stores) {
        for (const std::string second : {"{broken", repaired.c_str()}) {
            SCOPED_TRACE(second);
            ForgetKeptAside();
            PlayerPrefsSystem::SetIsLoadBackupData(false);
            write(1, repaired);
            write(2, second);
            PlayerData record;
            {
                // The keep fails while the save loads, and then at once more.
                const KeepingBlocked blocked(SLMaster::Kept::Damaged, repaired);
                record = master->Load();
                EXPECT_TRUE(log.Contains("The damaged save could not be kept"));
                record.SceneDatas.at(1).Chapter = 8;
                master->Save(record);
                EXPECT_EQ(read(1), repaired);
                EXPECT_EQ(read(2), second == repaired ? repaired : WriteSaveText(record));
                EXPECT_EQ(master->Failure(),
                          second == repaired ? std::optional(device::SaveFailure::CannotWrite) : std::nullopt);
            }
            master->Save(record);
            EXPECT_TRUE(isKept());
            EXPECT_EQ(read(1), WriteSaveText(record));
            EXPECT_EQ(read(2), WriteSaveText(record));
            EXPECT_EQ(master->Failure(), std::nullopt);
        }
    }

    ForgetKeptAside();
    prefs.SetString("GameSave1", repaired);
    prefs.SetString("GameSave2", repaired);
    const FullDisk full;
    store.Save(store.Load());
    EXPECT_EQ(store.Failure(), device::SaveFailure::DiskFull);
    EXPECT_EQ(prefs.GetString("GameSave1"), repaired);
}

TEST_F(SaveStoreTest, ABadMemberCostsOnlyItselfAndTheRestLoads) {
    const struct {
        const char *member = "", *sceneMember = "";
        // What the member reads as, when not as a new record's.
        const char *asMember = "", *asSceneMember = "";
    } cases[] = {
        {R"("TotalPlayTime":"soon",)", ""},
        {R"("TomorrowTime":"2030-13-45T00:00:00",)", ""},
        {R"("CloseAppTime":20300101,)", ""},
        {R"("LoginDays":null,)", "", R"("LoginDays":1,)"},
        {R"("FeatureTip":1e20,)", "", R"("FeatureTip":2147483647,)"},
        {"", R"(,"LeaveStageTime":"yesterday")"},
        {"", R"(,"WheelCDEndTime":12)"},
        {"", R"(,"Money":"lots")"},
        {"", R"(,"Money":"1e999999999")", "", R"(,"Money":"1E+9998")"},
        {"", R"(,"Level":"24")"},
        {"", R"(,"Level":24.5)", "", R"(,"Level":25)"},
        {"", R"(,"IsLoseBoss":"false")"},
        {"", R"(,"MaxWeapon":5)"},
        {"", R"(,"ArriveStages":{})"},
    };
    const auto textWith = [](const char* member, const char* sceneMember) {
        return Format(R"({{"LoginDays":4,{0}"SceneDatas":{{"1":{{"Chapter":3{1}}}}}}})", member, sceneMember);
    };
    for (const auto& [member, sceneMember, asMember, asSceneMember] : cases) {
        const std::string text = textWith(member, sceneMember);
        SCOPED_TRACE(text);
        ForgetKeptAside();
        log.Clear();
        store.SaveDataString(text);

        const PlayerData record = store.Load();
        EXPECT_TRUE(record == ReadSaveText(textWith(asMember, asSceneMember), NewRecordTime()).Record)
            << WriteSaveText(record);
        EXPECT_TRUE(log.Contains("Repairing the save"));
        EXPECT_THAT(KeptAside(), ElementsAre(text));
    }
}

TEST_F(SaveStoreTest, WhatCannotBePlayedIsRepairedAndTheTextKept) {
    const std::string text = R"({"LoginDays": 99, "ItemStateDatas": {"11": {"Count": -5, "State": 9}, "12": null},
        "SceneDatas": {"x": {}, "2": null, "1": {
            "Money": "-5", "OfflineMoney": "1E+90000", "Level": 2000000000, "Chapter": 2000000000, "Stage": 12,
            "PlaceCount": 500, "WheelCDEndTime": "9999-01-01T00:00:00Z", "ArriveStages": null,
            "WeaponHave": {"Weapon1_2": {}, "Weapon1_10": {}, "Spoon": {}}, "MaxWeapon": "Spoon",
            "PlaceWeaponDatas": [{"ID": "Spoon"}, {"ID": "Weapon1_2", "Pos": {"x": 1e30}}],
            "PlatformStateDatas": [null, {"ID": "Spoon"}, {"ID": "Weapon1_2"}, {}, {"ID": "Weapon1_2"}],
            "WeaponBuyDatas": {"Weapon1_2": {"MoneyTimes": 2000000000, "GemTimes": -1}},
            "AchievementProgressDatas": {"Juggle": {}, "KillMonster": {"Progress": -1, "NowRank": 0}},
            "AchievementRewardStates": {"Juggle_1": 1, "KillMonster_1": 7, "KillMonster_2": 1}}}})";
    store.SaveDataString(text);

    const PlayerData record = store.Load();
    ASSERT_EQ(record.SceneDatas.size(), 1u);
    const SceneData& scene = record.SceneDatas.at(1);
    EXPECT_EQ(record.LoginDays, 7);
    EXPECT_EQ(record.ItemStateDatas.at("11").Count, 0);
    EXPECT_EQ(scene.Money, "0.0E+0");
    EXPECT_EQ(scene.OfflineMoney, "1E+9998");
    EXPECT_EQ(std::tuple(scene.Level, scene.Chapter, scene.Stage, scene.IsLoseBoss, scene.PlaceCount),
              std::tuple(47, 10'000, 11, true, 36));
    EXPECT_LT((scene.WheelCDEndTime - clock.Now()).TotalSeconds(), INT_MAX);
    EXPECT_EQ(scene.MaxWeapon, "Weapon1_10");
    EXPECT_THAT(scene.PlaceWeaponDatas, ElementsAre(PlaceWeaponData("Weapon1_2", {1000, 0})));
    EXPECT_EQ(scene.PlatformStateDatas, (std::vector<PlatformStateData>{{}, {}, {"Weapon1_2"}, {}}));
    EXPECT_EQ(scene.WeaponBuyDatas.at("Weapon1_2"), (WeaponBuyData{10'000, 0}));
    EXPECT_THAT(scene.AchievementProgressDatas,
                ElementsAre(testing::Pair(eAchievementType::KillMonster, AchievementProgressData{})));
    EXPECT_THAT(scene.AchievementRewardStates, ElementsAre(testing::Key("KillMonster_2")));

    store.Save(record);
    EXPECT_TRUE(store.Load() == record);
    EXPECT_THAT(KeptAside(), ElementsAre(text));
}

// A full field still takes the weapons dragged off the platforms, so a field cut down by a repair must leave room for
// them, or emptying the platforms would write a save that loses a weapon to the next repair.
TEST_F(SaveStoreTest, ACutFieldLeavesRoomForThePlatformsWeapons) {
    std::string field;
    for (int weapon = 0; weapon < 79; ++weapon) field += std::string(weapon > 0 ? "," : "") + R"({"ID":"Weapon1_1"})";
    const std::string text = Format(R"({{"SceneDatas":{{"1":{{"PlaceCount":24,"PlaceWeaponDatas":[{0}],
        "PlatformStateDatas":[{{"ID":"Weapon1_3"}},{{"ID":"Weapon1_2"}},{{"ID":"Weapon1_2"}},{{}}]}}}}}})",
                                    field);
    store.SaveDataString(text);

    PlayerData record = store.Load();
    SceneData& scene = record.SceneDatas.at(1);
    for (PlatformStateData& platform : scene.PlatformStateDatas) {
        if (!platform.ID.empty()) scene.PlaceWeaponDatas.push_back({std::exchange(platform.ID, ""), {}});
    }
    store.Save(record);
    EXPECT_TRUE(store.Load() == record);
    EXPECT_THAT(KeptAside(), ElementsAre(text));
}

// The offline earnings of a damaged save may carry a long fraction; once they are collected, the money still loads.
TEST_F(SaveStoreTest, MoneyEarnedFromAmountsInRangeIsInRange) {
    store.SaveDataString(Whole(R"({"SceneDatas":{"1":{"Money":"4.25E+11","OfflineMoney":"1E-9990"}}})"));
    PlayerData record = store.Load();
    SceneData& scene = record.SceneDatas.at(1);
    scene.Money = (*BigValue::Parse(scene.Money) + *BigValue::Parse(scene.OfflineMoney)).ToExponentString();
    store.Save(record);
    EXPECT_TRUE(store.Load() == record);
    EXPECT_THAT(KeptAside(), IsEmpty());
}

TEST_F(SaveStoreTest, AfterADeletionOnlyAGivenTextIsWritten) {
    player.Save(false);
    player.Delete();
    player.MoveNextStage();
    EXPECT_FALSE(prefs.HasKey("GameSave1") || prefs.HasKey("GameSave2"));

    player.SaveDataString(TextOfDay(5));
    for (const bool flag : {false, true}) {
        PlayerPrefsSystem::SetIsLoadBackupData(flag);
        EXPECT_EQ(store.Load().LoginDays, 5);
    }
}

TEST_F(SaveStoreTest, DeletingThePreferencesSparesTheSaveAndTheLanguage) {
    EXPECT_EQ(PlayerPrefsSystem::NowLanguage(), eLanguage::ZH_TW);
    PlayerPrefsSystem::SetNowLanguage(eLanguage::JA);
    PlayerPrefsSystem::SetIsMuteBGM(true);
    player.Save(false);

    PlayerPrefsSystem::DeleteAll();
    EXPECT_FALSE(PlayerPrefsSystem::IsMuteBGM());
    EXPECT_TRUE(PlayerPrefsSystem::IsDelete());
    EXPECT_EQ(prefs.GetString("NowLanguage"), "JA");
    EXPECT_TRUE(prefs.HasKey("GameSave1"));
}

TEST_F(SaveStoreTest, TheDevelopmentStoreSurvivesTheLossOfEitherFile) {
    EditorMaster files;
    for (const char* name : {EditorMaster::FileName1, EditorMaster::FileName2}) {
        files.SaveDataString(TextOfDay(6));
        EditorMaster::DeleteFile(application.GetDevice().DataPath() / name);
        EXPECT_EQ(files.Load().LoginDays, 6) << name;
    }
    files.DeleteSave();
    EXPECT_EQ(files.Load().LoginDays, 1);
}

TEST_F(SaveStoreTest, AnOpeningThatCannotBePlayedWithTheSavedWeaponsIsSkipped) {
    const std::tuple<int, const char*, const char*, int> cases[] = {
        {0, "", "Weapon1_1", 0},           {15, "Weapon1_1", "Weapon1_2", 15},      {15, "Spoon", "Weapon1_2", 31},
        {5, "Weapon1_1", "Weapon1_3", 31}, {64, "Weapon1_7", "Weapon1_1", 64 + 31}, {1, "", "Weapon1_1", 31},
        {1, "Weapon1_1", "", 1},
    };
    for (const auto& [tips, platform, field, repaired] : cases) {
        store.SaveDataString(SaveBuilder().Tips(tips).Platforms({platform}).Field({field}).Text());
        EXPECT_EQ(static_cast<int>(store.Load().FeatureTip), repaired) << platform << ", " << field;
    }
    // The store refuses such a text as one without progress, but the repair must still cope with it.
    for (const char* text : {R"({"FeatureTip":15})", R"({"FeatureTip":1})"}) {
        PlayerData record = ReadSaveText(text, clock.Now()).Record;
        RepairSave(record, clock.Now());
        EXPECT_EQ(static_cast<int>(record.FeatureTip), 31) << "no scene record: " << text;
    }
}

}  // namespace
}  // namespace game
