/*
 * Opens and closes the sliding side menu and follows it through the anchored x of its panel, which
 * is 0 when closed and 245 when fully open. The tests cover the automatic closing, the buttons
 * that close the menu as they act, taps that land in the middle of a slide, and the notice dot on
 * the arrow.
 */
#include "engine/ui/Button.h"
#include "game/battle/GameSystem.h"
#include "game/foundation/UIStation.h"
#include "game/popups/AchievementSystem.h"
#include "game/progress/PlayerDataSystem.h"
#include "support/GameTest.h"

namespace game {
namespace {

class SideMenuTest : public GameTest {
protected:
    void SetUp() override { Start(SaveBuilder::Veteran()); }
    float Extent() { return FindNode("SideMenu/menu").AnchoredPosition().x; }
};

TEST_F(SideMenuTest, ClosesSixSecondsAfterItWasLastOpened) {
    Tap("arrow");
    Game().Wait(3);
    Tap("arrow");
    // Closing and opening again must restart the six seconds. At the next check 8.5 seconds have
    // passed since the first opening but just 5.5 since the last, so the menu is still out.
    Tap("arrow");
    Game().Wait(5.5);
    EXPECT_FLOAT_EQ(Extent(), 245);
    EXPECT_TRUE(Game().Find("option")->touchable);
    Game().Wait(1);
    EXPECT_FLOAT_EQ(Extent(), 0);
}

TEST_F(SideMenuTest, EachButtonOpensItsPopupAndClosesTheMenu) {
    for (const auto& [button, ui] :
         {std::pair{"achievement", eUI::Achievement}, {"daily", eUI::Daily}, {"option", eUI::Option}}) {
        SCOPED_TRACE(button);
        Tap("arrow");
        Tap(button);
        Game().Wait(1);
        EXPECT_TRUE(UIStation::IsOpen(ui));
        EXPECT_FLOAT_EQ(Extent(), 0);
        // Hidden here so that the next button's popup does not have to wait behind it.
        UIStation::Hide(ui);
    }
}

TEST_F(SideMenuTest, ATapDuringEitherSlideLeavesItClosed) {
    const Button& option = *FindNode("option").Get<Button>();
    Tap("arrow");
    // Proves that the menu is still sliding out when the button is pressed.
    ASSERT_LT(Extent(), 245);
    // The handler is called directly, so the press arrives during the slide without having to hit
    // a moving button.
    option.onClick();
    Game().Frames(2);
    ASSERT_GT(Extent(), 0);
    // This second press falls into the closing slide and must not open the menu again.
    option.onClick();
    Game().Wait(1);
    EXPECT_FLOAT_EQ(Extent(), 0);
}

TEST_F(SideMenuTest, ShareIsOffUntilThePictureIsTaken) {
    const Button& share = *FindNode("printscreen").Get<Button>();
    Tap("arrow");
    Tap("printscreen");
    EXPECT_FALSE(share.IsEnabled());
    EXPECT_TRUE(Game().WaitUntil([&] { return share.IsEnabled(); }, 3));
    EXPECT_FLOAT_EQ(Extent(), 0);
}

TEST_F(SideMenuTest, TheArrowsDotShowsOnlyWhileClosed) {
    // Adds merges until some achievement has a reward waiting; the limit of 500 keeps the loop
    // from running forever.
    for (int merges = 0; merges < 500 && !PlayerDataSystem::Instance().IsHaveRewardStateAchieved(); ++merges) {
        GameSystem::AchievementSystem().AddProgress(eAchievementType::MergeTimes);
    }
    Game().Wait(1);
    EXPECT_TRUE(IsOnScreen("TipMenu"));
    Tap("arrow");
    Game().Wait(1);
    EXPECT_FALSE(IsOnScreen("TipMenu"));
    EXPECT_TRUE(IsOnScreen("TipAchievement"));
    // The menu closes by itself six seconds after opening, and the dot then has to return to the
    // arrow.
    Game().Wait(6);
    EXPECT_TRUE(IsOnScreen("TipMenu"));
}

}  // namespace
}  // namespace game
