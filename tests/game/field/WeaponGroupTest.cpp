#include "engine/draw/SpriteRenderer.h"
#include "game/field/AutoMerge.h"
#include "game/foundation/Usefull.h"
#include "support/FieldTest.h"

namespace game {
namespace {

using WeaponGroupTest = FieldTest;

TEST_F(WeaponGroupTest, WeaponsSavedInMidDragComeBackInsideTheField) {
    Start(Bench({3}, {2}));
    Carry(WeaponAt(0).Position(), {4.5f, 6});
    Weapons().SaveWeapon();
    Game().Frames(1);
    CrashAndRestart();
    EXPECT_EQ(WeaponAt(0).Position(), FieldBounds().max);

    Carry(Platforms().PlatformPos(1), {0, -5});
    Platforms().SavePlatform();
    Game().Frames(1);
    CrashAndRestart();
    EXPECT_EQ(PlatformLevels(), (Levels{2, 0, 0, 0}));
}

TEST_F(WeaponGroupTest, AWeaponSavedOnATallerScreenComesBackInsideTheField) {
    Game().Crash();
    Game().Settings().size = device::ScreenSize{540, 1260};
    Game().Start();
    Start(Bench({}));
    const Vec2 corner = FieldBounds().min;
    Weapons().IniWeapon(corner, IdOf(2), eWeaponStateNow::Idle);
    Weapons().SaveWeapon();
    Game().Frames(1);

    Game().Crash();
    Game().Settings().size = device::ScreenSize{540, 720};
    Game().Start();
    Start();
    ASSERT_FALSE(FieldBounds().Contains(corner));
    EXPECT_TRUE(FieldBounds().Contains(WeaponAt(0).Position()));
}

TEST_F(WeaponGroupTest, APooledWeaponKeepsNothingOfItsLastUse) {
    Start(Bench({}));
    Weapon& used = Weapons().CloneWeapon({0, 0}, {3, -5}, IdOf(1), false, eWeaponStateNow::TutorialIdle);
    used.LayerMask(Usefull::Layer_Tutorial);
    used.MoveOutGame();

    Weapon& reused = Weapons().CloneWeapon({-2, -3}, IdOf(2), eWeaponStateNow::TutorialIdle);
    ASSERT_EQ(&reused, &used);
    Game().Wait(1);
    EXPECT_EQ(reused.Position(), (Vec2{-2, -3}));
    EXPECT_EQ(reused.GetNode().Layer(), Usefull::Layer_Game);
    EXPECT_EQ(reused.SpriteRendererSword->SortingLayer(), "Weapon");
}

TEST_F(WeaponGroupTest, ADropMergesWithTheTwinBehindANearerStranger) {
    Start(Bench({}));
    Weapons().IniWeapon({-3, -5}, IdOf(2), eWeaponStateNow::Idle);
    Weapons().IniWeapon({1, -3}, IdOf(5), eWeaponStateNow::Idle);
    Weapons().IniWeapon({1.6f, -3}, IdOf(2), eWeaponStateNow::Idle);
    Carry({-3, -5}, {1, -3});
    EXPECT_GT(WeaponAt(2).SpriteRendererSword->Shine(), 0);
    EXPECT_EQ(WeaponAt(0).SpriteRendererSword->Shine(), 0);
    Game().Up();
    ASSERT_EQ(FieldLevels(), (Levels{5, 3}));
    EXPECT_NEAR(WeaponAt(1).Position().x, 1.3f, 0.1f);
}

TEST_F(WeaponGroupTest, NewWeaponsFillTheQuadrantsInTurn) {
    Start(Bench({}));
    for (const Vec2 side : {Vec2{1, 1}, Vec2{1, -1}, Vec2{-1, 1}, Vec2{-1, -1}, Vec2{1, 1}}) {
        const Vec2 offset = (Weapons().CloneWeapon().Position() - FieldBounds().Center()) * side;
        EXPECT_TRUE(offset.x > 0 && offset.y > 0);
    }
}

TEST_F(WeaponGroupTest, AFullSortedFieldLiesOnTheFeltOnEveryScreenShape) {
    for (const int height : {720, 864, 960, 1080, 1170, 1260}) {
        SCOPED_TRACE(height);
        Game().Crash();
        Game().Settings().size = device::ScreenSize{540, height};
        Game().Start();
        Start(Bench({}));
        for (int index = 0; index < 36; ++index) Weapons().CloneWeapon(IdOf(1 + index % 9));
        Weapons().SortOutWeapon();

        const Rect felt = FindNode("Felt").Get<SpriteRenderer>()->WorldBounds();
        EXPECT_EQ(WeaponAt(0).Level, 9);
        for (int index = 0; index < 36; ++index) {
            const Vec2 place = WeaponAt(index).Position();
            EXPECT_TRUE(felt.Contains(place - Vec2::All(0.45f)) && felt.Contains(place + Vec2::All(0.45f)));
            if (index == 0) continue;
            const Vec2 step = place - WeaponAt(index - 1).Position();
            EXPECT_TRUE(Distance(step, {1, 0}) < 0.01f || std::abs(step.y + 1) < 0.01f);
        }
    }
}

class AutoMergeTest : public FieldTest {
protected:
    [[nodiscard]] bool WaitForFlight() {
        const AutoMerge& merger = *Weapons().GetNode().Get<AutoMerge>();
        return Game().WaitUntil([&] { return merger.AutoMergeStateNow == eAutoMergeStateNow::Merge; }, 4.5);
    }
    static SaveBuilder Merging(const Levels& field) { return Bench(field).Tips(SaveBuilder::kAllTips); }
};

TEST_F(AutoMergeTest, MergesTheBestPairThatHasANextWeaponAndSaves) {
    Start(Merging({40, 40, 3, 3, 2, 2}));
    ASSERT_TRUE(WaitForFlight());
    Game().Wait(0.4);
    CrashAndRestart();
    EXPECT_EQ(FieldLevels(), (Levels{40, 40, 4, 2, 2}));
}

TEST_F(AutoMergeTest, LeavesTheTwinsOfADraggedWeaponAlone) {
    Start(Merging({3, 3, 3}));
    Carry(WeaponAt(0).Position(), {0, -5.5f});
    EXPECT_FALSE(WaitForFlight());
}

TEST_F(AutoMergeTest, APairClaimedInFlightIsNotMergedASecondTime) {
    Start(Merging({3, 3, 2, 2}));
    ASSERT_TRUE(WaitForFlight());
    Weapons().SetWeaponsIdle();
    WeaponAt(0).SetState(eWeaponStateNow::Merge, WeaponAt(1));
    Game().Wait(0.5);
    ASSERT_EQ(FieldLevels(), (Levels{4, 2, 2}));

    ASSERT_TRUE(WaitForFlight());
    WeaponAt(1).SetState(eWeaponStateNow::Idle);
    Game().Wait(0.5);
    ASSERT_EQ(FieldLevels(), (Levels{4, 2, 2}));
    EXPECT_EQ(WeaponAt(2).WeaponStateNow, eWeaponStateNow::Idle);
}

}  // namespace
}  // namespace game
