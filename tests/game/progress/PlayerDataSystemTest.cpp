/*
 * Tests the rules by which the player's record changes: stages, amounts, places, items, prices and
 * the daily login. Most tests call the system and ask it for the result. Where saving matters they
 * read Stored() or StoredText(), which show what was written rather than what is in memory. The
 * fixture is itself a tip observer and notes the flags it is sent, in order. Days pass by shifting
 * the device clock.
 */
#include "game/data/ShopTable.h"
#include "game/popups/gacha/GachaResult.h"
#include "game/progress/CharacterProperty.h"
#include "game/progress/PlayerPrefsSystem.h"
#include "support/EditRecord.h"
#include "support/ProgressTest.h"

namespace game {
namespace {

class PlayerDataSystemTest : public ProgressTest, public ITipObserver {
protected:
    void ShowTip(eUI, bool show) override { tips.push_back(show); }

    std::vector<bool> tips;
};

TEST_F(PlayerDataSystemTest, StageMovesAreSavedAtOnce) {
    const auto stored = [&] {
        const SceneData scene = Stored().SceneDatas.at(player.NowScene());
        return std::tuple(scene.Chapter, scene.Stage, scene.IsLoseBoss);
    };
    player.SetStage(9);
    player.MoveNextStage();
    EXPECT_EQ(stored(), std::tuple(1, 10, false));
    // With IsLoseBoss set, the next move goes past stage 10 to 11. MoveBackBoss returns to 10 but
    // leaves the flag set, and only the next chapter clears it.
    player.MoveInfinite();
    player.MoveNextStage();
    EXPECT_EQ(stored(), std::tuple(1, 11, true));
    player.MoveBackBoss();
    EXPECT_EQ(stored(), std::tuple(1, 10, true));
    player.MoveNextChapter();
    EXPECT_EQ(stored(), std::tuple(2, 1, false));
}

TEST_F(PlayerDataSystemTest, AmountsAreKeptAsTheirExponentText) {
    // Trailing zeros are dropped, so 1000 becomes 1E+3, but zero has a form of its own, 0.0E+0.
    // Saves hold this text, so a change of form reaches them too.
    const std::pair<const char*, const char*> written[] = {{"0", "0.0E+0"},   {"5", "5E+0"},    {"10", "1E+1"},
                                                           {"120", "1.2E+2"}, {"1000", "1E+3"}, {"1234", "1.234E+3"},
                                                           {"0.5", "5E-1"}};
    for (const auto& [amount, text] : written) {
        player.SetMoney(*BigValue::Parse(amount));
        EXPECT_EQ(player.NowSceneData().Money, text) << amount;
    }
    const std::pair<const char*, int> read[] = {{"0", 0}, {"0.0E+0", 0}, {"1.234E+3", 1234}};
    for (const auto& [text, amount] : read) {
        player.NowSceneData().OfflineMoney = text;
        EXPECT_EQ(player.GetOfflineMoney().ToInt(), amount) << text;
    }
}

TEST_F(PlayerDataSystemTest, PlacesOnlyGrowAndStopAtTheLimit) {
    player.AddPlaceTutorial();
    EXPECT_EQ(player.PlaceCount(), 6);
    player.AddPlaceCount(100);
    // A tutorial step that comes late must not bring the count back from 36 to 6.
    player.AddPlaceTutorial();
    EXPECT_EQ(player.PlaceCount(), 36);
    EXPECT_TRUE(player.IsLimitWeaponMacCount());
}

TEST_F(PlayerDataSystemTest, OnlyAFirstCopyOrANewLevelLightsTheAlbum) {
    player.RegisterTip(*this);
    player.AddItemCount("1021", 1, false);
    player.AddItemCount("1021", 1, false);
    player.SetItemState("1021", {.OldLevel = ItemLevel::Level1(), .NewLevel = ItemLevel::Level1()});
    // Only two copies are there, so taking three is refused as a whole and the count stays at 2.
    player.MinusItemCount("1021", 3);
    // Of the four calls only the first copy sent a tip: a second copy, an unchanged level and a
    // refused removal stay silent.
    EXPECT_EQ(tips.size(), 1u);
    EXPECT_EQ(player.GetItemCount("1021"), 2);
    EXPECT_EQ(StoredText(), "");

    player.SetItemState("1021", {.OldLevel = ItemLevel::Level1(), .NewLevel = ItemLevel::Level2()});
    EXPECT_TRUE(Stored().ItemStateDatas.at("1021").IsLevelUp());
    player.SetItemsNormal();
    player.CheckHaveState();
    EXPECT_THAT(tips, testing::ElementsAre(true, true, false));
}

TEST_F(PlayerDataSystemTest, CountsGiveLevels) {
    // Levels begin at 1, 3, 8, 28 and 128 copies, and the share is the way to the next one: 7
    // copies give (7 - 3) / (8 - 3) = 0.8. Level 5 has no next level and goes on dividing by the
    // last step of 100, so 500 copies give 372 / 100 = 3.72, and the share can exceed 1.
    const std::tuple<int, int, float> cases[] = {{0, 0, 0},       {1, 1, 0},   {2, 1, 0.5f},   {3, 2, 0},
                                                 {7, 2, 0.8f},    {8, 3, 0},   {27, 3, 0.95f}, {28, 4, 0},
                                                 {127, 4, 0.99f}, {128, 5, 0}, {500, 5, 3.72f}};
    for (const auto& [count, level, share] : cases) {
        player.SetItemCount("1021", count);
        EXPECT_EQ(player.GetItemRank("1021"), level) << count;
        EXPECT_FLOAT_EQ(player.GetItemExpPercent("1021"), share) << count;
    }
}

TEST_F(PlayerDataSystemTest, TheCharacterHasTheBonusesOfTheRanksInUse) {
    // The property text depends on the language, and the ending checked below is English.
    PlayerPrefsSystem::SetNowLanguage(eLanguage::EN);
    EXPECT_EQ(CharacterProperty::GetNowCharacterData().PropertyInfo(), "");
    player.SetItemCount("1021", 8);
    player.SetItemCount("1161", 128);
    // Adds up the bonuses of the ranks held now, so it has to follow the changes of the counts: 8
    // copies are rank 3, and 128 are rank 5.
    player.UpdataCharacterProperty();
    EXPECT_EQ(player.CharacterPropertyData().Damage, 35);
    EXPECT_EQ(player.CharacterPropertyData().BoxLv, 14);
    EXPECT_THAT(CharacterProperty::GetNowEquipData(2).PropertyInfo(), testing::EndsWith("Damage +35%"));
    EXPECT_EQ(CharacterProperty::GetNowEquipData(2).MaterialID(), "1021");
}

TEST_F(PlayerDataSystemTest, EachCurrencyHasItsOwnRisingPrice) {
    const std::string id = "Weapon1_3";
    // Fixes the base price, so that the coin prices below do not depend on the shop table.
    EditRecord<ShopTable>(id).Cost = "100";
    for (const int coins : {100, 117, 138}) {
        EXPECT_EQ(player.GetNewMoneyCost(id).ToInt(), coins);
        player.AddWeaponBuy_MoneyTimes(id);
    }
    for (const int gems : {6, 12, 24}) {
        EXPECT_EQ(player.GetNewGemCost(id), gems);
        player.AddWeaponBuy_GemTimes(id);
    }
    // Three purchases for gems lie between, yet the coin price has only moved on to its own fourth
    // step.
    EXPECT_EQ(player.GetNewMoneyCost(id).ToInt(), 162);

    // The gem price is 6 doubled once per purchase. After 31 purchases it is 6 * 2^31 =
    // 12884901888, too much for an int, so GetNewGemCost stops at INT_MAX while BigNewGemCost
    // gives the full amount.
    player.GetWeaponBuyData(id).GemTimes = 31;
    EXPECT_EQ(player.GetNewGemCost(id), INT_MAX);
    EXPECT_EQ(player.BigNewGemCost(id).ToString(), "12884901888");
}

TEST_F(PlayerDataSystemTest, TheDayBeginsAtTheCrossingHour) {
    EXPECT_EQ(player.GetTomorrowTime({2030, 1, 31, 4, 59}).ToString(), "2030-01-31T05:00:00");
    // At exactly five the next crossing is a day away, here also over the end of the month. The
    // result is later than the time given, not equal to it.
    EXPECT_EQ(player.GetTomorrowTime({2030, 1, 31, 5, 0}).ToString(), "2030-02-01T05:00:00");
}

TEST_F(PlayerDataSystemTest, TheLoginCycleMovesOnOnlyFromADayWhoseRewardWasTaken) {
    const auto nextDay = [&] {
        clock.ShiftDeviceClock(TimeSpan::FromDays(1));
        player.DailyLogin();
        return player.LogineDays();
    };
    player.DailyLogin();
    // No reward was taken on the first day, so the new day is still day 1.
    EXPECT_EQ(nextDay(), 1);
    for (const int day : {2, 3, 4, 5, 6, 7, 1}) {
        player.SetIsGotDailyReward(true);
        // A second login on the same day must neither clear the taken reward nor move the cycle
        // on.
        player.DailyLogin();
        EXPECT_TRUE(player.IsGotTodayReward());
        EXPECT_EQ(nextDay(), day);
        // After day 7 the cycle returns to 1, and this then asks about day 0, which must also
        // count as taken.
        EXPECT_TRUE(player.IsGotDailyReward(day - 1));
        EXPECT_FALSE(player.IsGotDailyReward(day));
    }
}

}  // namespace
}  // namespace game
