/*
 * Plays the battle stage while tutorial lessons hold it: the forced one, in which the first
 * monster takes no damage, and the one on slashing at the first boss. The boss lesson blocks input
 * and keeps the countdown from running, so most tests end it in some way and check that input is
 * back and no lesson is left.
 */
#include "engine/scene/Camera.h"
#include "engine/ui/Canvas.h"
#include "game/battle/BattleTest.h"
#include "game/foundation/UIStation.h"
#include "game/foundation/Usefull.h"
#include "game/hud/CanvasMain.h"
#include "game/popups/PopupOption.h"
#include "game/tutorial/TutorialSystem.h"

namespace game {
namespace {

class TutorialStageTest : public BattleTest {
protected:
    static SaveBuilder BeforeFirstBoss() {
        // Clears the one bit of the boss lesson, so the other lessons count as done and cannot get
        // in the way.
        return At(1, 10).Tips(SaveBuilder::kAllTips & ~static_cast<int>(eFeatureTip::SlideAttck));
    }

    /// The first boss, with its lesson under way.
    Monster& FirstBoss() {
        Monster& boss = Fight(BeforeFirstBoss());
        Game().Wait(1);
        EXPECT_TRUE(Stage().IsTutorialBossShow());
        EXPECT_FALSE(TakesInput());
        return boss;
    }

    static bool TakesInput() {
        const GameSystem& hub = GameSystem::Instance();
        // Both are needed: the camera's mask governs touches on the field, and the raycaster those
        // on the main canvas.
        return hub.CameraMain->EventMask() == Usefull::LAYERMASK_Normal &&
               hub.CanvasMain().GetNode().Get<Canvas>()->IsRaycasterEnabled();
    }

    static void Slash(int times) {
        for (int slash = 0; slash < times; ++slash) Stage().WeaponAttack({.damage = 1});
    }

    /// The first chapter's boss has 60 seconds.
    void ExpectOneCountdownFromNow() {
        Stage().BackgroundSystem->DragonPause(true);
        // Still fighting after 59 seconds, and over within 3 more. A countdown begun earlier would
        // fail the first check, and one begun again later the second.
        Game().Wait(59);
        EXPECT_TRUE(Stage().CanAttack());
        EXPECT_TRUE(Reaches(eStageStateNow::GoTo11thStage, 3));
        EXPECT_FALSE(WasPoolMisused());
    }
};

TEST_F(TutorialStageTest, TheFirstMonsterCannotBeHurtUntilTheForcedTutorialIsOver) {
    // As the first lesson leaves it: done, with the sword on the first platform.
    const Monster& monster =
        Fight(SaveBuilder().Tips(static_cast<int>(eFeatureTip::GameOpening)).Platforms({"Weapon1_1"}));
    Kill(monster);
    EXPECT_EQ(monster.nowHP, monster.maxHP);

    // The same blow is repeated after this call, so the different result comes from it alone.
    Stage().SetTrueAttack();
    Kill(monster);
    EXPECT_TRUE(Reaches(eStageStateNow::MoveNextStage));
}

TEST_F(TutorialStageTest, ATutorialMonsterThatComesAfterTheForcedTutorialTakesRealHits) {
    Start(At(1, 1));
    Stage().SetState(eStageStateNow::TutorialOpening);
    Kill(NextTarget());
    EXPECT_TRUE(Reaches(eStageStateNow::MoveNextStage));
}

TEST_F(TutorialStageTest, TheBossLessonEndsWithTheFifthSlashByHand) {
    FirstBoss();
    Slash(4);
    // The fifth slash overall but the fourth by hand, so the lesson goes on. The 70 seconds exceed
    // the boss's 60, which shows that his time is not running yet.
    Stage().WeaponAttack({.damage = 1, .isAuto = true});
    Game().Wait(70);
    EXPECT_FALSE(TakesInput());

    Slash(1);
    EXPECT_TRUE(TakesInput());
    EXPECT_FALSE(TutorialSystem::Instance().TeachAttack());
    ExpectOneCountdownFromNow();
}

TEST_F(TutorialStageTest, TheBossLessonEndsOnceEvenWhenNoRowWaitsForIt) {
    FirstBoss();
    // An empty name leaves the director without a row, so the fifth slash finds nobody waiting for
    // it. The four after it must not end the lesson again.
    TutorialSystem::Instance().NextStep("");
    Slash(9);
    EXPECT_TRUE(TakesInput());
    EXPECT_FALSE(TutorialSystem::Instance().TeachAttack());
    ExpectOneCountdownFromNow();
}

TEST_F(TutorialStageTest, SlashesThatComeBeforeTheirRowLeaveNoLessonRunning) {
    Start(BeforeFirstBoss());
    ASSERT_TRUE(Reaches(eStageStateNow::TutorialBattleBoss));
    // Struck as soon as the state begins, before the lesson has reached the row that counts
    // slashes.
    Slash(5);
    Game().Wait(3);
    EXPECT_TRUE(TakesInput());
    EXPECT_FALSE(TutorialSystem::Instance().IsTeaching());
}

TEST_F(TutorialStageTest, TheBossLessonEndsWhenTheBossDiesEarly) {
    Kill(FirstBoss());
    NextTarget();
    EXPECT_EQ(Player().GetChapter(), 2);
    EXPECT_TRUE(TakesInput());
    EXPECT_FALSE(TutorialSystem::Instance().IsTeaching());
}

TEST_F(TutorialStageTest, ALessonStillWaitingForAPopupEndsWithItsState) {
    Start(BeforeFirstBoss());
    UIStation::Instance().AddToLine(eUI::Option, [] { PopupOption::PopShow(); });
    ASSERT_TRUE(Reaches(eStageStateNow::TutorialBattleBoss));
    ASSERT_TRUE(UIStation::IsOpen(eUI::Option));
    // The lesson loses its state while the popup still holds it back, so closing the popup must
    // not set it going.
    Stage().SetState(eStageStateNow::BattleBoss);
    Game().Key("Escape");
    Game().Wait(3);
    EXPECT_FALSE(UIStation::HaveAnyPopupOpen());
    EXPECT_TRUE(TakesInput());
    EXPECT_FALSE(TutorialSystem::Instance().IsTeaching());
}

TEST_F(TutorialStageTest, ThePlatformsHoldTheirFireUntilTheBossLessonIsOver) {
    const Monster& boss = Fight(BeforeFirstBoss().Platforms({"Weapon1_1"}));
    Game().Wait(5);
    EXPECT_EQ(boss.nowHP, boss.maxHP);
    Slash(5);
    // Five slashes of 1 take at most 5 points, so anything below that is the platform's work.
    EXPECT_TRUE(Game().WaitUntil([&] { return boss.nowHP < boss.maxHP - 5; }, 2));
}

}  // namespace
}  // namespace game
