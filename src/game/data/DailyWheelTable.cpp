/*
 * Names the field from which each member of a wheel slot's record is read.
 */
#include "game/data/DailyWheelTable.h"

namespace game {

void DailyWheelData::Describe(Fields& fields) {
    fields.Read("RewardCount", RewardCount);
    fields.Read("AreaMin", AreaMin);
    fields.Read("AreaMax", AreaMax);
    fields.Read("Percent", Percent);
}

}  // namespace game
