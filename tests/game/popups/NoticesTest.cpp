/*
 * Checks the small notices: the warning that saving fails, a message that hides itself, the rating
 * request, and what the back key does to each. The save tests create a fault object that makes
 * saving fail for as long as it lives, and gain gems to cause a save. The end of its block removes
 * the fault, after which the game must save what it still holds and withdraw the notice by itself.
 */
#include "PopupTest.h"
#include "common/FullDisk.h"
#include "common/RefusingDatabase.h"
#include "device/Device.h"
#include "game/popups/PopupInformation.h"
#include "game/popups/PopupLoading.h"
#include "game/popups/PopupRate.h"
#include "game/popups/PopupSpeedUp.h"

namespace game {
namespace {

using NoticesTest = PopupTest;

class SaveNoticeTest : public NoticesTest {
protected:
    /// Gains a gem under the fault and another once the notice is closed, sees the notice say why, and finds both
    /// gems after a crash once the fault has gone.
    template <class Fault>
    void GainUnder(std::string_view reason, bool closeIt) {
        // Taken before the fault begins. A second call builds on the total that the first one left
        // after its crash.
        const int gems = Gems() + 2;
        {
            // The fault ends with this block, so the order of the blocks decides which saves fail.
            const Fault fault;
            ValueSystem::Instance().AddFreeGem(1);
            Game().Wait(1);
            ASSERT_TRUE(IsOpen(eUI::NoSave));
            EXPECT_THAT(TextOf("PopupNoSave/TextInfo"), testing::HasSubstr(reason));
            EXPECT_FALSE(Game().Find("PopupNoSave/TextInfo")->overflows);
            if (closeIt) Tap("PopupNoSave/ButtonX");
            // Causes another failing save. A notice that was closed must not return for it at
            // once, and one left open must stay.
            ValueSystem::Instance().AddFreeGem(1);
            Game().Wait(2);
            EXPECT_EQ(IsOpen(eUI::NoSave), !closeIt) << "once a spell, and until saving works";
        }
        // Two frames are enough for the next save to succeed and for an open notice to go.
        Game().Frames(2);
        EXPECT_FALSE(IsOpen(eUI::NoSave));
        CrashAndRestart();
        EXPECT_EQ(Gems(), gems);
    }
};

TEST_F(SaveNoticeTest, EachSpellOfFailedSavesIsToldInThePlayersLanguageAndAllIsSavedOnceItCan) {
    settings.locale = "ja_JP";
    Start(SaveBuilder::Veteran());
    // The two calls cover both kinds of fault, each with its own wording, and both a closed and an
    // open notice.
    GainUnder<FullDisk>("ディスクがいっぱい", /*closeIt=*/true);
    GainUnder<RefusingDatabase>("書き込めない", /*closeIt=*/false);
}

TEST_F(SaveNoticeTest, ClosedItComesBackEachFiveMinutesOfPlayUntilASaveSucceeds) {
    Start(SaveBuilder::Veteran());
    {
        const FullDisk full;
        ValueSystem::Instance().AddFreeGem(1);
        Game().Wait(1);
        for (int comeback = 0; comeback < 2; ++comeback) {
            Tap("PopupNoSave/ButtonX");
            // Together with the 149 seconds below this makes 299 seconds of play, just short of
            // five minutes, and the last 2 seconds pass the mark. The hour away must not shorten
            // the wait.
            Game().Wait(150);
            // Time away from the game loses nothing, and does not count.
            Game().Away(3600);
            Game().Wait(149);
            EXPECT_FALSE(IsOpen(eUI::NoSave)) << comeback;
            Game().Wait(2);
            ASSERT_TRUE(IsOpen(eUI::NoSave)) << comeback;
        }
        Tap("PopupNoSave/ButtonX");
    }
    // Longer than the interval, so the notice would have come back if the failure were still
    // remembered.
    Game().Wait(301);
    EXPECT_FALSE(IsOpen(eUI::NoSave)) << "a save has succeeded";
}

TEST_F(SaveNoticeTest, ComesAboveTheTutorialsCurtain) {
    Start();
    ASSERT_TRUE(Game().WaitFor("TapToStart"));
    {
        const FullDisk full;
        // Writing a preference is enough to cause a save, without touching the tutorial that
        // covers the screen.
        Game().GetDevice().Preferences().SetInt("Probe", 1);
        // The tap must reach the notice's button, so it also proves that the curtain does not
        // cover it.
        Tap("PopupNoSave/ButtonX");
    }
    EXPECT_FALSE(IsOpen(eUI::NoSave));
    EXPECT_TRUE(IsOnScreen("TapToStart"));
}

TEST_F(NoticesTest, ADelayedHideDoesNotReachTheNextShowing) {
    Start(SaveBuilder::Veteran());
    // The notice hides itself between 1.1 and 1.3 seconds after it is shown. This first showing is
    // closed by hand at 0.8, so its own hide would fall due some 0.3 to 0.5 seconds into the
    // second. The check at 1.1 seconds catches that, and the one at 1.3 shows that the second
    // still hides on its own.
    Queue(eUI::SpeedUp, PopupSpeedUp::PopShow);
    Game().Wait(0.8);
    Back();
    Queue(eUI::SpeedUp, PopupSpeedUp::PopShow);
    Game().Wait(1.1);
    EXPECT_TRUE(IsOpen(eUI::SpeedUp));
    Game().Wait(0.2);
    EXPECT_FALSE(IsOpen(eUI::SpeedUp));
}

TEST_F(NoticesTest, RatingOpensTheStorePageOnceAndCloses) {
    Start(SaveBuilder::Veteran());
    Queue(eUI::Rate, PopupRate::PopupShow);
    Tap("rateUs");
    // A second tap straight after the first. ElementsAre accepts just one opened address, so it
    // must not open the page again.
    Game().Tap("rateUs");
    Game().Wait(0.3);
    EXPECT_THAT(Game().GetDevice().Opened(), testing::ElementsAre(settings.storeAddress));
    EXPECT_FALSE(IsOpen(eUI::Rate));
}

TEST_F(NoticesTest, TheBackKeyRunsAMessagesActionButCannotDismissLoading) {
    Start(SaveBuilder::Veteran());
    UIStation::Canvas<PopupInformation>().Show("Info_Loading", [] { UIStation::Canvas<PopupLoading>().Show(); });
    // The first press closes the message and runs its action, which opens the loading popup. The
    // second press meets that popup and must leave it open.
    Back();
    Back();
    EXPECT_FALSE(IsOpen(eUI::Information));
    EXPECT_TRUE(IsOpen(eUI::Loading));
}

TEST_F(NoticesTest, TheBackKeyLeadsToQuitting) {
    Start(SaveBuilder::Veteran());
    // With no popup open, the back key brings up the question whether to quit.
    Back();
    Tap("PopupQuit/quit");
    EXPECT_FALSE(Game().IsRunning());
}

}  // namespace
}  // namespace game
