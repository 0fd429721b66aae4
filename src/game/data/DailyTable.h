#pragma once

#include "game/data/TableBase.h"

namespace game {

struct sDailyData {
    int Day = 0;
    std::string ItemID;
    int Count = 0;
    /// Given instead when the item cannot be taken.
    std::string SubstituteID;
    int SubstituteCount = 0;

    void Describe(Fields& fields);
};

/// The reward of each day of the login cycle.
class DailyTable final : public TableBase<sDailyData> {
public:
    using TableBase::TableBase;

    int Day(std::string_view id) const { return Field(id, &sDailyData::Day); }
    std::string ItemID(std::string_view id) const { return Field(id, &sDailyData::ItemID); }

    using TableBase::Data;
    /// The first record of that day, from 1.
    const sDailyData& Data(int day) const {
        return Data(FirstID([day](const sDailyData& daily) { return daily.Day == day; }));
    }
};

}  // namespace game
