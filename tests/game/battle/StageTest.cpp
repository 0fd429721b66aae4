/*
 * Follows the stage through its states: nine monsters, the boss, the next chapter, and stage 11
 * after a lost boss. The tests move it on by killing targets, letting the boss's time run out,
 * tapping the skip button or setting a state in the middle of a move. They then check the player's
 * progress, the money and the background layers. NextTarget ties the steps together, as it waits
 * through whatever move lies between two targets.
 */
#include "engine/draw/SpriteRenderer.h"
#include "game/battle/BattleTest.h"
#include "game/foundation/UIStation.h"

namespace game {
namespace {

using StageTest = BattleTest;

TEST_F(StageTest, NineMonstersLeadToTheBossAndTheBossToTheNextChapter) {
    Fight(At(1, 1));
    for (int stage = 1; stage <= 9; ++stage) {
        const Monster& monster = NextTarget();
        ASSERT_EQ(StoredScene()["Stage"].AsInt(), stage);
        EXPECT_TRUE(Stage().IsBattleIng());
        if (stage <= 3) {
            EXPECT_EQ(monster.ID, Format("Monster{0}", stage));
        }
        Kill(monster);
        // No further hit may count between the death and the next target, and NextTarget relies on
        // this to wait for a new one.
        EXPECT_FALSE(Stage().CanAttack());
    }

    const Monster& boss = NextTarget();
    EXPECT_EQ(boss.ID, "Boss1");
    EXPECT_FALSE(Stage().IsBattleIng());
    Kill(boss);
    NextTarget();
    EXPECT_EQ(StoredScene()["Chapter"].AsInt(), 2);
    EXPECT_EQ(StoredScene()["Stage"].AsInt(), 1);
    // Ten stages of chapter 1 and the first of chapter 2.
    EXPECT_EQ(Player().GetArriveStages().size(), 11u);
    EXPECT_FALSE(WasPoolMisused());
}

TEST_F(StageTest, ALostBossLeadsToStageElevenUntilThePlayerAsksForItAgain) {
    const Monster& boss = Fight(At(2, 10));
    const Node& outline = *boss.GetNode().Find("spriteRendererStrip");
    // The name is copied now, because the renderer may hold another picture by the time the notice
    // is open.
    const std::string bossPicture = outline.Get<SpriteRenderer>()->GetSprite()->Name();
    // The fight lasts 30 seconds: at 29.5 the boss can still be hit, and within two more seconds
    // it is lost.
    Game().Wait(29.5);
    EXPECT_TRUE(Stage().CanAttack());
    ASSERT_TRUE(Reaches(eStageStateNow::GoTo11thStage, 2));
    ASSERT_TRUE(Game().WaitFor("PopupDefeatBoss"));
    Game().Wait(1);
    EXPECT_EQ(Game().Find("PopupDefeatBoss/Picture")->sprite, bossPicture) << "the notice shows the boss that got away";
    Game().Key("Escape");

    // Stage 11 repeats itself: a kill there leads to stage 11 again, not to the boss.
    Kill(NextTarget());
    NextTarget();
    EXPECT_EQ(Player().GetStage(), 11);

    Tap("ImageSkipToBoss");
    ASSERT_TRUE(Reaches(eStageStateNow::BattleBoss));
    // 40 seconds leave room for the whole 30-second fight, which is lost a second time.
    ASSERT_TRUE(Reaches(eStageStateNow::BattleMonster, 40));
    EXPECT_FALSE(UIStation::HaveAnyPopupOpen()) << "the defeat is explained only once";

    Tap("ImageSkipToBoss");
    Kill(NextTarget());
    NextTarget();
    EXPECT_EQ(Player().GetChapter(), 3);
    EXPECT_FALSE(Player().GetIsLossBoss());
    EXPECT_FALSE(WasPoolMisused());
}

TEST_F(StageTest, ABossKilledInItsLastMomentIsBeaten) {
    const Monster& boss = Fight(At(2, 10));
    // Only a tenth of a second is left, so the time runs out while the boss is dying, and that
    // must not turn the win into a loss.
    Game().Wait(29.9);
    Kill(boss);
    EXPECT_TRUE(Reaches(eStageStateNow::MoveNextChapter, 2));
}

TEST_F(StageTest, SkippingToTheBossOverADyingMonsterPaysThatMonstersProfit) {
    const Monster& monster = Fight(At(2, 11));
    // Worked out before the kill, because Profit follows the player's progress and the skip
    // changes that. The 1.2 is the usual bonus, and the sum is floored as the payment is.
    const BigValue profit = (monster.Profit() * 1.2).Floor();
    Kill(monster);
    Stage().SetState(eStageStateNow::SkipToBoss);
    Game().Wait(8);

    EXPECT_EQ(Values().Money(), profit);
    EXPECT_EQ(Stage().StageStateNow, eStageStateNow::BattleBoss);
    EXPECT_FALSE(WasPoolMisused());
}

TEST_F(StageTest, LightningOverTimeHitsFiveTimesAndOncePerTarget) {
    const Monster& monster = Fight(At(9, 5));
    Stage().DotAttack(100);
    EXPECT_EQ(monster.maxHP - monster.nowHP, 500);
    Game().Wait(2);
    Stage().DotAttack(100);
    // The second call on the same target does not bring another full 500: the total is 500 + 480 =
    // 980. A new target, below, takes the full 500 again.
    EXPECT_EQ(monster.maxHP - monster.nowHP, 500 + 4 * 120);

    Kill(monster);
    const Monster& next = NextTarget();
    Stage().DotAttack(100);
    EXPECT_EQ(next.maxHP - next.nowHP, 500);
}

TEST_F(StageTest, AnInterruptedMoveStillFinishesAndTheLandscapeDoesNotCreep) {
    Kill(Fight(At(2, 11)));
    const BackgroundSystem& background = *Stage().BackgroundSystem;
    ASSERT_TRUE(Reaches(eStageStateNow::MoveNextStage));
    const Node* second = background.BackgroundComponets[1].Transform;
    Game().Wait(1);
    // The first move is about a second old, so a second one starts on top of it. The former second
    // layer must end up in front, one place on and not two.
    Stage().SetState(eStageStateNow::SkipToBoss);
    const Monster& boss = NextTarget();
    EXPECT_FALSE(background.IsMoving);
    EXPECT_EQ(background.BackgroundComponets[0].Transform, second) << "two overlapping moves show as one";

    Kill(boss);
    // Further moves would add up any small drift in height, and the exact comparison below would
    // show it.
    for (int stage = 1; stage < 5; ++stage) Kill(NextTarget());
    NextTarget();
    EXPECT_FLOAT_EQ(background.TransformThis->Position().y, 5.9f);
    for (int place = 0; place < 4; ++place) {
        // From front to back the scales are 1, 0.8, 0.64 and 0.512 and the orders 6, 4, 2 and 0;
        // the fourth place is hidden.
        const BackgroundComponet& layer = background.BackgroundComponets[place];
        EXPECT_NEAR(layer.Transform->LocalScale().x, std::pow(0.8, place), 1e-4);
        EXPECT_EQ(layer.SpriteRenderer->SortingOrder(), 6 - 2 * place);
        EXPECT_EQ(layer.SpriteRenderer->Alpha(), place < 3 ? 1 : 0);
    }
}

TEST_F(StageTest, TheChapterPicksTheLandAndTheTimeOfDay) {
    Start(At(1, 1));
    // Chapters 10 and 11 lie on either side of a change of land, while 30 and 47 share a land and
    // differ in the middle number.
    const std::pair<int, std::string_view> cases[] = {
        {10, "BG-01_1_3"}, {11, "BG-02_2_3"}, {30, "BG-03_3_5"}, {47, "BG-03_2_5"}};
    for (const auto& [chapter, backdrop] : cases) {
        Player().SetChapter(chapter);
        Stage().BackgroundSystem->SetBackground();
        EXPECT_EQ(FindNode("BackgroundSystem/Background").Get<SpriteRenderer>()->GetSprite()->Name(), backdrop);
    }
}

TEST_F(StageTest, EquipmentLengthensTheBossFight) {
    Fight(At(2, 10).Item("1111", 1));
    // The item adds two seconds to the usual 30, so the fight ends at 32, between the checks at
    // 31.8 and 32.2.
    Game().Wait(31.8);
    EXPECT_TRUE(Stage().CanAttack());
    Game().Wait(0.4);
    EXPECT_FALSE(Stage().CanAttack());
}

}  // namespace
}  // namespace game
