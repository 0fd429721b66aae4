/*
 * Tests the gacha machines without any popup: how often items are drawn, how a draw is recorded,
 * and when an item leaves or rejoins a machine. A machine is a list of item IDs in which an item's
 * weight is the number of times it is repeated. Init fills these lists from the tables and the
 * player's progress, so the tests set weapons, counts and limits before calling it. Later changes
 * go through the calls that remove or recover entries.
 */
#include "game/data/ItemTable.h"
#include "game/popups/gacha/GachaSystem.h"
#include "support/EditRecord.h"

#include "support/ProgressTest.h"

namespace game {
namespace {

constexpr const char* kFirstBox = GachaSystem::First_Machine_ID;
constexpr const char* kGemBox = GachaSystem::Gem_Machine_1_ID;

class GachaSystemTest : public ProgressTest {
protected:
    // Counts the entries of one item in a machine, which is its weight there; zero means that it
    // can't be drawn. An unknown machine makes at() throw.
    static auto Copies(const std::string& machine, const std::string& itemID) {
        return std::ranges::count(GachaSystem::GachaMachine().at(machine).Items, itemID);
    }
};

TEST_F(GachaSystemTest, DrawsFollowTheWeightsOfThePools) {
    // A high weapon opens up the gem box, which then holds 15 kinds.
    player.SetMaxWeapon("Weapon1_40");
    GachaSystem::Init();
    // The table's pools weigh the same, so a second machine has uneven ones, with one item in two of them.
    GachaMachine& uneven = GachaSystem::GachaMachine()["Uneven"];
    // The last argument is the weight. Item 1021 is in the first two pools, so it gets 5 + 2 = 7
    // entries, and each of the other 8 kinds gets 2. That makes 7 + 8 * 2 = 23 entries and 9
    // kinds. The third pool has weight 0 and adds none.
    GachaSystem::SetMachineDataList(uneven, GachaSystem::FirstPoolID, 5);
    GachaSystem::SetMachineDataList(uneven, GachaSystem::EquipPoolID, 2);
    GachaSystem::SetMachineDataList(uneven, GachaSystem::AccessoriesPoolID, 0);

    const struct {
        const char* machine;
        std::size_t kinds;
        double shareOfSharedItem;
        double shareOfOthers;
    } cases[] = {{kGemBox, 15, 1.0 / 15, 1.0 / 15}, {"Uneven", 9, 7.0 / 23, 2.0 / 23}};
    constexpr int kDraws = 60'000;
    // The fixed seed makes the run repeatable. Over 60,000 draws the standard error of the largest
    // share, 7/23, is about 0.002, so the tolerance of 0.006 is some three times that.
    Random::Seed(1);
    for (const auto& [machine, kinds, shareOfSharedItem, shareOfOthers] : cases) {
        std::map<std::string, double> shares;
        for (int draw = 0; draw < kDraws; ++draw) shares[GachaSystem::GetGacha(machine)] += 1.0 / kDraws;
        // As many kinds drawn as expected means that each one came up at least once and that no
        // other item did.
        EXPECT_EQ(shares.size(), kinds);
        for (const auto& [id, share] : shares)
            EXPECT_NEAR(share, id == "1021" ? shareOfSharedItem : shareOfOthers, 0.006) << machine << ' ' << id;
    }
}

TEST_F(GachaSystemTest, ABoxGrantsMarksAndSavesItsItem) {
    GachaSystem::Init();
    const GachaResult result = GachaSystem::Gacha(kFirstBox, 1).at(0);
    const GachaCompare& compare = result.GachaCompare;
    EXPECT_EQ(result.ID, "1021");
    EXPECT_EQ(std::tuple(compare.OldCount, compare.NewCount, compare.OldLevel.Level, compare.NewLevel.Level),
              std::tuple(0, 1, 0, 1));
    // Reads the stored save rather than the player in memory, so the draw must have been written
    // by now.
    EXPECT_EQ(Stored().ItemStateDatas.at("1021"), (ItemStateData{1, ItemStateData::StateNew}));
    EXPECT_EQ(player.CharacterPropertyData().Damage, 10);
    EXPECT_FALSE(GachaSystem::IsEnoughItemCount(kFirstBox, 2));
}

TEST_F(GachaSystemTest, AFinishedItemLeavesEveryMachineForGood) {
    player.SetItemCount("1021", 127);
    GachaSystem::Init();
    GachaSystem::CheckRemoveItemFromMachine("1021", 127);
    EXPECT_EQ(Copies(kFirstBox, "1021") + Copies(kGemBox, "1021"), 0);
    // The first box held nothing else, so a draw now returns the placeholder ID. That ID must not
    // find its way into the player's items.
    EXPECT_EQ(GachaSystem::GetGachaItem(kFirstBox).ID, GachaSystem::InvalidItemID);
    EXPECT_FALSE(player.PlayerData().ItemStateDatas.contains(GachaSystem::InvalidItemID));
    GachaSystem::AllMachineRecoverItem("1021");
    // Recovering restores the full weight of 50 entries, not a single one.
    EXPECT_EQ(Copies(kGemBox, "1021"), 50);

    // Init rebuilds the lists from the player's counts, and at 128 copies the item must be left
    // out from the start.
    player.SetItemCount("1021", 128);
    GachaSystem::Init();
    EXPECT_EQ(Copies(kFirstBox, "1021") + Copies(kGemBox, "1021"), 0);
}

TEST_F(GachaSystemTest, TheLastCopyOfALimitedItemIsStillGranted) {
    // The limit is lowered before Init so that the second draw below reaches it. That draw must
    // still be granted, and the item leaves the machines afterwards.
    EditRecord<ItemTable>("1021").MaxCount = 2;
    GachaSystem::Init();
    EXPECT_EQ(GachaSystem::Gacha(kFirstBox, 2).at(1).GachaCompare.NewCount, 2);
    EXPECT_TRUE(log.Contains("Item Is Max Value:1021"));
    EXPECT_EQ(Copies(kFirstBox, "1021") + Copies(kGemBox, "1021"), 0);
    GachaSystem::Init();
    EXPECT_EQ(Copies(kFirstBox, "1021") + Copies(kGemBox, "1021"), 0);
}

TEST_F(GachaSystemTest, ABetterWeaponReleasesTheEntriesThatAreNotFinished) {
    GachaSystem::Init();
    // This counts kinds rather than entries, since a single item alone can have 50 entries.
    EXPECT_EQ(GachaSystem::GetMachineGachaCount(kGemBox), 6);

    // Finished before the better weapon arrives, so the recovery must pass it over while 1121 and
    // 1071 come in.
    player.SetItemCount("1131", 128);
    player.SetMaxWeapon("Weapon1_8");
    GachaSystem::CheckRecoverGacha();
    // The second call must add nothing. If it did, the counts below would be 100 instead of 50.
    GachaSystem::CheckRecoverGacha();
    for (const auto& [id, copies] : {std::pair("1121", 50), {"1071", 50}, {"1131", 0}, {"1081", 0}})
        EXPECT_EQ(Copies(kGemBox, id), copies) << id;
}

}  // namespace
}  // namespace game
