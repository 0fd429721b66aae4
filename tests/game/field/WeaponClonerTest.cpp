/*
 * Follows the cloner's countdown through a tap, a full field and a merge that makes room again,
 * with the places limited to six.
 */
#include "game/field/WeaponCloner.h"

#include "engine/ui/Button.h"
#include "support/FieldTest.h"

namespace game {
namespace {

using WeaponClonerTest = FieldTest;

TEST_F(WeaponClonerTest, TapsHurryItAFullFieldStopsItAndRoomRestartsIt) {
    Start(Bench({7, 6, 5, 2, 2}).Scene("PlaceCount", 6));
    WeaponCloner& cloner = GameSystem::Instance().WeaponCloner();
    Game().Wait(1);
    const float before = cloner.CloneTimer();
    TapAt(cloner.Position2());
    // A tap takes one second off; the tolerance covers the time that the tap itself uses.
    EXPECT_NEAR(cloner.CloneTimer(), before - 1, 0.2f);

    Game().Wait(cloner.CloneTimer() + 0.1);
    EXPECT_EQ(FieldLevels(), (Levels{7, 6, 5, 2, 2, 1}));
    EXPECT_FALSE(cloner.ButtonImageCloneBack->IsInteractable());
    TapAt(cloner.Position2());
    Game().Wait(11);
    EXPECT_EQ(FieldLevels(), (Levels{7, 6, 5, 2, 2, 1}));
    EXPECT_EQ(TextOf("CloneCDTime"), "0");

    // Merging the two 2s into a 3 leaves five weapons, so the countdown starts anew from 10 and
    // then adds another 1.
    WeaponAt(3).SetState(eWeaponStateNow::Merge, WeaponAt(4));
    EXPECT_TRUE(cloner.ButtonImageCloneBack->IsInteractable());
    EXPECT_EQ(cloner.CloneTimer(), 10);
    Game().Wait(10.1);
    CrashAndRestart();
    EXPECT_EQ(FieldLevels(), (Levels{7, 6, 5, 3, 1, 1}));
}

}  // namespace
}  // namespace game
