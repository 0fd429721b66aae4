/*
 * Tests a target from its numbers to its remains: hit points, profit, experience and coins, then
 * loot, weak points, damage numbers and hit effects. A test stages a fight, strikes or kills
 * through the stage, and looks at the monster or at the pooled objects that are active. Loot and
 * effects appear, travel and vanish over time, so the waits between the steps are part of what is
 * tested.
 */
#include "engine/draw/SpriteRenderer.h"
#include "engine/ui/Label.h"
#include "game/battle/BattleTest.h"
#include "game/battle/cooldown/ProfitsUpSystem.h"
#include "game/battle/drops/Coin.h"
#include "game/battle/effects/Damage.h"
#include "game/battle/effects/FightEffect.h"
#include "game/battle/monster/WeakPoint.h"
#include "game/field/PlatformGroup.h"

namespace game {
namespace {

using MonsterTest = BattleTest;

TEST_F(MonsterTest, ItsNumbersFollowTheTablesAndTripleForEachChapterPastThem) {
    Monster& monster = Fight(At(1, 1));
    struct Case {
        int chapter;
        int stage;
        BigValue hitPoints;
        BigValue profit;
        int exp;
        int coins;
    };
    // Chapter 32 lies two past the tables, which gives two triplings, a factor of 9. Stage 1 takes
    // 0.4 of a chapter's base: 304 x 0.4 = 121.6 becomes 121 in chapter 3, and 2.64 trillion x 0.4
    // x 9 is 9.504 trillion in chapter 32.
    const Case cases[] = {
        {1, 3, 30, 8, 4, 1},
        {3, 1, 121, 121, 11, 2},
        {32, 1, 9'504'000'000'000, 9'504'000'000'000, 500 * 32 * 6 * 5, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.chapter);
        Player().SetChapter(c.chapter);
        Player().SetStage(c.stage);
        // SetData is called again for each case so that the monster takes its hit points from the
        // new chapter and stage.
        monster.SetData("Monster1", eMonsterStateNow::Idle);
        EXPECT_EQ(monster.maxHP, c.hitPoints);
        EXPECT_EQ(monster.Profit(), c.profit);
        EXPECT_EQ(monster.Exp(), c.exp);
        EXPECT_EQ(monster.CoinsCount(), c.coins);
    }
}

TEST_F(MonsterTest, TheFirstBossTakesTheStagesHitPointsButPaysSixTimesTheBase) {
    const Monster& boss = Fight(At(1, 10));
    // The stage has its own hit points, 450, while the profit still comes from the base of 45: 45
    // x 6 = 270.
    EXPECT_EQ(boss.maxHP, 450);
    EXPECT_EQ(boss.Profit(), 45 * 6);
}

TEST_F(MonsterTest, ABossIsWorthSixTimesTheBaseAndDropsACoinForEachDigit) {
    const Monster& boss = Fight(At(32, 10));
    EXPECT_EQ(boss.maxHP, 2'640'000'000'000 * 6 * 9);
    EXPECT_EQ(boss.Profit(), 2'640'000'000'000 * 6 * 9);
    EXPECT_EQ(boss.Exp(), 3 * 600 * 32 * 6 * 5);
    // The profit is 142,560,000,000,000, which has 15 digits.
    EXPECT_EQ(boss.CoinsCount(), 15);
    Player().SetChapter(90);
    // Sixty chapters past the tables the profit has far more digits, and the count stops at 20.
    // CoinsCount follows the player's present chapter, so the same boss now answers for chapter
    // 90.
    EXPECT_EQ(boss.CoinsCount(), 20);
}

TEST_F(MonsterTest, TheLootAddsUpToTheProfitWithItsBonuses) {
    const Monster& boss = Fight(At(2, 10));
    const int gems = Values().TotalGem();
    GameSystem::ProfitsUpSystem().ProfitsUp();
    // The profit follows the player's chapter at the kill, so the boss pays by the base of chapter
    // 3.
    Player().SetChapter(3);
    Kill(boss);
    Game().Wait(1);
    // The boss is worth 304 x 6 = 1824, four digits and so four coins. Nothing is paid until they
    // are collected; then the raised profit counts five times and the usual bonus 1.2 times, which
    // makes 10944.
    ASSERT_EQ(Active<Coin>().size(), 4u);
    EXPECT_EQ(Values().Money(), 0);

    Game().Wait(6);
    EXPECT_EQ(Values().Money(), 304 * 6 * 5 * 12 / 10);
    EXPECT_EQ(Values().TotalGem(), gems + 10);
    EXPECT_TRUE(Active<Drop>().empty());
}

TEST_F(MonsterTest, ACoinIsPickedUpOnceAndOnlyAfterItHasLanded) {
    Kill(Fight(At(1, 1)));
    ASSERT_TRUE(Game().WaitUntil([] { return !Active<Coin>().empty(); }));
    const Node& coin = Active<Coin>().front()->GetNode();
    // The coin has not landed after 0.35 seconds. The pointer moves away after the tap so that it
    // does not rest on the coin when it lands.
    Game().Wait(0.35);
    Game().Tap(Game().WorldToWindow(coin.Position()));
    Game().Move({1, 1});
    Game().Wait(1);
    EXPECT_EQ(Values().Money(), 0);

    Game().Tap(Game().WorldToWindow(coin.Position()));
    Game().Wait(0.8);
    EXPECT_EQ(Values().Money(), 6);
    // Loot left alone is collected within this time, so an unchanged sum shows that the tapped
    // coin does not pay twice. The reference stays usable because the coin goes back to the pool
    // instead of being destroyed.
    Game().Wait(6);
    EXPECT_EQ(Values().Money(), 6);
    EXPECT_EQ(coin.Parent()->Name(), "PoolSystem");
}

TEST_F(MonsterTest, AWeakPointShowsOnceBelowHalfAndLandsACriticalHit) {
    const Monster& boss = Fight(At(20, 10));
    // A critical hit is worth one and a half times dps: 101 x 1.5 = 151.5, floored to 151.
    GameSystem::Instance().PlatformGroup().dps = 101;
    // Exactly half is not yet below half; the single point after it brings up the weak point.
    Stage().WeaponAttack({.damage = boss.maxHP / 2});
    EXPECT_TRUE(Active<WeakPoint>().empty());
    Stage().WeaponAttack({.damage = 1});
    Game().Wait(1);
    ASSERT_EQ(Active<WeakPoint>().size(), 1u);

    const BigValue before = boss.nowHP;
    Game().Move(Game().WorldToWindow(Active<WeakPoint>().front()->GetNode().Position()));
    Game().Wait(0.2);
    EXPECT_EQ(before - boss.nowHP, 151);
    EXPECT_EQ(Active<CriticalDamage>().size(), 1u);
    // The boss is still below half, but the weak point has had its one appearance.
    Stage().WeaponAttack({.damage = 1});
    EXPECT_TRUE(Active<WeakPoint>().empty());

    Kill(boss);
    NextTarget();
    EXPECT_FALSE(WasPoolMisused());
}

TEST_F(MonsterTest, ADamageNumberIsFlooredColouredByItsKindAndReturnsToThePool) {
    Fight(At(20, 1));
    Stage().WeaponAttack({.damage = 1234.9, .kind = eDamage::Lightning});
    Game().Wait(0.2);
    ASSERT_EQ(Active<NormalDamage>().size(), 1u);
    const Label& label = *Active<NormalDamage>().front()->GetNode().GetBelow<Label>();
    EXPECT_EQ(label.Text(), "1234");
    EXPECT_EQ(label.GetColor(), Color::FromBytes(0x92, 0xEC, 0xFF));
    Game().Wait(1);
    EXPECT_TRUE(Active<NormalDamage>().empty());
}

TEST_F(MonsterTest, ASwipeThatStartsOnAWeakPointGoesOnAsASlash) {
    const Monster& boss = Fight(At(20, 10));
    Stage().WeaponAttack({.damage = boss.maxHP * 0.6});
    Game().Wait(1);
    const BigValue before = boss.nowHP;
    const Vec2 mark = Game().WorldToWindow(Active<WeakPoint>().at(0)->GetNode().Position());
    Game().Down(mark);
    // Short steps let the movement go on as a swipe after the weak point is gone; the one point of
    // damage comes from that slash.
    for (const float step : {20.f, 40.f, 60.f}) Game().Move(mark + Vec2{step, 0});
    EXPECT_TRUE(Active<WeakPoint>().empty());
    EXPECT_EQ(before - boss.nowHP, 1) << "without a weapon the weak point itself lands nothing";
}

TEST_F(MonsterTest, EveryHitEffectLandsOnTheTargetAndReturnsToThePool) {
    const Monster& monster = Fight(At(20, 1));
    const Rect middle = Rect::Around(monster.LocalPosition(), monster.MonsterSize() * 0.6f);
    // Runs through the enum by number, so an effect added before TutorialSlash is tested without a
    // change here.
    for (int value = 1; value <= static_cast<int>(eEffect::TutorialSlash); ++value) {
        const auto effect = static_cast<eEffect>(value);
        if (effect == eEffect::None9 || effect == eEffect::None10) continue;
        SCOPED_TRACE(EnumName(effect));
        Stage().WeaponAttack({.damage = 1, .effect = effect});
        const Vec2 position = Active<FightEffect>().at(0)->GetNode().LocalPosition();
        if (effect == eEffect::KEL_fight04) {
            EXPECT_EQ(position, Vec2{});
        } else if (effect == eEffect::ParticleLightning || effect == eEffect::ParticleLightning_blue) {
            EXPECT_EQ(position, (monster.LocalPosition() + Vec2{0, -1}));
        } else {
            EXPECT_TRUE(middle.Contains(position));
        }
        // The effect must be back in the pool before the next hit, or at(0) could pick the
        // previous one.
        ASSERT_TRUE(Game().WaitUntil([] { return Active<FightEffect>().empty(); }, 3));
    }
}

TEST_F(MonsterTest, AFadedTargetLeavesTheNextOneFullyShown) {
    const Monster& monster = Fight(At(1, 1));
    // The test keeps this renderer across the kill, as it serves the next target too, so the fade
    // has to be undone when that one appears.
    const SpriteRenderer& body = *FindNode("Monster/AboveGround").GetBelow<SpriteRenderer>();
    GameSystem::Instance().FadeOut();
    Game().Wait(1.1);
    EXPECT_EQ(body.GetColor().a, 0);
    Kill(monster);
    NextTarget();
    EXPECT_EQ(body.GetColor().a, 1);
}

}  // namespace
}  // namespace game
