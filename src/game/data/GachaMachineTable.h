/*
 * Holds the record of each kind of box and gives access to its members by the box's id. A record
 * names its cost as an item and a count, and its contents as three pool numbers, each paired with
 * a percentage. The pools' entries are not here but in GachaTable, which lists them by pool
 * number.
 */
#pragma once

#include "game/data/TableBase.h"

namespace game {

struct GachaMachineData {
    std::string LocalName;
    std::string Icon;
    std::string CostItem;
    int CostItemCount = 0;
    /// Draws for each opening.
    int Times = 0;
    // A pool number as PoolGachaIDList of GachaTable takes it; the percentage that follows belongs
    // to this pool.
    int Pool1 = 0;
    int Pool1Percent = 0;
    int Pool2 = 0;
    int Pool2Percent = 0;
    int Pool3 = 0;
    int Pool3Percent = 0;

    void Describe(Fields& fields);
};

/// The kinds of box by id: what one costs and how likely each of its three pools is.
class GachaMachineTable final : public TableBase<GachaMachineData> {
public:
    using TableBase::TableBase;

    // Texts are returned by value, so a caller can keep one without depending on the table.
    std::string LocalName(std::string_view id) const { return Field(id, &GachaMachineData::LocalName); }
    std::string Icon(std::string_view id) const { return Field(id, &GachaMachineData::Icon); }
    std::string CostItem(std::string_view id) const { return Field(id, &GachaMachineData::CostItem); }
    int CostItemCount(std::string_view id) const { return Field(id, &GachaMachineData::CostItemCount); }
    int Times(std::string_view id) const { return Field(id, &GachaMachineData::Times); }
    int Pool1(std::string_view id) const { return Field(id, &GachaMachineData::Pool1); }
    int Pool1Percent(std::string_view id) const { return Field(id, &GachaMachineData::Pool1Percent); }
    int Pool2(std::string_view id) const { return Field(id, &GachaMachineData::Pool2); }
    int Pool2Percent(std::string_view id) const { return Field(id, &GachaMachineData::Pool2Percent); }
    int Pool3(std::string_view id) const { return Field(id, &GachaMachineData::Pool3); }
    int Pool3Percent(std::string_view id) const { return Field(id, &GachaMachineData::Pool3Percent); }
};

}  // namespace game
