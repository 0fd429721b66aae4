#include "game/progress/PlayerPrefsSystem.h"
#include "game/services/GooglePlayServicesManager.h"
#include "support/ProgressTest.h"

namespace game {
namespace {

class CloudSaveTest : public ProgressTest {
protected:
    CloudSaveTest() {
        GooglePlayServicesManager::Instance().Init();
        GooglePlayServicesManager::Instance().Signin();
        Run(30);
    }

    /// The chapter that a cloud-aware load finds on a device with no play time of its own.
    int ChapterLoadedElsewhere() {
        player.SaveDataString("{}");
        PlayerPrefsSystem::SetTotalPlayTime({});
        return LoadedChapter();
    }

    int LoadedChapter() {
        const RoutineHandle load = Launch(player.RunLoad());
        Run(6 * 60);
        EXPECT_FALSE(load.IsRunning());
        return player.GetChapter();
    }
};

TEST_F(CloudSaveTest, OnlyAFullSaveOfAConnectedPlayerIsUploaded) {
    player.MoveNextChapter();
    PlayerPrefsSystem::SetIsConnectGPS(true);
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
    EXPECT_EQ(LoadedChapter(), 9);

    const std::pair<device::Faults, const char*> cases[] = {
        {{.cloudOpen = {.fail = true}}, "Open Fail ,Use Local Save"},
        {{.cloudOpen = {.never = true}}, "Open Timeout ,Use Local Save"},
        {{.cloudRead = {.fail = true}}, "Load Fail ,Use Local Save"},
    };
    for (const auto& [faults, message] : cases) {
        application.GetDevice().Faults() = faults;
        EXPECT_EQ(ChapterLoadedElsewhere(), 1) << message;
        EXPECT_TRUE(log.Contains(message));
    }
}

// Either would start the game anew, and its next save would overwrite the local one.
TEST_F(CloudSaveTest, ALongerCloudCopyWithoutProgressLeavesTheLocalSave) {
    player.SetChapter(9);
    player.Save(true);
    device::GameServices& cloud = application.GetDevice().GameServices();
    for (const char* text : {"", "{}"}) {
        SCOPED_TRACE(text);
        cloud.Commit({.name = cloud.UserName(), .isOpen = true}, text, TimeSpan::FromDays(100), "", {});
        Run(2);
        EXPECT_EQ(LoadedChapter(), 9);
        EXPECT_TRUE(log.Contains("Use Cloud Save"));
    }
}

}  // namespace
}  // namespace game
