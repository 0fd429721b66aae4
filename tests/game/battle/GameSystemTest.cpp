/*
 * Checks what the game does around the start of the main scene: the stored leaving time, the first
 * tip and the back key. The tests shape a save, restart or press keys, and then read the stored
 * scene or the state of popups and tutorial.
 */
#include "game/battle/BattleTest.h"
#include "game/foundation/UIStation.h"
#include "game/tutorial/TutorialSystem.h"

namespace game {
namespace {

using GameSystemTest = BattleTest;

TEST_F(GameSystemTest, PausingOrQuittingDuringStartUpKeepsTheAbsence) {
    Start(At(1, 1));
    Game().Restart(3600);
    const std::string left = StoredScene()["LeaveStageTime"].AsString();
    ASSERT_TRUE(Game().WaitUntil([] { return World::Current().SceneName() == "Main"; }));
    // The scene is there but the game has not started. In this gap neither the pause nor the
    // restart below may overwrite the time read above.
    ASSERT_FALSE(GameSystem::Instance().HasStarted());

    Game().Away(5);
    Game().Restart();
    EXPECT_EQ(StoredScene()["LeaveStageTime"].AsString(), left);
}

TEST_F(GameSystemTest, TheStartUpTipWaitsForTheDailyPopup) {
    // Clearing one bit leaves PlayerHead as the one tip still to be shown, and the unclaimed
    // reward brings up the daily popup.
    Start(At(1, 1)
              .Tips(SaveBuilder::kAllTips & ~static_cast<int>(eFeatureTip::PlayerHead))
              .Root("GotTodayReward", false));
    ASSERT_TRUE(Game().WaitFor("PopupDaily"));
    Game().Wait(1);
    EXPECT_FALSE(TutorialSystem::Instance().IsTeaching());

    UIStation::Hide(eUI::Daily);
    Game().Wait(1);
    EXPECT_TRUE(TutorialSystem::Instance().IsTeaching());
}

TEST_F(GameSystemTest, TheBackKeyOffersToQuitButNotDuringTheForcedTutorial) {
    // Started without a save, the game is in its forced tutorial, so the key must open nothing.
    Start();
    Game().Key("Escape");
    Game().Wait(1);
    EXPECT_FALSE(UIStation::HaveAnyPopupOpen());

    Game().Restart();
    Start(At(1, 1));
    Game().Key("Escape");
    Game().Wait(1);
    EXPECT_TRUE(UIStation::IsOpen(eUI::Quit));
    Game().Key("Escape");
    Game().Wait(1);
    EXPECT_FALSE(UIStation::HaveAnyPopupOpen());
}

}  // namespace
}  // namespace game
