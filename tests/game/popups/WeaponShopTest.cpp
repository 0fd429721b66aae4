/*
 * Buys weapons for coins and gems, and checks the field, both balances and the purchase counts,
 * also when a purchase is refused. The fixture builds a save with plenty of money, starts the game
 * and taps through to the shop. Rows go by weapon number, so "2/buy" sells Weapon1_2. The last
 * test opens no shop and puts the rule for gem rows to the whole weapon table.
 */
#include "PopupTest.h"
#include "game/data/WeaponTable.h"
#include "game/field/WeaponGroup.h"
#include "game/foundation/ResourceStation.h"
#include "game/popups/ShopElement.h"

namespace game {
namespace {

class WeaponShopTest : public PopupTest {
protected:
    // Without the daily tip nothing merges by itself.
    static SaveBuilder Customer() {
        return SaveBuilder::Veteran()
            .Tips(SaveBuilder::kAllTips & ~static_cast<int>(eFeatureTip::Weapon1_5))
            .Money("100000")
            .Gems(50);
    }
    void StartInShop(const SaveBuilder& save) {
        Start(save);
        Tap("shop");
        ASSERT_TRUE(Opens(eUI::Shop));
        Game().Wait(1);
    }
    static int OnField(std::string_view id) {
        return static_cast<int>(GameSystem::Weapon_Group().GetWeapons(id).size());
    }
};

TEST_F(WeaponShopTest, AWeaponIsSavedTogetherWithItsPaymentInCoinsOrGems) {
    StartInShop(Customer());
    const int coinPrice = std::stoi(TextOf("2/price"));
    const int gemPrice = std::stoi(TextOf("3/price"));
    EXPECT_EQ(Game().Find("3/icon")->sprite, "Gem");
    Tap("3/buy");
    // A gem purchase doubles the row's next gem price at once, so the price paid has to be read
    // before the tap.
    EXPECT_EQ(TextOf("3/price"), ToText(2 * gemPrice));
    Tap("2/buy");

    CrashAndRestart();
    EXPECT_EQ(OnField("Weapon1_2"), 1);
    EXPECT_EQ(OnField("Weapon1_3"), 1);
    EXPECT_EQ(Coins(), 100000 - coinPrice);
    EXPECT_EQ(Gems(), 50 - gemPrice);
    EXPECT_EQ(Player().GetWeaponBuyData("Weapon1_2").MoneyTimes, 1);
}

TEST_F(WeaponShopTest, ALockedRowAndAFullFieldCostNothing) {
    StartInShop(Customer().Field(std::vector<std::string>(16, "Weapon1_5")));
    // The locked row must not even report a full field, while the unlocked row 2 does so below.
    Game().Tap("4/buy");
    EXPECT_FALSE(IsOpen(eUI::NoSpace));
    Tap("2/buy");
    Tap("PopupNoSpace/close");
    EXPECT_TRUE(IsOpen(eUI::Shop));
    EXPECT_EQ(Coins(), 100000);
    EXPECT_EQ(OnField("Weapon1_2"), 0);
}

TEST_F(WeaponShopTest, ARowFollowsTheBalance) {
    // One coin short: the same tap fails at 276 and succeeds at 277.
    StartInShop(Customer().Money("276"));
    Tap("2/buy");
    EXPECT_EQ(OnField("Weapon1_2"), 0);
    ValueSystem::Instance().AddMoney(BigValue(1));
    ValueSystem::Instance().SetMoneyFake(277);
    Game().Wait(2);
    Tap("2/buy");
    EXPECT_EQ(OnField("Weapon1_2"), 1);
}

// Coins always have something to buy, from weapon 4, when the shop opens, to the last weapon.
TEST_F(WeaponShopTest, SomeUnlockedRowSellsForCoinsAtEveryBestWeapon) {
    Start(SaveBuilder::Veteran().OwnedUpTo(3));
    const int rows = ResourceStation::LoadJson<WeaponTable>().Count();
    // An empty table would let the loop below pass without checking a single weapon.
    ASSERT_EQ(rows, 40);
    for (int best = 4; best <= rows; ++best) {
        const std::string bestID = Format("Weapon1_{0}", best);
        // Each round adds one weapon to those of the rounds before, so at best = 10 weapons 1 to
        // 10 are owned.
        Player().AddWeaponHave(bestID);
        Player().SetMaxWeapon(bestID);
        int forCoins = 0;
        for (int row = 1; row <= rows; ++row) {
            const std::string id = Format("Weapon1_{0}", row);
            if (!Player().Lock(id) && !ShopElement::IsGemRow(id)) ++forCoins;
        }
        EXPECT_GT(forCoins, 0) << "best weapon " << best;
    }
}

}  // namespace
}  // namespace game
