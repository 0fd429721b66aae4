/*
 * Draws random items from weighted machines and books them to the player. `Init` loads the pools
 * and then builds the machines from them, where an item's weight is the number of times its ID is
 * repeated in `Items`. A draw picks one entry, takes the item out of all machines if this copy
 * fills it up, and then records the count and level before and after. `BelowGachas` holds entries
 * waiting for a better weapon and `RemovedGachas` the copies taken out, and both can flow back
 * into `Items`. Pools and machines are kept in the current `World`.
 */
#include "game/popups/gacha/GachaSystem.h"

#include <algorithm>
#include <set>
#include <utility>

#include "game/battle/GameSystem.h"
#include "game/data/GachaMachineTable.h"
#include "game/data/GachaTable.h"
#include "game/data/ItemTable.h"
#include "game/data/WeaponTable.h"
#include "game/foundation/ResourceStation.h"
#include "game/popups/AchievementSystem.h"
#include "game/progress/PlayerDataSystem.h"

namespace game {
namespace {

// Item types.
constexpr int kFirstEquipType = 2;
constexpr int kLastEquipType = 10;
// Artifacts are the types 11 to 16, directly after the equipment.
constexpr int kLastArtifactType = 16;

struct GachaState {
    std::map<int, std::vector<std::string>> pools;
    std::map<std::string, GachaMachine> machines;
};

// Looks up with `find`, so an unknown machine yields an empty list and no new entry. The list is
// static because a reference to it is returned.
const std::vector<std::string>& ItemsOfMachine(const std::string& machineID) {
    static const std::vector<std::string> none;
    const auto found = GachaSystem::GachaMachine().find(machineID);
    return found == GachaSystem::GachaMachine().end() ? none : found->second.Items;
}

// Moves all copies at once, so the item's weight survives the trip: 30 copies leave and 30 arrive.
// `itemID` must not refer to an element of either list, as erasing and inserting shift them.
void MoveCopies(const std::string& itemID, std::vector<std::string>& from, std::vector<std::string>& to) {
    to.insert(to.end(), std::erase(from, itemID), itemID);
}

bool ReachesMaxCount(const std::string& itemID, int count) {
    const ItemTable& items = ResourceStation::LoadJson<ItemTable>();
    return !items.IsUnlimited(itemID) && items.IsMaxCount(itemID, count);
}

}  // namespace

std::map<int, std::vector<std::string>>& GachaSystem::GachaPool() {
    return World::Current().Global<GachaState>().pools;
}

std::map<std::string, GachaMachine>& GachaSystem::GachaMachine() {
    return World::Current().Global<GachaState>().machines;
}

// Pools come first, since a machine built without them would find no entries and stay empty.
void GachaSystem::Init() {
    InitPool();
    InitMachine();
    Log::Error("Gacha System Init Finish");
}

void GachaSystem::InitPool() {
    for (const int pool : {EquipPoolID, AccessoriesPoolID, FirstPoolID}) {
        GachaPool()[pool] = ResourceStation::LoadJson<GachaTable>().PoolGachaIDList(pool);
    }
}

void GachaSystem::InitMachine() {
    for (const char* id : {First_Machine_ID, Gem_Machine_1_ID}) GachaMachine()[id] = SetMachineData(id);
}

GachaMachine GachaSystem::SetMachineData(const std::string& id) {
    const GachaMachineTable& table = ResourceStation::LoadJson<GachaMachineTable>();
    game::GachaMachine machine;
    SetMachineDataList(machine, table.Pool1(id), table.Pool1Percent(id));
    SetMachineDataList(machine, table.Pool2(id), table.Pool2Percent(id));
    SetMachineDataList(machine, table.Pool3(id), table.Pool3Percent(id));
    return machine;
}

// Adds `percent` copies of each item, so the weight applies to the item and not to the pool: two
// items at 30 make 60 entries. An unknown pool or a percentage of zero or less adds nothing; a
// negative one would otherwise turn into a huge count in `insert`.
GachaMachine& GachaSystem::SetMachineDataList(game::GachaMachine& machine, int pool, int percent) {
    const auto entries = GachaPool().find(pool);
    if (entries == GachaPool().end() || percent <= 0) return machine;
    for (const std::string& gachaID : entries->second) {
        const std::string itemID = ResourceStation::LoadJson<GachaTable>().ItemID(gachaID);
        // Tested before the weapon level, so a full item doesn't join the waiting list either.
        if (CanRemoveItem(itemID)) continue;
        if (CanBelowGacha(gachaID)) {
            // Keeps the gacha ID instead of the item ID, because the required weapon level and the
            // pool are looked up by it later.
            machine.BelowGachas.push_back(gachaID);
        } else {
            machine.Items.insert(machine.Items.end(), percent, itemID);
        }
    }
    return machine;
}

// Until the next `Init`, draws find no machine and return `InvalidItemID`.
void GachaSystem::Unload() {
    GachaPool().clear();
    GachaMachine().clear();
}

bool GachaSystem::IsEnoughItemCount(const std::string& machinID, int count) {
    const int kinds = GetMachineGachaCount(machinID);
    if (kinds < count) Log::Error("Only Have {0}, {1}; machine item Count is not Enough", kinds, machinID);
    return kinds >= count;
}

int GachaSystem::GetMachineGachaCount(const std::string& machineID) {
    const std::vector<std::string>& items = ItemsOfMachine(machineID);
    // The set drops the repeats that serve as weights, so 30 copies of one item and 10 of another
    // count as 2.
    return static_cast<int>(std::set(items.begin(), items.end()).size());
}

// Each box is drawn and booked before the next, so an item that fills up in one box can't turn up
// in the following ones. The result has `count` entries even when the machine runs dry; those left
// over carry `InvalidItemID`.
std::vector<GachaResult> GachaSystem::Gacha(const std::string& machine, int count) {
    std::vector<GachaResult> results;
    for (int box = 0; box < count; ++box) results.push_back(GetGachaItem(machine));
    return results;
}

GachaResult GachaSystem::GetGachaItem(const std::string& machineID) {
    PlayerDataSystem& player = PlayerDataSystem::Instance();
    GachaResult result{.ID = GetGacha(machineID)};
    const std::string& id = result.ID;
    if (id == InvalidItemID) return result;

    GachaCompare& compare = result.GachaCompare;
    compare.OldCount = player.GetItemCount(id);
    compare.OldLevel = player.GetItemLevel(id);
    // Has to come before `AddItemCount`, since the check adds the drawn copy itself.
    CheckRemoveItemFromMachine(id, compare.OldCount);
    player.AddItemCount(id, 1, /*doSave=*/true);
    player.UpdataCharacterProperty();
    compare.NewCount = player.GetItemCount(id);
    compare.NewLevel = player.GetItemLevel(id);
    player.SetItemState(id, compare);
    CheckAchievement(result);
    Log::Info("NowCount:{0},  ItemID= {1}, Type ={2}, Rank ={3}", compare.NewCount, id,
              ResourceStation::LoadJson<ItemTable>().Type(id), compare.NewLevel.Level);
    return result;
}

std::string GachaSystem::GetGacha(const std::string& machineID) {
    return GetItemID(ItemsOfMachine(machineID));
}

std::string GachaSystem::GetItemID(const std::vector<std::string>& items) {
    // The size is no valid index, so this relies on `Range` leaving out its upper bound. An empty
    // list is answered first.
    return items.empty() ? InvalidItemID : items[Random::Range(0, static_cast<int>(items.size()))];
}

// Counts only real upgrades. Going from level 1 to 2 adds progress, while an unchanged level or a
// first copy that brings level 1 does not. Types 2 to 10 count as equipment, 11 to 16 as items,
// and others are ignored.
void GachaSystem::CheckAchievement(const GachaResult& result) {
    const int level = result.GachaCompare.NewLevel.Level;
    if (level == result.GachaCompare.OldLevel.Level || level == 1) return;
    const int type = ResourceStation::LoadJson<ItemTable>().Type(result.ID);
    if (type < kFirstEquipType || type > kLastArtifactType) return;
    GameSystem::AchievementSystem().AddProgress(type <= kLastEquipType ? eAchievementType::UpgradeEquip
                                                                       : eAchievementType::UpgradeItem);
}

// Either limit is enough. An unlimited item skips the maximum count but still stops at the total
// needed for the highest level.
bool GachaSystem::CanRemoveItem(const std::string& itemID) {
    const int count = PlayerDataSystem::Instance().GetItemCount(itemID);
    return ReachesMaxCount(itemID, count) || count >= ItemLevel::MaxLevel().TotalCount;
}

void GachaSystem::CheckRemoveItemFromMachine(const std::string& itemID, int lastHaveCount) {
    Log::Info("LastCount:{0} ItemID:{1}", lastHaveCount, itemID);
    // Includes the copy being drawn. If the limit is 100 and the player holds 99, the item leaves
    // now, and the next draw can't exceed it. `lastHaveCount` serves only the log.
    const int count = PlayerDataSystem::Instance().GetItemCount(itemID) + 1;
    if (ReachesMaxCount(itemID, count)) {
        Log::Error("Item Is Max Value:{0}", itemID);
        RemoveItemFromMachine(itemID);
    } else if (count >= ItemLevel::MaxLevel().TotalCount) {
        Log::Error("Item Is Max Level:{0}", itemID);
        RemoveItemFromMachine(itemID);
    }
}

void GachaSystem::RemoveItemFromMachine(const std::string& itemID) {
    // Goes through every machine, because the limit belongs to the player's item and not to the
    // machine that gave it.
    for (auto& [id, machine] : GachaMachine()) MoveCopies(itemID, machine.Items, machine.RemovedGachas);
}

void GachaSystem::AllMachineRecoverItem(const std::string& itemID) {
    for (auto& [id, machine] : GachaMachine()) MoveCopies(itemID, machine.RemovedGachas, machine.Items);
}

// An ID that occurs twice does no harm: the first pass has moved all its copies, and the second
// finds none.
void GachaSystem::AllMachineRecoverItem(const std::vector<GachaResult>& results) {
    for (const GachaResult& result : results) {
        Log::Info("Recover Item:{0}", result.ID);
        AllMachineRecoverItem(result.ID);
    }
}

// True means still held back. An entry that needs level 8 waits at a best weapon of level 7 and is
// released at 8.
bool GachaSystem::CanBelowGacha(const std::string& gachaID) {
    const int bestLevel = ResourceStation::LoadJson<WeaponTable>().Level(PlayerDataSystem::Instance().GetMaxWeapon());
    return bestLevel < ResourceStation::LoadJson<GachaTable>().WeaponLevel(gachaID);
}

void GachaSystem::CheckRecoverGacha() {
    const GachaTable& table = ResourceStation::LoadJson<GachaTable>();
    for (auto& [machineID, machine] : GachaMachine()) {
        // `exchange` empties the member and loops over the old list, so entries still held back
        // can be pushed onto the member during the loop.
        for (const std::string& gachaID : std::exchange(machine.BelowGachas, {})) {
            const std::string itemID = table.ItemID(gachaID);
            if (CanBelowGacha(gachaID)) {
                machine.BelowGachas.push_back(gachaID);
            } else if (!CanRemoveItem(itemID)) {
                machine.Items.insert(machine.Items.end(), ThisGachaPercent(table.Pool(gachaID), machineID), itemID);
            }
        }
    }
}

// Finds the weight again from the pool, as the waiting list keeps only IDs. A pool the machine
// doesn't use gives 0, and so no copies.
int GachaSystem::ThisGachaPercent(int pool, const std::string& machineID) {
    const GachaMachineTable& table = ResourceStation::LoadJson<GachaMachineTable>();
    if (pool == table.Pool1(machineID)) return table.Pool1Percent(machineID);
    if (pool == table.Pool2(machineID)) return table.Pool2Percent(machineID);
    if (pool == table.Pool3(machineID)) return table.Pool3Percent(machineID);
    return 0;
}

}  // namespace game
