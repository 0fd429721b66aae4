/*
 * Exercises the lower part of the HUD: the skill buttons with their cooldowns, the buttons that
 * open popups, their notice dots and the weapon count. Each test starts from a save that decides
 * which controls exist, taps or calls the HUD, and then reads the result from the screen. Opening
 * a popup goes through the waiting line, so those checks either wait or ask whether the popup is
 * lined up.
 */
#include "game/battle/GameSystem.h"
#include "game/battle/cooldown/ThunderDotSystem.h"
#include "game/battle/cooldown/TripleStrikeSystem.h"
#include "game/foundation/UIStation.h"
#include "game/hud/CanvasMain.h"
#include "game/tutorial/TutorialSystem.h"
#include "support/GameTest.h"

namespace game {
namespace {

class MainBottomTest : public GameTest {
protected:
    // A control that is missing and one that is there but refuses touches both give false, so a
    // test that must tell them apart also asks IsOnScreen.
    bool TakesTouches(std::string_view name) {
        const auto node = Game().Find(name);
        return node && node->touchable;
    }
};

TEST_F(MainBottomTest, ANewPlayerSeesNoControls) {
    // Without a save builder the game begins as for a new player.
    Start();
    Game().Wait(1);
    for (const char* name : {"Character", "speedUp", "shop", "album", "richBox", "sort", "arrow", "ThunderIcon"}) {
        EXPECT_FALSE(TakesTouches(name)) << name;
    }
}

TEST_F(MainBottomTest, AStrikeGlowsThenCoolsDownThenIsReady) {
    Start(SaveBuilder::Veteran());
    const int effectSeconds = GameSystem::TripleStrikeSystem().AddEffectTime();
    Tap("TripleStrikeIcon");
    Game().Wait(1);
    EXPECT_TRUE(IsOnScreen("TripleStrikeIcon/Glow"));
    EXPECT_FALSE(IsOnScreen("TripleStrikeIcon/Overlay"));
    EXPECT_FALSE(TakesTouches("TripleStrikeIcon"));

    // Together with the second already waited, this passes the end of the effect, so the glow has
    // given way to the cooldown overlay.
    Game().Wait(effectSeconds);
    EXPECT_FALSE(IsOnScreen("TripleStrikeIcon/Glow"));
    EXPECT_TRUE(IsOnScreen("TripleStrikeIcon/Overlay"));
    EXPECT_NE(TextOf("TripleStrikeIcon/Time"), "");

    // The button is still hidden when its timer first speaks at start-up.
    Restart();
    Game().Wait(1);
    EXPECT_TRUE(IsOnScreen("TripleStrikeIcon/Overlay"));
    EXPECT_FALSE(TakesTouches("TripleStrikeIcon"));

    // The cooldown is waited out by asking the system itself, so the test does not depend on its
    // length; 1000 is just the upper limit.
    ASSERT_TRUE(Game().WaitUntil([] { return !GameSystem::TripleStrikeSystem().IsCD(); }, 1000));
    Game().Wait(1);
    EXPECT_FALSE(IsOnScreen("TripleStrikeIcon/Overlay"));
    EXPECT_TRUE(TakesTouches("TripleStrikeIcon"));
}

TEST_F(MainBottomTest, LightningNeedsAnEquippedWeapon) {
    Start(SaveBuilder::Veteran());
    Game().Wait(6);
    Tap("DotIcon");
    // The tap must not start a cooldown when there was no weapon for the skill to work with.
    EXPECT_FALSE(GameSystem::ThunderDotSystem().IsCD());
}

TEST_F(MainBottomTest, TheDailyTipBringsTheStrongerSkills) {
    // The tips are a bit mask; clearing one bit makes a player who has seen all the tips but this
    // one.
    Start(SaveBuilder::Veteran().Tips(SaveBuilder::kAllTips & ~static_cast<int>(eFeatureTip::Weapon1_5)));
    Game().Wait(1);
    EXPECT_TRUE(TakesTouches("ThunderIcon"));
    EXPECT_TRUE(TakesTouches("DoubleStrikeIcon"));
    EXPECT_FALSE(IsOnScreen("DotIcon"));
    EXPECT_TRUE(IsOnScreen("ProfitsUpIcon"));
    // The icon is already visible at this point but does not yet take touches, hence the two
    // separate checks.
    EXPECT_FALSE(TakesTouches("ProfitsUpIcon"));

    Game().Quit();
    Game().Start();
    Start(SaveBuilder::Veteran());
    Game().Wait(1);
    // With the last tip seen, the two stronger icons take the places of ThunderIcon and
    // DoubleStrikeIcon, and ProfitsUpIcon starts to take touches.
    for (const char* name : {"DotIcon", "TripleStrikeIcon", "ProfitsUpIcon"}) EXPECT_TRUE(TakesTouches(name)) << name;
    EXPECT_FALSE(IsOnScreen("ThunderIcon"));
    EXPECT_FALSE(IsOnScreen("DoubleStrikeIcon"));
}

TEST_F(MainBottomTest, CountsTheWeaponsOnTheField) {
    Start(SaveBuilder::Veteran().Field({"Weapon1_1", "Weapon1_2", "Weapon1_3"}));
    Game().Wait(0.5);
    EXPECT_EQ(TextOf("Places/count"), "3/16");
}

TEST_F(MainBottomTest, EachButtonQueuesItsPopupAndDropsItsDot) {
    Start(SaveBuilder::Veteran());
    Game().Wait(2);
    const std::tuple<const char*, const char*, eUI> cases[] = {
        {"shop", "shopObj/Tip", eUI::Shop}, {"album", "bookObj/Tip", eUI::Album}, {"richBox", "boxObj/Tip", eUI::IAP}};
    for (const auto& [button, dot, ui] : cases) {
        SCOPED_TRACE(button);
        GameSystem::Instance().NotifyTip(ui, true);
        EXPECT_TRUE(FindNode(dot).IsActive());
        Tap(button);
        // The dot goes with the tap itself; the wait that follows is for the popup to come out of
        // the line.
        EXPECT_FALSE(FindNode(dot).IsActive());
        Game().Wait(1);
        EXPECT_TRUE(UIStation::IsOpen(ui));
        // An open popup would hold back the next button's popup in the line.
        UIStation::Hide(ui);
    }
}

TEST_F(MainBottomTest, TheShopsDotFollowsASecondAfterItsButton) {
    Start(SaveBuilder::Veteran());
    Game().Wait(2);
    GameSystem::Instance().NotifyTip(eUI::Shop, true);
    GameSystem::Instance().CanvasMain().ShowShop();
    // The dot was asked for before the button was shown, yet it must hold back for a second:
    // absent at 0.9, present at 1.1.
    Game().Wait(0.9);
    EXPECT_FALSE(IsOnScreen("shopObj/Tip"));
    Game().Wait(0.2);
    EXPECT_TRUE(IsOnScreen("shopObj/Tip"));
}

TEST_F(MainBottomTest, ALiftedBoxButtonComesBackWhenTapped) {
    Start(SaveBuilder::Veteran());
    Game().Wait(1);
    const Node& box = FindNode("boxObj");
    const Node* home = box.Parent();
    GameSystem::Instance().CanvasMain().WaitRichBoxIdle();
    // WaitRichBoxIdle moves the box to another parent, and the tap has to put it back before the
    // popup is queued, or the button would stay lifted.
    EXPECT_NE(box.Parent(), home);
    Tap("richBox");
    EXPECT_EQ(box.Parent(), home);
    EXPECT_TRUE(UIStation::Instance().IsLiningUp(eUI::IAP));
}

TEST_F(MainBottomTest, TheBossLessonCanSwitchOffEveryControl) {
    Start(SaveBuilder::Veteran());
    Game().Wait(1);
    // The controls start out on, so false comes first to prove a change, and true then proves that
    // it can be undone.
    for (const bool isOn : {false, true}) {
        GameSystem::Instance().CanvasMain().EnableGraphicRaycaster(isOn);
        for (const char* name : {"Character", "album", "DotIcon", "arrow"}) EXPECT_EQ(TakesTouches(name), isOn) << name;
    }
}

}  // namespace
}  // namespace game
