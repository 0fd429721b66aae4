/*
 * Plays with the developer panel and its keys, first as a player for whom they must do nothing,
 * then as a developer. Balances are typed into the panel's fields by way of Enter, and the results
 * are read from the value and player systems.
 */
#include "game/data/WeaponTable.h"
#include "game/foundation/ResourceStation.h"
#include "game/progress/PlayerDataSystem.h"
#include "game/progress/ValueSystem.h"
#include "support/GameTest.h"

namespace game {
namespace {

class CheaterTest : public GameTest {
protected:
    // Runs before the test body, so a test about an ordinary player has to switch the setting off
    // before its Start.
    CheaterTest() { settings.developer = true; }

    void Enter(const char* target, const char* text) {
        Tap(target);
        Tap("TextInput");
        // Eight presses cover the texts entered here; the longest, 1.5E+3, has six characters.
        for (int letter = 0; letter < 8; ++letter) Game().Key("Backspace");
        Game().Type(text);
        Tap(target);
    }
};

TEST_F(CheaterTest, APlayerHasNoPanelAndNoKeys) {
    settings.developer = false;
    Start(SaveBuilder::Veteran().Money("10"));
    Game().Key("K");
    Game().Key("D");
    EXPECT_FALSE(IsOnScreen("Cheater"));
    Restart();
    EXPECT_EQ(ValueSystem::Instance().Money().ToString(), "10");
}

TEST_F(CheaterTest, OnlyANumberSetsABalance) {
    Start(SaveBuilder::Veteran().Money("10").Gems(3));
    const ValueSystem& values = ValueSystem::Instance();
    Enter("ImageCheatMoney", "1.5E+3");
    // The refused text comes second, so 1500 must survive it, as 42 survives 1.5 below.
    Enter("ImageCheatMoney", "lots");
    EXPECT_EQ(values.Money().ToString(), "1500");
    Enter("ImageCheatGem", "42");
    Enter("ImageCheatGem", "1.5");
    EXPECT_EQ(values.TotalGem(), 42);
}

TEST_F(CheaterTest, TheKeysAreSafeOnANewGameAndDStartsItAgain) {
    Start();
    for (const char* key : {"F", "Y", "K", "L", "R", "Space"}) {
        Game().Key(key);
        Game().Wait(0.5);
    }
    EXPECT_EQ(PlayerDataSystem::Instance().GetWeaponHaveCount(), ResourceStation::LoadJson<WeaponTable>().Count());
    EXPECT_GE(ValueSystem::Instance().Money().ToInt64(), 99'999'999'999);

    Game().Key("D");
    Restart();
    EXPECT_LE(PlayerDataSystem::Instance().GetWeaponHaveCount(), 1);
    EXPECT_TRUE(ValueSystem::Instance().Money().IsZero());
}

}  // namespace
}  // namespace game
