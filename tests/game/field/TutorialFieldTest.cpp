/*
 * Puts the field into the state of a platform lesson by hand, then drags weapons to see which
 * platforms take them. Drops are refused until the lesson's own platform is filled; after that the
 * rest of the field must work normally again, which a restart from the save confirms.
 */
#include "engine/draw/SpriteRenderer.h"
#include "game/foundation/Usefull.h"
#include "game/tutorial/TutorialSystem.h"
#include "support/FieldTest.h"

namespace game {
namespace {

using TutorialFieldTest = FieldTest;

TEST_F(TutorialFieldTest, ALateLessonTakesOnlyItsOwnPlatformAndGivesEverythingBack) {
    Start(Bench({3, 2}, {3, 0, 1}));
    // The second platform's lesson, with no row left to hear of its end.
    Platforms().SetPlatformsTutorialAttack();
    Platforms().SetPlatformsIdle(1);
    Platforms().SetPlatformsIdle(2);
    for (Weapon* weapon : Weapons().Weapons()) {
        weapon->SetState(eWeaponStateNow::TutorialIdle);
        weapon->LayerMask(Usefull::Layer_Tutorial);
        weapon->SortingLayer(Usefull::SORTLAYER_TutorialRole);
    }
    GameSystem::Instance().SetEventMask(Usefull::LAYERMASK_Tutorial);

    TapAt(Platforms().PlatformPos(1));
    // Platform 1 holds a twin of the dragged 3, platform 3 holds a 1 and platform 4 is empty, so
    // neither a possible merge nor a free place gets round the lesson.
    for (const int refusing : {1, 3, 4}) {
        Drop(WeaponAt(0).Position(), Platforms().PlatformPos(refusing));
        Game().Wait(0.3);
        ASSERT_EQ(PlatformLevels(), (Levels{3, 0, 1, 0})) << refusing;
        ASSERT_EQ(FieldLevels(), (Levels{3, 2}));
        EXPECT_TRUE(FieldBounds().Contains(WeaponAt(0).Position()));
    }

    Drop(WeaponAt(0).Position(), Platforms().PlatformPos(2));
    EXPECT_EQ(Platforms().GetPlatform(1).PlatformStateNow, ePlatformStateNow::Attack);
    // The 3 has left the field, so index 0 now means the weapon of level 2.
    EXPECT_EQ(WeaponAt(0).SpriteRendererSword->SortingLayer(), "Weapon");
    Drop(WeaponAt(0).Position(), Platforms().PlatformPos(4));
    CrashAndRestart();
    EXPECT_EQ(PlatformLevels(), (Levels{3, 3, 1, 2}));
    EXPECT_EQ(FieldLevels(), Levels{});
}

}  // namespace
}  // namespace game
