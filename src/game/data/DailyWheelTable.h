#pragma once

#include "game/data/TableBase.h"

namespace game {

struct DailyWheelData {
    int RewardCount = 0;
    /// Its range on the wheel, in degrees.
    int AreaMin = 0;
    int AreaMax = 0;
    float Percent = 0;

    void Describe(Fields& fields);
};

/// The slots of the lucky wheel, by their number as text.
class DailyWheelTable final : public TableBase<DailyWheelData> {
public:
    using TableBase::TableBase;

    int RewardCount(std::string_view id) const { return Field(id, &DailyWheelData::RewardCount); }
    int AreaMin(std::string_view id) const { return Field(id, &DailyWheelData::AreaMin); }
    int AreaMax(std::string_view id) const { return Field(id, &DailyWheelData::AreaMax); }
    float Percent(std::string_view id) const { return Field(id, &DailyWheelData::Percent); }
};

}  // namespace game
