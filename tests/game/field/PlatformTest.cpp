/*
 * Plays fights through the game driver and measures damage as the health the monster loses while a
 * test action runs. StartFight sets up a save and returns once the stage allows attacks, and
 * DamageDuring then wraps each wait, tap or swipe. Time is the main input: the expected hits
 * follow from how many attack intervals fit into a wait. Other tests read platform states, item
 * bonuses and the slash trail from the same running game, whose systems are reached through
 * GameSystem, so a boost switched on in a test stays on for its later steps.
 */
#include <gmock/gmock.h>

#include "engine/particles/Trail.h"
#include "engine/scene/Template.h"
#include "engine/ui/Image.h"
#include "game/battle/cooldown/DoubleStrikeSystem.h"
#include "game/battle/cooldown/SpeedUpSystem.h"
#include "game/battle/cooldown/TripleStrikeSystem.h"
#include "game/battle/monster/Monster.h"
#include "game/data/ChapterTable.h"
#include "game/field/SlashController.h"
#include "game/foundation/ResourceStation.h"
#include "support/FieldTest.h"

namespace game {
namespace {

/// A fight against a monster that lasts.
class PlatformTest : public FieldTest {
protected:
    void StartFight(const Levels& platforms) {
        Start(Bench({}, platforms).Scene("Chapter", 30));
        ASSERT_TRUE(Game().WaitUntil([] { return GameSystem::Instance().StageManager().CanAttack(); }));
    }

    // The monster is looked up once, before the action, so it has to outlive the action. A monster
    // that died and was replaced in between would make the difference meaningless.
    template <class Action>
    double DamageDuring(Action action) {
        const Monster& monster = *World::Current().FindComponent<Monster>();
        const BigValue before = monster.nowHP;
        action();
        return (before - monster.nowHP).ToDouble();
    }
};

// The weapon of level 5 deals 18 every 0.9 s, and twice that 6 times in 100: 21.2 a second.
TEST_F(PlatformTest, BoostsMultiplyTheHitsAndTheDisplay) {
    StartFight({5});
    // The first hit is due at 0.9 s: 0.85 s brings none, and 0.1 s more passes the mark. The lower
    // bound alone is tested, since that hit may be a critical one of 36.
    EXPECT_EQ(DamageDuring([&] { Game().Wait(0.85); }), 0);
    EXPECT_GE(DamageDuring([&] { Game().Wait(0.1); }), 18);

    // At 0.9 s a hit, 4.8 s hold 5 hits, and 10 once the interval is halved. The damage is at
    // least 18 a hit; the factor 1.4 leaves room for criticals, so 5 hits may deal 126, which is
    // two criticals among them.
    const auto expectHits = [&](int hits, const char* shown) {
        Platforms().GetPlatform(1).SetState(ePlatformStateNow::Attack);
        const double damage = DamageDuring([&] { Game().Wait(4.8); });
        EXPECT_GE(damage, 18 * hits) << shown;
        EXPECT_LE(damage, 18 * hits * 1.4) << shown;
        EXPECT_EQ(TextOf("DPS"), shown);
        // The platforms' own dps leaves the boosts out, so it stays at 21 while the text climbs.
        EXPECT_EQ(Platforms().dps, 21);
    };
    expectHits(5, "21/s");
    GameSystem::SpeedUpSystem().AdsCDCallBack();
    expectHits(10, "42/s");
    GameSystem::DoubleStrikeSystem().AdsCDCallBack();
    expectHits(20, "84/s");
    GameSystem::TripleStrikeSystem().AdsCDCallBack();
    // Hits and display part here. The hits go from 20 to 30, three strikes in place of two, while
    // the display multiplies every boost: 21 x 2 x 2 x 3 = 252.
    expectHits(30, "252/s");
    EXPECT_EQ(GameSystem::Instance().ShowDPS(), 252);
    EXPECT_EQ(Platforms().manualdamage, 50);

    const double base =
        std::stod(ResourceStation::LoadJson<ChapterTable>().BaseData(GameSystem::Instance().StageManager().nowStage()));
    EXPECT_NEAR(Platforms().MagicNumberX.ToDouble(), base * 21 / (base + 84) * 2, 1e-6);
}

TEST_F(PlatformTest, SlashesLandAtALimitedRateAndOnlyRightOrUp) {
    StartFight({});
    EXPECT_EQ(TextOf("DPS"), "0/s");
    const Vec2 target = Game().WorldToWindow(GameSystem::Instance().StageManager().MonsterPosition());
    // Three taps with no wait between them count as one slash of 1.
    EXPECT_EQ(DamageDuring([&] {
                  for (int tap = 0; tap < 3; ++tap) {
                      Game().Down(target);
                      Game().Up();
                  }
              }),
              1);

    // The wait lets the limit from the slash before run out. The press itself falls outside the
    // measurement, so the result holds the damage of the 12 moves alone.
    const auto swipe = [&](Vec2 step) {
        Game().Wait(0.2);
        Game().Down(target);
        const double damage = DamageDuring([&] {
            for (int move = 1; move <= 12; ++move) Game().Move(target + step * static_cast<float>(move));
        });
        Game().Up();
        return damage;
    };
    EXPECT_EQ(swipe({8, 0}), 2);
    EXPECT_EQ(swipe({0, -8}), 2);
    // Window y grows downwards, so this swipe goes left and down and deals nothing, although it is
    // longer than the two that count. The last one goes right, but covers just 24 pixels against
    // their 96.
    EXPECT_EQ(swipe({-8, 8}), 0);
    EXPECT_EQ(swipe({2, 0}), 0);
}

TEST_F(PlatformTest, UnlockingLeavesEveryWeaponWhereItIs) {
    Start(Bench({4}, {2, 3}));
    // The weapon stays in the hand until Up, so the state change and the unlocking both happen in
    // the middle of a drag.
    Carry(Platforms().PlatformPos(1), {0, 4});
    Platforms().SetPlatformsTutorialAttack();
    Platforms().UnlockPlatForm(3, true, ePlatformStateNow::Idle);
    Game().Up();
    // The released weapon's platform returns to plain Attack, while the untouched second one keeps
    // its tutorial state.
    EXPECT_EQ(Platforms().GetPlatform(1).PlatformStateNow, ePlatformStateNow::Attack);
    EXPECT_EQ(Platforms().GetPlatform(2).PlatformStateNow, ePlatformStateNow::TutorialAttack);

    Drop(WeaponAt(0).Position(), Platforms().PlatformPos(4));
    EXPECT_EQ(PlatformLevels(), (Levels{2, 3, 0, 0}));
    EXPECT_TRUE(FieldBounds().Contains(WeaponAt(0).Position()));
}

// With +10 % damage, +3 % speed, +2 % critical chance and +10 % critical damage.
TEST_F(PlatformTest, EquipmentCountsFromTheStart) {
    Start(Bench({}, {5}).Item("1021", 1).Item("1031", 1).Item("1041", 1).Item("1061", 1));
    const Platform& platform = Platforms().GetPlatform(1);
    // 18 x 1.1 = 19.8 is cut to 19, and the critical hit builds on that: 19 x 2.1 = 39.9 is cut to
    // 39. With a chance of 6 + 2 = 8 % and an interval of 0.9 / 1.03 s, the rate is about 23.66,
    // shown as 23.
    EXPECT_EQ(platform.AttackDamage(), 19);
    EXPECT_EQ(platform.CriticalDamage(), 39);
    EXPECT_NEAR(platform.DPS().ToDouble(), 19 * (0.08 * 1.1 + 1) / (0.9 / 1.03), 1e-4);
    EXPECT_EQ(TextOf("DPS"), "23/s");
}

TEST_F(PlatformTest, AStandAloneAttackerHitsOnItsOwnTimer) {
    StartFight({});
    Template("Attacker", Json::Parse(R"({"WeaponSlash": {}})")).Instantiate(nullptr);
    EXPECT_EQ(DamageDuring([&] { Game().Wait(1.4); }), 0);
    EXPECT_THAT(DamageDuring([&] { Game().Wait(2); }), testing::AnyOf(200, 220, 240, 260, 280));
}

TEST_F(PlatformTest, TheSlashTrailIsMadeOnceAndIsTransparent) {
    StartFight({});
    SlashController& controller = *GameSystem::Instance().StageManager().SlashController;
    // The same address from two calls shows that the second one made no new node.
    const Node& trail = controller.Slash();
    EXPECT_EQ(&controller.Slash(), &trail);
    EXPECT_EQ(controller.SlashTrailRenderer->GetColor().a, 0);
}

}  // namespace
}  // namespace game
