/*
 * Starts the game in windows of several heights and checks that the HUD still fits. The named
 * controls must take touches, no node may overflow, and the points that drops fly to must match
 * the real icons.
 */
#include "game/battle/GameSystem.h"
#include "game/hud/CanvasMain.h"
#include "support/GameTest.h"

namespace game {
namespace {

/// The parameter is the height of a window 540 wide.
class HudLayoutTest : public GameTest, public testing::WithParamInterface<int> {};

TEST_P(HudLayoutTest, ControlsCanBeReachedAndDropsFlyToTheIcons) {
    // The size is set before Start so that the game lays itself out for this window from the
    // beginning.
    settings.size = {540, GetParam()};
    // The lost boss fight brings up ImageSkipToBoss, which is among the controls checked below.
    Start(SaveBuilder::Veteran().Money("999999999").Scene("Stage", 11).Scene("IsLoseBoss", true));
    Game().Wait(5);
    for (const char* name : {"Character", "ImageSkipToBoss", "DotIcon", "TripleStrikeIcon", "ProfitsUpIcon", "arrow",
                             "sort", "speedUp", "shop", "album", "richBox"}) {
        const auto control = Game().Find(name);
        EXPECT_TRUE(control && control->touchable) << name;
    }
    for (const playtest::ScreenNode& node : Game().Tree()) EXPECT_FALSE(node.overflows) << node.path;

    const CanvasMain& hud = GameSystem::Instance().CanvasMain();
    // The HUD works out the flight targets itself, so they could drift from the drawn icons at
    // some heights.
    EXPECT_LT(Distance(hud.MoneyIconPosition(), FindNode("CanvasMoney/Icon").Position()), 0.25f);
    EXPECT_LT(Distance(hud.GemIconPosition(), FindNode("CanvasGem/Icon").Position()), 0.25f);
}

INSTANTIATE_TEST_SUITE_P(EveryShape, HudLayoutTest, testing::Values(720, 864, 960, 1080, 1170, 1260));

}  // namespace
}  // namespace game
