/*
 * Names the field from which each member of a daily reward record is read.
 */
#include "game/data/DailyTable.h"

namespace game {

void sDailyData::Describe(Fields& fields) {
    fields.Read("Day", Day);
    fields.Read("ItemID", ItemID);
    fields.Read("Count", Count);
    fields.Read("SubstituteID", SubstituteID);
    fields.Read("SubstituteCount", SubstituteCount);
}

}  // namespace game
