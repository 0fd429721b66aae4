/*
 * Tests how a save reaches the cloud and which copy a load takes afterwards. A cloud copy wins
 * when its play time is longer and it holds a game, and the local save must first have been kept
 * in a file. Most tests put a text into the simulated cloud or upload one, run the load routine,
 * and then look at the chapter, the log and the kept files. The last one asks the same care of
 * both stores directly, without a cloud.
 */
#include "common/FullDisk.h"
#include "device/Device.h"
#include "game/progress/PlayerPrefsSystem.h"
#include "game/progress/save/EditorMaster.h"
#include "game/services/GooglePlayServicesManager.h"
#include "support/KeepingBlocked.h"
#include "support/ProgressTest.h"

namespace game {
namespace {

class CloudSaveTest : public ProgressTest {
protected:
    CloudSaveTest() {
        // The harness plays no scene, and a save loads only with a game in the battle scene.
        player.SceneData(PlayerData::BattleScene).Chapter = 2;
        GooglePlayServicesManager::Instance().Init();
        GooglePlayServicesManager::Instance().Signin();
        Run(30);
    }

    void PutInCloud(const std::string& text) {
        device::GameServices& cloud = application.GetDevice().GameServices();
        // Commits straight to the device's service, past the game's own upload. The 100 days of
        // play time make this copy the longer one.
        cloud.Commit({.name = cloud.UserName(), .isOpen = true}, text, TimeSpan::FromDays(100), "", {});
        Run(2);
    }

    // This is not the record behind GetChapter(): the constructor sets chapter 2 here, while
    // GetChapter() still starts from 1.
    int& BattleChapter() { return player.SceneData(PlayerData::BattleScene).Chapter; }

    static bool IsKept(SLMaster::Kept kind, std::string_view text) {
        // The file name depends on the kind and the text, and a missing file compares unequal to
        // any text, even an empty one.
        return ReadFile(SLMaster::KeptFile(kind, text)) == text;
    }

    /// The chapter that a cloud-aware load finds on a device with no play time of its own.
    int ChapterLoadedElsewhere() {
        // "{}" holds no game, so unless the cloud copy is taken the load ends in chapter 1 of a
        // new game.
        player.SaveDataString("{}");
        PlayerPrefsSystem::SetTotalPlayTime({});
        return LoadedChapter();
    }

    int LoadedChapter() {
        const RoutineHandle load = Launch(player.RunLoad());
        // Long enough for the load to give up on a cloud that does not answer, which the check
        // below confirms.
        Run(6 * 60);
        EXPECT_FALSE(load.IsRunning());
        return player.GetChapter();
    }
};

TEST_F(CloudSaveTest, OnlyAFullSaveOfAConnectedPlayerIsUploaded) {
    player.MoveNextChapter();
    PlayerPrefsSystem::SetIsConnectGPS(true);
    // Save(true) uploads nothing even for a connected player, and neither did the chapter move
    // before the connection. The next chapter move does upload.
    player.Save(true);
    Run(30);
    EXPECT_FALSE(log.Contains("Save Do Open Request:"));

    player.MoveNextChapter();
    Run(30);
    EXPECT_TRUE(log.Contains("Save Request:Success"));
    EXPECT_EQ(ChapterLoadedElsewhere(), 3);
}

TEST_F(CloudSaveTest, TheLocalSaveIsUsedUnlessTheCloudAnswersWithALongerGame) {
    PlayerPrefsSystem::SetIsConnectGPS(true);
    player.MoveNextChapter();
    Run(30);
    player.SetChapter(9);
    player.Save(true);
    // The cloud still holds chapter 2, but its play time is no longer than the local one, so the
    // local 9 stays.
    EXPECT_EQ(LoadedChapter(), 9);

    const std::pair<device::Faults, const char*> cases[] = {
        {{.cloudOpen = {.fail = true}}, "Open Fail ,Use Local Save"},
        {{.cloudOpen = {.never = true}}, "Open Timeout ,Use Local Save"},
        {{.cloudRead = {.fail = true}}, "Load Fail ,Use Local Save"},
    };
    for (const auto& [faults, message] : cases) {
        application.GetDevice().Faults() = faults;
        // The cloud holds chapter 2, so a 1 shows that the failed answer led back to the local
        // save.
        EXPECT_EQ(ChapterLoadedElsewhere(), 1) << message;
        EXPECT_TRUE(log.Contains(message));
    }
}

// A longer cloud copy that holds a game wins, repaired or not, and the local save is kept; one that would start the
// game anew never replaces a game. The connect takes the same copies.
TEST_F(CloudSaveTest, ALongerCloudCopyWinsWheneverItHoldsAGame) {
    // "lots" is no amount, so this copy needs repair, but its chapter can still be read.
    const std::string repaired = R"({"SceneDatas":{"1":{"Chapter":30,"Money":"lots"}}})";
    BattleChapter() = 30;
    const std::string clean = WriteSaveText(player.PlayerData());
    const struct {
        std::string cloud;
        int chapter;
    } cases[] = {
        {"", 5},
        {"{}", 5},
        {R"({"SceneDatas":{"1":{}}})", 5},
        {R"({"SceneDatas":{"2":{"Chapter":50}}})", 5},
        {R"({"SceneDatas":{"1":7}})", 5},
        {repaired, 30},
        {clean, 30},
    };
    for (const auto& [cloud, chapter] : cases) {
        SCOPED_TRACE(cloud);
        // Every case starts again from a local chapter 5, so a copy taken in one case cannot pass
        // for the result of the next.
        BattleChapter() = 5;
        player.Save(true);
        const std::string local = StoredText();
        PutInCloud(cloud);
        log.Clear();
        LoadedChapter();
        EXPECT_EQ(BattleChapter(), chapter);
        // Logged for the refused copies too: it says that the cloud's copy was tried, and only the
        // chapter tells whether it won.
        EXPECT_TRUE(log.Contains("Use Cloud Save"));
        EXPECT_EQ(IsKept(SLMaster::Kept::Replaced, local), chapter == 30);
        EXPECT_EQ(IsKept(SLMaster::Kept::Damaged, cloud), cloud != clean && !cloud.empty());
        EXPECT_EQ(player.SLMaster->ReadLongerCloudCopy(cloud).has_value(), chapter == 30);
    }
}

TEST_F(CloudSaveTest, ALongerCloudCopyIsTakenOnlyOnceTheLocalSaveIsKept) {
    // The copy with the longer play time has the lower chapter, so a result of 3 cannot come from
    // comparing progress.
    player.SetChapter(3);
    const std::string longer = WriteSaveText(player.PlayerData());
    player.SetChapter(9);
    player.Save(true);
    device::GameServices& cloud = application.GetDevice().GameServices();
    cloud.Commit({.name = cloud.UserName(), .isOpen = true}, longer, TimeSpan::FromDays(100), "", {});
    Run(2);
    {
        const KeepingBlocked blocked(SLMaster::Kept::Replaced, StoredText());
        EXPECT_EQ(LoadedChapter(), 9);
        EXPECT_TRUE(log.Contains("The local save could not be kept aside, Use Local Save"));
    }
    // With the block gone, the same cloud copy is accepted, so the refusal above left it in place
    // for another try.
    EXPECT_EQ(LoadedChapter(), 3);
}

// Either store gives up its local save only for a copy kept aside and the given text on the disk.
TEST_F(CloudSaveTest, AGivenTextReplacesNoSaveThatCannotBeKept) {
    const std::string local = R"({"SceneDatas":{"1":{"Chapter":9}}})", given = R"({"SceneDatas":{"1":{"Chapter":3}}})";
    RootMaster device;
    EditorMaster files;
    for (SLMaster* store : std::initializer_list<SLMaster*>{&device, &files}) {
        // Loads from the store each time, so the chapter is what was really written.
        const auto chapter = [store] { return store->Load().SceneDatas.at(1).Chapter; };
        ASSERT_TRUE(store->SaveDataString(local));
        {
            const KeepingBlocked blocked(SLMaster::Kept::Replaced, local);
            EXPECT_FALSE(store->SaveDataString(given));
        }
        EXPECT_EQ(chapter(), 9);
        {
            const FullDisk full;
            EXPECT_FALSE(store->SaveDataString(given));
        }
        EXPECT_EQ(chapter(), 9);
        // The same text goes through once neither obstacle is left, so the two refusals were not
        // due to the text.
        EXPECT_TRUE(store->SaveDataString(given));
        EXPECT_EQ(chapter(), 3);
    }
}

}  // namespace
}  // namespace game
