/*
 * Tests saved games and achievements kept in a cloud folder that several devices can share.
 * Connect signs in and opens the user's game, Upload commits through the handle that Connect gave,
 * and Download connects again before it reads. Answers come through callbacks, so each helper runs
 * frames before it returns what they left.
 */
#include <gmock/gmock.h>

#include <regex>

#include "device/TestDevice.h"
#include "engine/core/Files.h"
#include "engine/core/Log.h"

namespace device {
namespace {

class GameServicesTest : public testing::Test {
protected:
    SavedGame Connect(TestDevice& device) {
        device->GameServices().SignIn({});
        device.Frames();
        SavedGame opened;
        device->GameServices().Open(device->GameServices().UserName(),
                                    [&](SavedGameStatus, const SavedGame& game) { opened = game; });
        device.Frames();
        return opened;
    }

    SavedGameStatus Upload(TestDevice& device, const SavedGame& game, const std::string& data, double hours) {
        // Starts as an error, so that a commit whose callback is never called cannot pass for a
        // success.
        SavedGameStatus answer = SavedGameStatus::TimeoutError;
        device->GameServices().Commit(game, data, engine::TimeSpan::FromHours(hours), "two\nlines",
                                      [&](SavedGameStatus status, const SavedGame&) { answer = status; });
        device.Frames();
        return answer;
    }

    std::string Download(TestDevice& device) {
        std::string answer;
        device->GameServices().Read(Connect(device), [&](SavedGameStatus, const std::string& data) { answer = data; });
        device.Frames();
        return answer;
    }

    // The order of these members matters: the device needs the cloud path, which needs the folder.
    // They are destroyed in reverse, so the device is gone before its cloud folder is removed.
    TemporaryFolder outside;
    std::filesystem::path cloud = outside / "cloud";
    TestDevice first{{.cloudDir = cloud}};
};

TEST_F(GameServicesTest, TheLongestGameWinsAcrossDevices) {
    TestDevice second({.cloudDir = cloud});
    // Opened before the first device uploads, so this handle knows nothing of the five hours saved
    // next.
    const SavedGame stale = Connect(second);
    // The newline and the byte 0xFF, which is not valid UTF-8, must come back unchanged.
    EXPECT_EQ(Upload(first, Connect(first), "long\n\xFF", 5), SavedGameStatus::Success);
    // One hour loses to the five already saved. The six hours below win, even through the same old
    // handle.
    Upload(second, stale, "short", 1);
    EXPECT_EQ(Connect(second).playedTime.TotalHours(), 5);
    EXPECT_EQ(Download(second), "long\n\xFF");
    Upload(second, stale, "longer", 6);
    EXPECT_EQ(Download(first), "longer");
}

TEST_F(GameServicesTest, NoUserNameLeadsOutsideTheFolderOrToAnotherAccount) {
    const std::vector<std::string> names = {"..",  "../escape", outside / "absolute",
                                            "a/b", "a%2Fb",     std::string(66, '.')};
    for (const std::string& name : names) {
        TestDevice device({.cloudDir = cloud, .userName = name});
        // Each name must begin with an empty game. If "a/b" and "a%2Fb" led to the same place, the
        // second would find the first one's data here.
        EXPECT_EQ(Download(device), "");
        Upload(device, Connect(device), name, 1);
        EXPECT_EQ(Download(device), name);
    }
    // The cloud folder is still the only entry, so neither "../escape" nor the absolute path has
    // made anything beside it.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(outside.Path()), {}), 1);
}

TEST_F(GameServicesTest, ADamagedCopyIsSetAsideAndRefusedRequestsSayWhy) {
    const engine::Log::Capture log;
    // Written before the device opens the game, so that Connect is the first to meet the damage.
    ASSERT_TRUE(engine::WriteFileAtomically(cloud / "player/player.save", "rubbish"));
    const SavedGame game = Connect(first);
    EXPECT_EQ(Upload(first, game, "fresh", 1), SavedGameStatus::Success);
    int copies = 0;
    for (const auto& entry : std::filesystem::directory_iterator(cloud / "player")) {
        // The copy is known by its name with a number at the end; other entries in the folder are
        // passed over.
        if (!std::regex_match(entry.path().filename().string(), std::regex(R"(player\.save\.damaged-\d+)"))) continue;
        EXPECT_EQ(engine::ReadFile(entry.path()), "rubbish");
        ++copies;
    }
    EXPECT_EQ(copies, 1);

    EXPECT_EQ(Upload(first, {}, "no handle", 2), SavedGameStatus::BadInputError);
    first->GameServices().SignOut();
    // The handle is the one that worked above, so only the signing out can be the reason for this
    // refusal.
    EXPECT_EQ(Upload(first, game, "signed out", 2), SavedGameStatus::AuthenticationError);
    // Connect signs in again here, and the data shows that neither refused upload was written.
    EXPECT_EQ(Download(first), "fresh");
}

TEST_F(GameServicesTest, AchievementsNeedASignInAndAddUp) {
    std::vector<bool> answers;
    const auto note = [&](bool success) { answers.push_back(success); };
    // Asked before the sign-in, so its answer is false and "early" does not appear in the file.
    first->GameServices().UnlockAchievement("early", note);
    Connect(first);
    first->GameServices().UnlockAchievement("merge", note);
    first->GameServices().IncrementAchievement("merge", note);
    first.Frames();
    EXPECT_THAT(answers, testing::ElementsAre(false, true, true));
    EXPECT_EQ(engine::Json::Parse(engine::ReadFile(cloud / "player/achievements.json").value()).Dump(),
              R"({"merge":{"unlocked":true,"steps":1}})");
}

}  // namespace
}  // namespace device
