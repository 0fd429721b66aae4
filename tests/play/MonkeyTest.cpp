/*
 * Lets the monkey loose on a new and on a late game, where any exception fails the test, then
 * breaks the game on purpose to show that the invariants raise an error.
 */
#include "playtest/monkey/Monkey.h"

#include <gmock/gmock.h>

#include "game/battle/GameSystem.h"
#include "game/field/Weapon.h"
#include "game/field/WeaponGroup.h"
#include "game/progress/PlayerDataSystem.h"
#include "game/progress/ValueSystem.h"
#include "support/GameTest.h"

namespace game {
namespace {

using MonkeyTest = GameTest;

TEST_F(MonkeyTest, BreaksNothingInANewGame) {
    EXPECT_NO_THROW(playtest::Monkey(Game()).Play(120));
}

TEST_F(MonkeyTest, BreaksNothingInALateGame) {
    Start(SaveBuilder::Late());
    playtest::Monkey monkey(Game());
    EXPECT_NO_THROW(monkey.Play(90));
    EXPECT_GE(monkey.PopupsSeen().size(), 4u);
}

// Each fault gets a game of its own with one weapon on the field. The frame before the fault must
// pass, so the error in the frame after it comes from the fault, and its message must contain the
// complaint listed beside it.
TEST_F(MonkeyTest, EachInvariantNoticesItsFault) {
    const std::pair<const char*, void (*)()> faults[] = {
        {"is negative", [] { ValueSystem::Instance().SetMoney(-1); }},
        {"for no reason", [] { GameSystem::Weapon_Group().CloneWeapon(); }},
        {"for no reason", [] { GameSystem::Weapon_Group().GetMaxLvWeapon()->MoveOutGame(); }},
        {"saved weapons", [] { PlayerDataSystem::Instance().SetPlaceWeaponData({}, /*doSave=*/true); }},
        {"needs repair", [] { PlayerDataSystem::Instance().SetLevelUpGem(-1); }},
        {"cannot be read", [] { PlayerDataSystem::Instance().SaveDataString("{"); }}};
    for (const auto& [complaint, breakSomething] : faults) {
        Game().StartFrom(SaveBuilder::Veteran().Field({"Weapon1_1"}).Text());
        Start();
        const playtest::Invariants invariants(Game());
        Game().Frames(1);
        breakSomething();
        EXPECT_THAT([&] { Game().Frames(1); },
                    testing::ThrowsMessage<playtest::DriverError>(testing::HasSubstr(complaint)));
    }
}

}  // namespace
}  // namespace game
