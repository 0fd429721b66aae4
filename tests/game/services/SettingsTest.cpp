/*
 * Covers the option popup, and above all the cloud button behind it, which either uploads the
 * local game or restores a longer one. Two data folders stand for two devices that share one cloud
 * folder. The tests compare play times to decide which game should win, then make sign-in,
 * opening, reading or writing fail and check that the local save is still the one on the disk.
 */
#include "common/FullDisk.h"
#include "common/RefusingDatabase.h"
#include "common/TemporaryFolder.h"
#include "engine/core/Files.h"
#include "game/data/LocalizationTable.h"
#include "game/foundation/ResourceStation.h"
#include "game/foundation/UIStation.h"
#include "game/popups/PopupOption.h"
#include "game/progress/PlayerPrefsSystem.h"
#include "game/progress/ValueSystem.h"
#include "game/services/GooglePlayServicesManager.h"
#include "support/GameTest.h"

namespace game {
namespace {

/// The folders are a base of their own so that they outlast the game.
struct TwoDevices {
    TemporaryFolder folders;
};

class SettingsTest : public TwoDevices, public GameTest {
protected:
    SettingsTest() {
        // Set before the first call of Game(), so that the first run already uses these folders.
        settings.dataDir = folders / "first";
        settings.cloudDir = folders / "cloud";
    }

    void SwitchTo(const char* device) {
        // The running game must quit before the path changes, since quitting still saves and that
        // save belongs to the old device. The cloud folder stays as it is, which is how the two
        // devices meet.
        Game().Quit();
        Game().Settings().dataDir = folders / device;
        Game().Start();
    }

    /// Presses the cloud button and expects that message.
    void Connect(const char* messageID) {
        // The popup may still be open from an earlier call, and then its button is tapped again
        // without queueing a second one.
        if (!UIStation::IsOpen(eUI::Option)) UIStation::Instance().AddToLine(eUI::Option, PopupOption::PopShow);
        Tap("PopupOption/cloud");
        // Half a second more than the game's own timeout of 10 seconds, so the timeout message
        // still counts. A failed ASSERT leaves this helper but not the test that called it.
        ASSERT_TRUE(Game().WaitFor("PopupInformation/TextInfo", 10.5));
        EXPECT_EQ(TextOf("PopupInformation/TextInfo"),
                  ResourceStation::LoadJson<LocalizationTable>().LocalizationText(messageID));
        EXPECT_FALSE(UIStation::IsOpen(eUI::Loading));
        Game().Wait(1);
    }

    void PutInCloud(const std::string& text, double days) {
        device::GameServices& cloud = Game().GetDevice().GameServices();
        // Talks to the service directly and signs out at the end, so the game under test still has
        // to sign in by itself. The frames between the calls let the sign-in and the commit finish
        // first.
        cloud.SignIn({});
        Game().Frames(2);
        cloud.Commit({.name = settings.userName, .isOpen = true}, text, TimeSpan::FromDays(days), "", {});
        Game().Frames(2);
        cloud.SignOut();
    }

    /// Connects under the fault, which must refuse the restore, and finds the local game of 5 gems on the disk after
    /// it.
    template <class Fault>
    void RestoreUnder(const char* logged) {
        SCOPED_TRACE(logged);
        // The helper runs more than once in a test, and an entry from the earlier fault must not
        // satisfy the check below.
        log.Clear();
        {
            // Lives until the closing brace, so the fault covers the connect and its popups and is
            // gone for the checks after them.
            const Fault fault;
            Connect("Info_Connect_SaveFail");
            EXPECT_TRUE(log.Contains(logged));
            // The notice that saving fails comes in front.
            if (UIStation::IsOpen(eUI::NoSave)) Tap("PopupNoSave/ButtonX");
            Tap("PopupInformation/ButtonClose");
        }
        // With the fault lifted, a write that was merely held back would get through during this
        // second.
        Game().Wait(1);
        ExpectNothingChanged(5);
        // The restart drops what was in memory, so the second check sees what a player would find
        // after a crash.
        CrashAndRestart();
        ExpectNothingChanged(5);
    }

    void ExpectNothingChanged(int gems) {
        EXPECT_FALSE(PlayerPrefsSystem::IsConnectGPS());
        EXPECT_FALSE(PlayerPrefsSystem::IsDelete());
        EXPECT_FALSE(GooglePlayServicesManager::IsSyncingGPS());
        // The cloud's game is stored with 100 days of play, so a total that high would mean that
        // it had come in.
        EXPECT_LT(PlayerPrefsSystem::TotalPlayTime(), TimeSpan::FromDays(100));
        // Read from the stored save and not from the running systems; Gems(5) ends up as the Count
        // of item 11.
        EXPECT_EQ(StoredSave()["ItemStateDatas"]["11"]["Count"].AsInt(), gems);
    }
};

TEST_F(SettingsTest, TheSwitchesAreRememberedAndTheStorePageOpens) {
    Start(SaveBuilder::Veteran());
    Tap("SideMenu/arrow");
    Tap("SideMenu/option");
    Tap("PopupOption/bgm");
    Tap("PopupOption/rateUs");
    EXPECT_EQ(Game().GetDevice().Opened(), std::vector{settings.storeAddress});
    EXPECT_EQ(TextOf("PopupOption/TextAppVersion"), "v" + device::Device::AppVersion());
    Tap("PopupOption/close");
    EXPECT_FALSE(UIStation::Instance().IsLiningUp(eUI::Option));

    Restart();
    PopupOption::PopShow();
    Game().Wait(1);
    // Music was switched off before the restart and sound was not touched, so the two sprites must
    // differ.
    EXPECT_EQ(Game().Find("PopupOption/bgm")->sprite, "ToggleOff");
    EXPECT_EQ(Game().Find("PopupOption/sound")->sprite, "ToggleOn");
    Tap("PopupOption/sound");
    EXPECT_TRUE(PlayerPrefsSystem::IsMuteSound());
}

TEST_F(SettingsTest, ASecondDeviceRestoresTheLongerGameAndAShorterOneNeverReplacesIt) {
    Start(SaveBuilder::Veteran().Gems(111));
    // Makes this the longer game by far, against the few seconds that the second device will have
    // played.
    PlayerPrefsSystem::SetTotalPlayTime(TimeSpan::FromDays(100));
    Connect("Info_Connect");
    EXPECT_TRUE(PlayerPrefsSystem::IsConnectGPS());

    // Connected long ago, this one uploads without looking at the cloud first.
    SwitchTo("second");
    // Set before Start, so the run takes itself for connected and uploads the 5 gems without a
    // restore.
    Game().GetDevice().Preferences().SetInt("IsConnectGPS", 1);
    Start(SaveBuilder::Veteran());
    log.Clear();
    ValueSystem::Instance().AddFreeGem(5);
    Game().Wait(1);
    ASSERT_TRUE(log.Contains("Save Request:Success"));

    Connect("Info_Connect_Restart");
    // Added after the restore was accepted. This gem belongs to the replaced game, so the total
    // after the restart must be 111 and not 112.
    ValueSystem::Instance().AddFreeGem(1);
    const int runs = Game().Runs();
    // Leaving the message with Escape must restart the game just as its button does, which the
    // count of runs shows.
    Game().Key("Escape");
    Start();
    EXPECT_EQ(Game().Runs(), runs + 1);
    EXPECT_EQ(ValueSystem::Instance().TotalGem(), 111);

    // What is played on from there is the longer game now.
    ValueSystem::Instance().AddFreeGem(1000);
    // A minute of play puts this game ahead of the 100 days that the first device has. The gems
    // added after it cause a save with the longer time, and 111 + 1000 + 1000 gives the 2111
    // expected on the first device.
    Game().Wait(60);
    ValueSystem::Instance().AddFreeGem(1000);
    Game().Wait(1);
    SwitchTo("first");
    Start();
    Connect("Info_Connect_Restart");
    Tap("PopupInformation/ButtonClose");
    Start();
    EXPECT_EQ(ValueSystem::Instance().TotalGem(), 2111);
}

TEST_F(SettingsTest, WhatIsSavedOnLeavingReachesTheCloud) {
    Start(SaveBuilder::Veteran());
    Connect("Info_Connect");
    const auto moneyInCloud = [&] {
        const std::string file = ReadFile(folders / "cloud/player/player.save").value();
        // What stands before the first line break is not part of the JSON. The line break itself
        // may stay, as the parser skips white space.
        return Json::Parse(file.substr(file.find('\n')))["SceneDatas"]["1"]["Money"].AsString();
    };

    // A new run has yet to open the saved game, which makes the upload two requests.
    Restart();
    ValueSystem::Instance().AddMoney(BigValue(5));
    Game().App().SetPaused(true);
    // Checked without a frame in between: once paused, an app may get no more time, so the upload
    // has to be complete when SetPaused returns.
    EXPECT_EQ(moneyInCloud(), "5E+0");

    Game().App().SetPaused(false);
    ValueSystem::Instance().AddMoney(BigValue(2));
    Game().Quit();
    // The 5 from before and the 2 added since, uploaded by the quit itself.
    EXPECT_EQ(moneyInCloud(), "7E+0");
}

TEST_F(SettingsTest, EveryFailedConnectSaysSoAndChangesNothingEvenWhenTheAnswerComesLate) {
    Start(SaveBuilder::Veteran().Gems(5));
    PutInCloud(SaveBuilder::Veteran().Gems(111).Text(), 100);
    // Twelve seconds lie beyond the timeout of 10, so the answer arrives after the game has given
    // up. In the last case neither delay is too long alone, but 8 + 3 = 11 seconds are, because
    // one limit covers the whole connect.
    const device::Fault refused{.fail = true}, late{.delaySeconds = 12};
    const struct {
        device::Faults faults;
        const char* logged;
        const char* message;
    } cases[] = {
        {{.offline = true}, "NotReachable", "Info_Connect_SignInFail"},
        {{.signIn = late}, "GooglePlayServices SignIn 10s TimeOut", "Info_Connect_SignInFail"},
        {{.signIn = refused}, "Sing In:False", "Info_Connect_SignInFail"},
        {{.cloudOpen = refused}, "Connect Fail In Open Save", "Info_Connect_OpenFail"},
        {{.cloudOpen = late}, "GooglePlayServices OpenSave 10s TimeOut", "Info_Connect_OpenFail"},
        {{.cloudRead = refused}, "Connect Fail In Load Save", "Info_Connect_LoadFail"},
        {{.cloudRead = late}, "GooglePlayServices LoadSave 10s TimeOut", "Info_Connect_LoadFail"},
        {{.signIn = {.delaySeconds = 8}, .cloudRead = {.delaySeconds = 3}}, "LoadSave 10s", "Info_Connect_LoadFail"},
    };
    for (const auto& [faults, logged, message] : cases) {
        SCOPED_TRACE(logged);
        log.Clear();
        Game().GetDevice().Faults() = faults;
        Connect(message);
        EXPECT_TRUE(log.Contains(logged));
        Tap("PopupInformation/ButtonClose");
        // Takes the clock past the 12 seconds of a late answer, which must then change nothing.
        Game().Wait(3);
        ExpectNothingChanged(5);
        // Sign-in must count as successful exactly where a later step failed. A late success does
        // not turn a reported sign-in failure round.
        EXPECT_EQ(GooglePlayServicesManager::Instance().GoogleSignInNow() == eGoogleSignIn::SignInSuccess,
                  message != std::string_view("Info_Connect_SignInFail"));
    }
}

TEST_F(SettingsTest, OnceSignedInAConnectNeedsNoSignInAndSoNoNetworkForIt) {
    Start(SaveBuilder::Veteran());
    Connect("Info_Connect");
    Tap("PopupInformation/ButtonClose");
    Game().GetDevice().Faults().offline = true;
    log.Clear();
    Connect("Info_Connect");
    EXPECT_FALSE(log.Contains("NotReachable"));
    EXPECT_FALSE(log.Contains("Sing In:"));
}

TEST_F(SettingsTest, ACloudTextThatIsNoSaveLeavesTheLocalOneAlone) {
    Start(SaveBuilder::Veteran().Gems(5));
    // The texts range from ones that do not parse, over JSON that is no object, to objects whose
    // SceneDatas is absent, empty or holds null. With 100 days they would win by length, so it is
    // the content that must refuse them.
    for (const char* text : {"", "{\"FeatureTip\":", "[1, 2]", "null", "{}", R"({"FeatureTip":31,"SceneDatas":{}})",
                             R"({"SceneDatas":{"1":null}})"}) {
        SCOPED_TRACE(text);
        PutInCloud(text, 100);
        Connect("Info_Connect_LoadFail");
        Tap("PopupInformation/ButtonClose");
        ExpectNothingChanged(5);
    }
}

TEST_F(SettingsTest, ARestoreKeepsTheLocalSaveThatItReplaces) {
    Start(SaveBuilder::Veteran().Gems(5));
    PutInCloud(SaveBuilder::Veteran().Gems(111).Text(), 100);
    Connect("Info_Connect_Restart");

    std::vector<std::string> kept;
    for (const auto& file : std::filesystem::directory_iterator(Game().GetDevice().DataPath())) {
        if (file.path().filename().string().starts_with("ReplacedSave-")) kept.push_back(ReadFile(file).value());
    }
    ASSERT_EQ(kept.size(), 1u);
    EXPECT_EQ(Json::Parse(kept[0])["ItemStateDatas"]["11"]["Count"].AsInt(), 5);

    Tap("PopupInformation/ButtonClose");
    Start();
    EXPECT_EQ(ValueSystem::Instance().TotalGem(), 111);
}

// Without a copy of the local game kept aside, or with the cloud's game not on the disk, the restore must not happen:
// the failed writes would otherwise reach the disk with the next frame's commit.
TEST_F(SettingsTest, ARestoreThatCannotBeWrittenDoesNotHappen) {
    Start(SaveBuilder::Veteran().Gems(5));
    PutInCloud(SaveBuilder::Veteran().Gems(111).Text(), 100);
    RestoreUnder<FullDisk>("The replaced save could not be kept");
    RestoreUnder<RefusingDatabase>("The given save could not be written");
    // The same cloud game is restored once the faults are gone, so it was they that stopped it
    // before.
    Connect("Info_Connect_Restart");
}

}  // namespace
}  // namespace game
