// Every way of dropping a weapon, made with the pointer: none makes or loses worth, and a crash loses none of it.
#include "engine/ui/Image.h"
#include "support/FieldTest.h"
#include "support/Worth.h"

namespace game {
namespace {

// The index counts from 0 in the field's list but from 1 for platforms, and the other two kinds
// ignore it.
struct DropSpot {
    enum Kind { FieldWeapon, OnPlatform, BareFelt, Battle } kind;
    /// A place in the field's list, or a platform's number.
    int index = 0;
};

struct DropCase {
    const char* name;
    // Levels, with 0 for an empty platform. A short list leaves the remaining platforms empty,
    // while platformsAfter gives all four.
    std::vector<int> field, platforms;
    DropSpot from, to;
    std::vector<int> fieldAfter, platformsAfter;
    /// The player has not yet reached the level that opens the last platform.
    bool isLastLocked = false;
};

// GoogleTest finds this by argument lookup, and PrintToStringParamName turns its output into the
// test's name. Names must therefore be unique and hold only letters, digits or underscores.
void PrintTo(const DropCase& drop, std::ostream* out) {
    *out << drop.name;
}

class DropTest : public FieldTest, public testing::WithParamInterface<DropCase> {
protected:
    // Weapon and platform positions are read from the running game, so this needs a Start before
    // it.
    static Vec2 Where(DropSpot spot) {
        switch (spot.kind) {
            case DropSpot::FieldWeapon: return WeaponAt(spot.index).Position();
            case DropSpot::OnPlatform: return Platforms().PlatformPos(spot.index);
            case DropSpot::BareFelt: return {2, -5.5f};
            default: return {4.5f, 5};
        }
    }
};

TEST_P(DropTest, KeepsTheWorthAndSurvivesACrash) {
    const DropCase& drop = GetParam();
    SaveBuilder save = Bench(drop.field, drop.platforms);
    if (drop.isLastLocked) {
        // Clears just these two bits and leaves the other tips set; together with level 14 this
        // keeps the last platform locked.
        save.Tips(SaveBuilder::kAllTips & ~static_cast<int>(eFeatureTip::Weapon1_5 | eFeatureTip::PlayerLv15))
            .Scene("Level", 14);
    }
    Start(save);
    const std::int64_t worth = WeaponsWorth();

    // A platform dropped on itself is a tap, which sends its weapon to the field.
    if (drop.from.kind == drop.to.kind && drop.from.index == drop.to.index) {
        TapAt(Where(drop.from));
    } else {
        Drop(Where(drop.from), Where(drop.to));
    }
    // Gives the weapons time to settle, as the checks below want each of them idle.
    Game().Wait(0.5);

    // Worth is compared, not number: two weapons of level 2 become one of level 3.
    EXPECT_EQ(WeaponsWorth(), worth);
    // A mismatch ends the test here, since the positions are later compared by index.
    ASSERT_EQ(FieldLevels(), drop.fieldAfter);
    ASSERT_EQ(PlatformLevels(), drop.platformsAfter);
    std::vector<Vec2> places;
    for (const Weapon* weapon : Weapons().Weapons()) {
        EXPECT_EQ(weapon->WeaponStateNow, eWeaponStateNow::Idle);
        EXPECT_TRUE(FieldBounds().Contains(weapon->Position()));
        places.push_back(weapon->Position());
    }
    for (const Platform* platform : Platforms().Platforms) {
        const bool isEquipped = platform->EquippedWeapon();
        const bool isLocked = drop.isLastLocked && platform == Platforms().Platforms.back();
        EXPECT_EQ(platform->PlatformStateNow, isLocked     ? ePlatformStateNow::Locked
                                              : isEquipped ? ePlatformStateNow::Attack
                                                           : ePlatformStateNow::Idle);
        EXPECT_EQ(platform->ImageWeapon->IsTouchable(), isEquipped);
        // After a refused drag the image must be back at its platform, not left where the pointer
        // let go.
        EXPECT_LT(Distance(platform->ImageWeapon->GetNode().Position(), platform->Postion()), 0.7f);
    }

    // Nothing is played between the checks and the crash, so the drop must already have been
    // saved.
    CrashAndRestart();
    ASSERT_EQ(FieldLevels(), drop.fieldAfter);
    EXPECT_EQ(PlatformLevels(), drop.platformsAfter);
    for (int index = 0; index < std::ssize(places); ++index) {
        EXPECT_LT(Distance(WeaponAt(index).Position(), places[index]), 0.01f);
    }
}

constexpr DropSpot kFirstWeapon{DropSpot::FieldWeapon, 0}, kSecondWeapon{DropSpot::FieldWeapon, 1};
constexpr DropSpot kPlatform1{DropSpot::OnPlatform, 1}, kPlatform3{DropSpot::OnPlatform, 3};
constexpr DropSpot kPlatform4{DropSpot::OnPlatform, 4};
constexpr DropSpot kBareFelt{DropSpot::BareFelt}, kOverBattle{DropSpot::Battle};

// Twins merge into the next level, but not at level 40. A stranger dropped on a filled platform
// changes places with its weapon: {2, 0, 5} becomes {5, 0, 2, 0}. On the field, strangers just lie
// side by side. A platform's weapon goes back when let go outside the field or over a locked
// platform.
const DropCase kDropCases[] = {
    {"OnTheFelt", {2}, {}, kFirstWeapon, kBareFelt, {2}, {0, 0, 0, 0}},
    {"OutsideTheField", {2}, {}, kFirstWeapon, kOverBattle, {2}, {0, 0, 0, 0}},
    {"OnATwin", {2, 2, 1}, {}, kFirstWeapon, kSecondWeapon, {3, 1}, {0, 0, 0, 0}},
    {"OnAStranger", {3, 2}, {}, kFirstWeapon, kSecondWeapon, {3, 2}, {0, 0, 0, 0}},
    {"OnATopTwin", {40, 40}, {}, kFirstWeapon, kSecondWeapon, {40, 40}, {0, 0, 0, 0}},
    {"OnAnEmptyPlatform", {2}, {}, kFirstWeapon, kPlatform3, {}, {0, 0, 2, 0}},
    {"OnAPlatformsTwin", {2}, {2}, kFirstWeapon, kPlatform1, {}, {3, 0, 0, 0}},
    {"OnAPlatformsStranger", {2}, {5}, kFirstWeapon, kPlatform1, {5}, {2, 0, 0, 0}},
    {"OnAPlatformsTopTwin", {40}, {40}, kFirstWeapon, kPlatform1, {40}, {40, 0, 0, 0}},
    {"OnALockedPlatform", {2}, {}, kFirstWeapon, kPlatform4, {2}, {0, 0, 0, 0}, /*isLastLocked=*/true},
    {"PlatformTapped", {}, {2}, kPlatform1, kPlatform1, {2}, {0, 0, 0, 0}},
    {"PlatformToTheFelt", {}, {2}, kPlatform1, kBareFelt, {2}, {0, 0, 0, 0}},
    {"PlatformToNowhere", {}, {2}, kPlatform1, kOverBattle, {}, {2, 0, 0, 0}},
    {"PlatformToAFieldTwin", {2}, {2}, kPlatform1, kFirstWeapon, {3}, {0, 0, 0, 0}},
    {"PlatformToAFieldStranger", {3}, {2}, kPlatform1, kFirstWeapon, {3, 2}, {0, 0, 0, 0}},
    {"PlatformToAnEmptyOne", {}, {2}, kPlatform1, kPlatform3, {}, {0, 0, 2, 0}},
    {"PlatformToItsTwin", {}, {2, 0, 2}, kPlatform1, kPlatform3, {}, {0, 0, 3, 0}},
    {"PlatformToAStranger", {}, {2, 0, 5}, kPlatform1, kPlatform3, {}, {5, 0, 2, 0}},
    {"PlatformToItsTopTwin", {}, {40, 0, 40}, kPlatform1, kPlatform3, {}, {40, 0, 40, 0}},
    {"PlatformToALockedOne", {}, {2}, kPlatform1, kPlatform4, {}, {2, 0, 0, 0}, /*isLastLocked=*/true},
};

INSTANTIATE_TEST_SUITE_P(Drops, DropTest, testing::ValuesIn(kDropCases), testing::PrintToStringParamName());

}  // namespace
}  // namespace game
