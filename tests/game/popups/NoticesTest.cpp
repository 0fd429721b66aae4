#include "PopupTest.h"
#include "game/popups/PopupInformation.h"
#include "game/popups/PopupLoading.h"
#include "game/popups/PopupRate.h"
#include "game/popups/PopupSpeedUp.h"

namespace game {
namespace {

using NoticesTest = PopupTest;

TEST_F(NoticesTest, ADelayedHideDoesNotReachTheNextShowing) {
    Start(SaveBuilder::Veteran());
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
    Game().Tap("rateUs");
    Game().Wait(0.3);
    EXPECT_THAT(Game().GetDevice().Opened(), testing::ElementsAre(settings.storeAddress));
    EXPECT_FALSE(IsOpen(eUI::Rate));
}

TEST_F(NoticesTest, TheBackKeyRunsAMessagesActionButCannotDismissLoading) {
    Start(SaveBuilder::Veteran());
    UIStation::Canvas<PopupInformation>().Show("Info_Loading", [] { UIStation::Canvas<PopupLoading>().Show(); });
    Back();
    Back();
    EXPECT_FALSE(IsOpen(eUI::Information));
    EXPECT_TRUE(IsOpen(eUI::Loading));
}

TEST_F(NoticesTest, TheBackKeyLeadsToQuitting) {
    Start(SaveBuilder::Veteran());
    Back();
    Tap("PopupQuit/quit");
    EXPECT_FALSE(Game().IsRunning());
}

}  // namespace
}  // namespace game
