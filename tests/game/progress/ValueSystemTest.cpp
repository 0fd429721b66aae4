/*
 * Checks how money, gems and experience are booked, capped and shown. The balance changes at once,
 * while the displayed number, called fake here, follows it in steps that are reported to
 * observers. The fixture is such an observer and records every reported number, so a test can
 * compare the whole sequence. Other tests look at the player's data to see what would be saved.
 */
#include "game/progress/ValueSystem.h"

#include "game/progress/save/SaveRepair.h"

#include "support/ProgressTest.h"

namespace game {
namespace {

using testing::ElementsAre;

class ValueSystemTest : public ProgressTest, public IMoneyObserver, public IGemObserver {
protected:
    // The reference member is already bound when this body runs, although it is declared further
    // down.
    ValueSystemTest() {
        values.RegisterMoney(*this);
        values.RegisterGem(*this);
    }

    void OnMoney(const BigValue& money) override { coins.push_back(money.ToInt()); }
    void OnGem(int gem) override { gems.push_back(gem); }

    ValueSystem& values = ValueSystem::Instance();
    std::vector<int> coins;
    std::vector<int> gems;
};

TEST_F(ValueSystemTest, FreeGemsAreSpentFirst) {
    // Each row is the cost, then what remains of 10 free and 20 bought gems. A cost of 25 takes
    // all 10 free ones and 15 bought ones, which leaves 5.
    const std::array<int, 3> cases[] = {{4, 6, 20}, {10, 0, 20}, {25, 0, 5}};
    for (const auto& [cost, free, bought] : cases) {
        values.SetFreeGem(10);
        values.SetBuyGem(20);
        values.MinusGem(cost);
        EXPECT_EQ(Stored().ItemStateDatas.at("11").Count, free) << cost;
        EXPECT_EQ(Stored().ItemStateDatas.at("12").Count, bought) << cost;
    }
}

TEST_F(ValueSystemTest, AmountsLoseTheirSignAndFloatsTheirFraction) {
    values.AddMoney(-100);
    values.AddMoney(2.7f);
    values.AddMoney("30");
    values.SubMoney(BigValue(-12));
    // 100 + 2 + 30 - 12 = 120. Had the -12 kept its sign, subtracting it would have given 144.
    EXPECT_EQ(player.NowSceneData().Money, "1.2E+2");
}

TEST_F(ValueSystemTest, TheDisplayRollsUpInTenStepsAndDropsAtOnce) {
    values.AddMoney(5);
    values.SetMoneyFake(values.Money());
    values.AddMoney(1000);
    values.SetMoneyFake(values.Money());
    // Raises the balance from 1005 to 1006 while the display is still rolling. The steps stay at
    // 100, but the last one lands on the balance of that moment, so 1006 follows 905.
    values.AddMoney(1);
    Run(30);
    values.SetMoneyFake(7);
    EXPECT_THAT(coins, ElementsAre(5, 105, 205, 305, 405, 505, 605, 705, 805, 905, 1006, 7));
}

TEST_F(ValueSystemTest, ANewRollTakesOverFromTheDisplayedNumber) {
    values.SetFreeGem(100);
    // The first step is shown within the call itself, so 10 is on display when the next roll
    // begins. That one covers the remaining 200 in steps of 20, and nothing more of the old roll
    // appears.
    values.SetGemFake(100);
    values.SetFreeGem(210);
    values.SetGemFake(210);
    Run(30);
    EXPECT_THAT(gems, ElementsAre(10, 30, 50, 70, 90, 110, 130, 150, 170, 190, 210));
}

TEST_F(ValueSystemTest, StartUpCreditsPendingGemsAndNeverShowsMoreThanTheBalance) {
    // Written to the player directly, as a loaded save would have it; InitValue then adds the 13
    // pending gems to the 487 and clears them.
    player.SetFreeGem(487);
    player.SetLevelUpGem(13);
    values.InitValue();
    Run(30);
    EXPECT_THAT(gems, testing::Each(testing::Le(500)));
    EXPECT_EQ(values.GemFake(), 500);
    EXPECT_EQ(player.GetLevelUpGem(), 0);
}

TEST_F(ValueSystemTest, CountersStopAtTheirLimitAndLevelsAtTheTop) {
    values.SetFreeGem(INT_MAX - 1);
    values.AddFreeGem(40);
    // The total would now be INT_MAX + 40, so the sum needs its own limit besides that of each
    // counter.
    values.AddBuyGem(40);
    EXPECT_EQ(values.FreeGem(), INT_MAX);
    EXPECT_EQ(values.TotalGem(), INT_MAX);

    values.SetLevel(47);
    EXPECT_EQ(values.ExpFill(), 1);
    values.AddExp(INT_MAX, false);
    // At the top level experience still adds up but no longer raises the level, and the second
    // call would overflow without the limit.
    values.AddExp(INT_MAX, false);
    EXPECT_EQ(values.Exp(), INT_MAX);
    EXPECT_EQ(values.Level(), 47);
}

// A balance that play has reached must be one that the next start loads as it stands.
TEST_F(ValueSystemTest, BalancesStopWhereLoadingStillAcceptsThem) {
    const BigValue nearTheTop = BigValue(10).Pow(10'000) - 7;
    values.SetMoney(nearTheTop);
    values.AddMoney(100);
    values.SetOfflineMoney(nearTheTop + 100);
    player.Save(false);

    PlayerData stored = Stored();
    EXPECT_THAT(RepairSave(stored, clock.Now()), testing::IsEmpty());
    // The cap is 10^10000 - 1, the largest number with 10,000 digits: 7 below the power plus 6.
    EXPECT_EQ(values.Money(), nearTheTop + 6);
    EXPECT_EQ(player.NowSceneData().Money, player.NowSceneData().OfflineMoney);
}

}  // namespace
}  // namespace game
