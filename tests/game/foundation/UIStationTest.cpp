/*
 * Runs the popup station inside a started game and checks how popups leave the screen. One test
 * stacks popups directly and takes them down with the back key; the other puts them in the waiting
 * line and shows that hiding the open one brings up the next.
 */
#include "game/foundation/UIStation.h"

#include "engine/audio/AudioSource.h"
#include "game/foundation/MusicSystem.h"
#include "game/popups/PopupDefeatBoss.h"
#include "game/popups/PopupRate.h"
#include "support/GameTest.h"

namespace game {
namespace {

using UIStationTest = GameTest;

TEST_F(UIStationTest, TheBackKeyHidesThePopupShownLast) {
    Start(SaveBuilder::Veteran());
    UIStation& station = UIStation::Instance();
    const MusicSystem& music = MusicSystem::Instance();
    EXPECT_FALSE(UIStation::HaveAnyPopupOpen());

    GUIBase& rate = UIStation::Canvas<PopupRate>();
    rate.Show();
    UIStation::Canvas<PopupDefeatBoss>().Show();
    UIStation::Canvas<PopupRate>().Show();
    EXPECT_EQ(station.GetNode().ChildCount(), 3);
    EXPECT_EQ(music.Sound->Volume(), music.DefaultSoundVolume / 2);
    Game().Wait(1);

    EXPECT_TRUE(station.EscapeDo());
    EXPECT_FALSE(IsOnScreen("PopupRate"));
    // The node stays active after the popup has left the screen, so IsActive() does not tell
    // whether a popup is showing.
    EXPECT_TRUE(rate.GetNode().IsActive());
    EXPECT_TRUE(IsOnScreen("PopupDefeatBoss"));
    EXPECT_EQ(music.Sound->Volume(), music.DefaultSoundVolume);

    EXPECT_TRUE(station.EscapeDo());
    EXPECT_FALSE(UIStation::HaveAnyPopupOpen());
    EXPECT_FALSE(station.EscapeDo());
}

TEST_F(UIStationTest, HidingAQueuedPopupShowsTheNextAtOnce) {
    Start(SaveBuilder::Veteran());
    UIStation& station = UIStation::Instance();
    station.AddToLine(eUI::DefeatBoss, PopupDefeatBoss::PopShow);
    station.AddToLine(eUI::Rate, PopupRate::PopupShow);
    // Rate was queued after DefeatBoss yet comes up first, so the line does not follow the order
    // of arrival.
    ASSERT_TRUE(Game().WaitFor("PopupRate"));
    // Shop was never queued; removing it must not push DefeatBoss up while Rate is still open.
    station.RemoveAction(eUI::Shop);
    EXPECT_FALSE(UIStation::IsOpen(eUI::DefeatBoss));

    UIStation::Hide(eUI::Rate);
    EXPECT_TRUE(UIStation::IsOpen(eUI::DefeatBoss));
    EXPECT_FALSE(station.IsLiningUp(eUI::Rate));
}

}  // namespace
}  // namespace game
