#pragma once

#include "game/data/EquipBonuses.h"
#include "game/data/TableBase.h"

namespace game {

/// One rank of one kind of equipment.
struct sEquipData : EquipBonuses {
    /// Ties a bonus to the text that describes it.
    struct aAttribute {
        explicit aAttribute(std::string localID) : localizetionID(std::move(localID)) {}
        /// Empty for a value of zero.
        std::string ToFormatStr(float value) const;

        std::string localizetionID;
    };

    std::string Asset;
    /// The kind, which is also its slot.
    int Type = 0;
    std::string ShareBack;
    std::string LocalName;
    std::string LocalInfo;
    int Rank = 0;
    std::string Next;

    /// The texts of all bonuses that are not zero, with nothing between them.
    std::string PropertyInfo() const;
    /// The item that upgrades this kind.
    std::string MaterialID() const;

    void Describe(Fields& fields);
};

/// The equipment by id, and by kind and rank.
class EquipTable final : public TableBase<sEquipData> {
public:
    EquipTable() = default;
    explicit EquipTable(const Json& content);

    /// The text ids of the bonuses; each text has one placeholder for the value.
    static constexpr const char* Item_Add_Damage = "Item_Add_Damage";
    static constexpr const char* Item_Add_Speed = "Item_Add_Speed";
    static constexpr const char* Item_Add_Crits = "Item_Add_Crits";
    static constexpr const char* Item_Add_CritsDam = "Item_Add_CritsDam";
    static constexpr const char* Item_Add_BossTime = "Item_Add_BossTime";
    static constexpr const char* Item_Add_FairyTime = "Item_Add_FairyTime";
    static constexpr const char* Item_Add_OfflineCoin = "Item_Add_OfflineCoin";
    static constexpr const char* Item_Add_Time2X = "Item_Add_Time2X";
    static constexpr const char* Item_Add_MobCoin = "Item_Add_MobCoin";
    static constexpr const char* Item_Add_BoxTime = "Item_Add_BoxTime";
    static constexpr const char* Item_Add_BoxLv = "Item_Add_BoxLv";
    static constexpr const char* ChangeLine = "\n";

    /// The kinds, in the order in which they first appear.
    const std::vector<int>& Types() const { return types; }
    int TypeCount() const { return static_cast<int>(types.size()); }

    /// A rank that does not exist is logged and gives the empty record.
    const sEquipData& GetEquipData(int type, int rank) const;
    /// Both are empty when there is none.
    std::string TypeRankToID(int type, int rank) const;
    std::string AssetToID(std::string_view asset) const;
    /// The id of the kind's rank 1, which is also the item that upgrades it. The kind must exist.
    const std::string& GetUpgradeMaterialID(int type) const { return upgradeMaterials.at(type); }

    /// One line for each bonus that is not zero, in the player's language.
    std::string EquipFetureLocalization(std::string_view id) const;
    static std::string GetFeatureLocalization(std::string_view id, float value);

private:
    static void AddNextLine(std::string& text);
    static void AddFeatureLocalization(std::string& text, std::string_view id, float value);

    std::vector<int> types;
    std::map<int, std::map<int, sEquipData>> equipdatas;
    std::map<int, std::string> upgradeMaterials;
};

}  // namespace game
