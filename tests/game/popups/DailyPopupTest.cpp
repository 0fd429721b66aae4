/*
 * Opens the daily reward calendar on a chosen login day and checks that it pays exactly what it
 * shows. The fixture builds a save whose reward for today is still open, which makes the calendar
 * appear by itself. From there the tests take gems or boxes, let a day pass, restart after a
 * crash, and compare the totals.
 */
#include "PopupTest.h"
#include "game/popups/gacha/GachaSystem.h"

namespace game {
namespace {

class DailyPopupTest : public PopupTest {
protected:
    void StartOnDay(int day) {
        // Both values are needed: the day picks the reward, and the cleared flag lets the calendar
        // open without a tap.
        Start(SaveBuilder::Veteran().Root("LoginDays", day).Root("GotTodayReward", false));
        ASSERT_TRUE(Opens(eUI::Daily));
        Game().Wait(1);
    }
};

TEST_F(DailyPopupTest, ClosesOnlyAfterPayingWhatItShowsOnce) {
    StartOnDay(2);
    Back();
    // Until the reward is taken there is no close button, and the back key has no effect either,
    // as the stamp below is still visible.
    EXPECT_FALSE(IsOnScreen("PopupDaily/close"));
    EXPECT_TRUE(IsOnScreen("Day1/Stamp"));
    EXPECT_EQ(TextOf("Day2/TextAmount"), "30");
    Tap("PopupDaily/get");
    Tap("PopupDaily/close");
    EXPECT_EQ(Gems(), 30);

    // Opened again on the same day, the calendar offers closing but no second reward.
    OpenFromSideMenu("daily");
    ASSERT_TRUE(Game().WaitFor("PopupDaily/close", 2));
    EXPECT_FALSE(IsOnScreen("PopupDaily/get"));
    Back();
    EXPECT_FALSE(IsOpen(eUI::Daily));
    CrashAndRestart();
    EXPECT_EQ(Gems(), 30);
    EXPECT_FALSE(Opens(eUI::Daily));
}

TEST_F(DailyPopupTest, FollowsANewDayWhileItStandsOpen) {
    StartOnDay(1);
    Tap("PopupDaily/get");
    // The next day is set to begin 24 hours from now, so 25 hours away pass it by one. The open
    // calendar must then move from day 1, which pays 20, to day 2, which pays 30.
    Player().SetTomorrowTime(Game().Clock().DeviceNow().AddDays(1));
    Game().Away(25 * 3600);
    Tap("PopupDaily/get");
    Tap("PopupDaily/close");
    EXPECT_EQ(Gems(), 20 + 30);
}

TEST_F(DailyPopupTest, ABoxDayOpensTheBoxesItShowsAndLeadsBackToTheCalendar) {
    StartOnDay(3);
    // Limiting the machine to two items makes their combined count predictable, whichever of them
    // is drawn: 2 from the calendar and 1 bought with the 40 gems.
    GachaSystem::GachaMachine()[GachaSystem::Gem_Machine_1_ID].Items = {"1021", "1031"};
    ValueSystem::Instance().AddFreeGem(40);
    EXPECT_EQ(TextOf("Day3/TextAmount"), "2");
    for (const char* button : {"PopupDaily/get", "ButtonNext", "ButtonAgain", "PopupPowerUPinfo/ButtonX"}) Tap(button);
    Tap("PopupDaily/close");
    EXPECT_FALSE(UIStation::HaveAnyPopupOpen());
    CrashAndRestart();
    EXPECT_EQ(Player().GetItemCount("1021") + Player().GetItemCount("1031"), 2 + 1);
    EXPECT_EQ(Gems(), 0);
}

TEST_F(DailyPopupTest, ABoxDayPaysGemsWhenTheBoxesAreEmpty) {
    StartOnDay(3);
    // One entry is left, fewer than the two boxes of this day, so 80 gems are paid instead, the
    // price of two boxes at 40.
    GachaSystem::GachaMachine()[GachaSystem::Gem_Machine_1_ID].Items.resize(1);
    Tap("PopupDaily/get");
    Tap("PopupDaily/close");
    EXPECT_EQ(Gems(), 80);
}

}  // namespace
}  // namespace game
