/*
 * Covers the helpers that act beside the player in a battle: the dragon that fires at the target
 * and the fairy that flies past with a gift. The tests start a fight, in which the dragon is
 * paused at first, and then drive the helpers by time, by taps or by setting the fairy's state
 * directly.
 */
#include "game/battle/BattleTest.h"
#include "game/battle/helpers/BonusFairy.h"
#include "game/battle/helpers/DragonManager.h"
#include "game/foundation/UIStation.h"
#include "game/hud/CanvasMain.h"

namespace game {
namespace {

using HelpersTest = BattleTest;

TEST(DragonFire, GrowsWithTheLevel) {
    const std::pair<int, int> cases[] = {{1, 12}, {4, 162}, {5, 252}, {6, 364}, {10, 1064}};
    for (const auto& [level, damage] : cases) EXPECT_EQ(DragonManager::FireDamage(level), damage);
}

TEST_F(HelpersTest, TheDragonHoldsItsFireWhilePausedAndOtherwiseFiresSteadily) {
    const Monster& monster = Fight(At(20, 1));
    Game().Wait(10);
    EXPECT_EQ(monster.nowHP, monster.maxHP);

    Stage().BackgroundSystem->DragonPause(false);
    ASSERT_TRUE(Game().WaitUntil([&] { return monster.nowHP < monster.maxHP; }, 6));
    // One shot has landed by now. Two more intervals of 4.6 seconds, with half a second to spare,
    // bring the total to three.
    Game().Wait(2 * 4.6 + 0.5);
    EXPECT_EQ(monster.maxHP - monster.nowHP, DragonManager::FireDamage(Player().GetLevel()) * 3);

    Kill(monster);
    ASSERT_TRUE(Reaches(eStageStateNow::MoveNextStage));
    EXPECT_EQ(Stage().BackgroundSystem->dragonManager->DragonStateNow, eDragonStateNow::Walk);
}

TEST_F(HelpersTest, TheFairyWaitsForPopupsAndLeavesWhenTapped) {
    Fight(At(3, 1));
    const BonusFairy& fairy = *GameSystem::Instance().CanvasMain().BonusFairy;
    // Escape opens the quit popup, which holds the fairy back for as long as it stays open; the
    // second Escape closes it.
    Game().Key("Escape");
    Game().Wait(151);
    EXPECT_EQ(fairy.StateNow, eBonusFairyStateNow::Idle);

    Game().Key("Escape");
    ASSERT_TRUE(Game().WaitUntil([&] { return std::abs(fairy.GetNode().Position().x) < 2; }, 6));
    Game().Down(Game().WorldToWindow(fairy.GetNode().Position()));
    // She is idle from the moment of the tap, so another tap would earn nothing, even though she
    // has yet to fly out of view.
    EXPECT_EQ(fairy.StateNow, eBonusFairyStateNow::Idle);
    Game().Wait(1);
    EXPECT_GT(fairy.GetNode().Position().x, 50);
}

TEST_F(HelpersTest, WithNoSkillCoolingDownTheFairyGivesCoinsAGemOrTheGemOffer) {
    Fight(At(3, 1));
    BonusFairy& fairy = *GameSystem::Instance().CanvasMain().BonusFairy;
    const int gems = Values().TotalGem();
    fairy.OnDownBonus();
    EXPECT_EQ(Values().Money(), 0) << "she is not flying";

    for (int visit = 0; visit < 200; ++visit) {
        fairy.SetState(eBonusFairyStateNow::Show);
        fairy.OnDownBonus();
    }
    // 200 visits should bring about 100 times 1520 coins and 25 gems. The gifts vary from visit to
    // visit, so the margins are wide.
    EXPECT_NEAR((Values().Money() / (304 * 5)).ToDouble(), 100, 25);
    EXPECT_NEAR(Values().TotalGem() - gems, 25, 15);
    EXPECT_TRUE(UIStation::Instance().IsLiningUp(eUI::BonusGem));
    EXPECT_FALSE(UIStation::Instance().IsLiningUp(eUI::BonusCD_Content));
}

}  // namespace
}  // namespace game
