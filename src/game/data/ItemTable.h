#pragma once

#include "game/data/TableBase.h"

namespace game {

struct ItemData {
    static constexpr const char* FREE_GACHA_ITEMID = "311";

    std::string Asset;
    int Type = 0;
    std::string LocalName;
    std::string LocalInfo;
    /// The most that the player can own; -1 for no limit.
    int MaxCount = 0;

    void Describe(Fields& fields);
};

/// The items by id: the currencies, the box, and the material of each kind of equipment.
class ItemTable final : public TableBase<ItemData> {
public:
    static constexpr const char* FREE_GACHA_ITEMID = ItemData::FREE_GACHA_ITEMID;

    using TableBase::TableBase;

    std::string Asset(std::string_view id) const { return Field(id, &ItemData::Asset); }
    std::string LocalName(std::string_view id) const { return Field(id, &ItemData::LocalName); }
    std::string LocalInfo(std::string_view id) const { return Field(id, &ItemData::LocalInfo); }
    int Type(std::string_view id) const { return Field(id, &ItemData::Type); }
    int MaxCount(std::string_view id) const { return Field(id, &ItemData::MaxCount, -1); }

    /// Always true of an unlimited item, so ask `IsUnlimited` too.
    bool IsMaxCount(std::string_view id, int nowCount) const { return nowCount >= MaxCount(id); }
    bool IsUnlimited(std::string_view id) const { return MaxCount(id) == -1; }
    /// Ids and records, in the order of the file.
    std::vector<std::pair<std::string, ItemData>> GetSameType_ItemData(int type) const;
};

}  // namespace game
