#pragma once

#include <map>
#include <string>
#include <vector>

#include "game/popups/gacha/GachaResult.h"

namespace game {

/// What one kind of box can still hold.
struct GachaMachine {
    /// Item ids, each once per percent point of its pool, so that a uniform pick is a weighted draw.
    std::vector<std::string> Items;
    /// Ids of the gacha table that wait for a better weapon.
    std::vector<std::string> BelowGachas;
    /// The copies taken out of `Items` because their item is finished.
    std::vector<std::string> RemovedGachas;
};

/// Decides what a reward box holds and adds it to the player's progress. Nothing here is saved: the machines are built
/// at each start from the tables, the items owned and the best weapon. An unknown machine or pool is an empty one.
class GachaSystem {
public:
    static constexpr int EquipPoolID = 11;
    static constexpr int AccessoriesPoolID = 12;
    static constexpr int FirstPoolID = 13;
    static constexpr const char* First_Machine_ID = "First_Machine";
    static constexpr const char* Gem_Machine_1_ID = "Gem_Machine1";
    /// What an empty machine answers.
    static constexpr const char* InvalidItemID = "-999999";

    GachaSystem() = delete;

    static std::map<int, std::vector<std::string>>& GachaPool();
    static std::map<std::string, game::GachaMachine>& GachaMachine();

    static void Init();
    static void InitPool();
    static void InitMachine();
    static game::GachaMachine SetMachineData(const std::string& id);
    static game::GachaMachine& SetMachineDataList(game::GachaMachine& machine, int pool, int percent);
    static void Unload();

    /// Whether the machine can fill so many boxes. Ask before every `Gacha`.
    static bool IsEnoughItemCount(const std::string& machinID, int count);
    /// The number of different items in the machine.
    static int GetMachineGachaCount(const std::string& machineID);

    static std::vector<GachaResult> Gacha(const std::string& machine, int count);
    /// Opens one box: the item is granted, marked for the album and saved.
    static GachaResult GetGachaItem(const std::string& machineID);
    /// Only picks; nothing changes.
    static std::string GetGacha(const std::string& machineID);
    static std::string GetItemID(const std::vector<std::string>& items);
    static void CheckAchievement(const GachaResult& result);

    /// The item is finished: it has reached its greatest count or the top level.
    static bool CanRemoveItem(const std::string& itemID);
    /// Takes the item out of the machines if one more copy will finish it.
    static void CheckRemoveItemFromMachine(const std::string& itemID, int lastHaveCount);
    static void RemoveItemFromMachine(const std::string& itemID);
    static void AllMachineRecoverItem(const std::string& itemID);
    static void AllMachineRecoverItem(const std::vector<GachaResult>& results);

    /// The entry asks for a better weapon than the player has reached.
    static bool CanBelowGacha(const std::string& gachaID);
    /// Releases the entries that the best weapon now allows.
    static void CheckRecoverGacha();
    static int ThisGachaPercent(int pool, const std::string& machineID);
};

}  // namespace game
