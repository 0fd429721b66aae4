/*
 * Names the field for each member of a box's record: its name and icon, its cost, its number of
 * draws, and three pools with a percentage each.
 */
#include "game/data/GachaMachineTable.h"

namespace game {

void GachaMachineData::Describe(Fields& fields) {
    fields.Read("LocalName", LocalName);
    fields.Read("Icon", Icon);
    fields.Read("CostItem", CostItem);
    fields.Read("CostItemCount", CostItemCount);
    fields.Read("Times", Times);
    fields.Read("Pool1", Pool1);
    fields.Read("Pool1Percent", Pool1Percent);
    fields.Read("Pool2", Pool2);
    fields.Read("Pool2Percent", Pool2Percent);
    fields.Read("Pool3", Pool3);
    fields.Read("Pool3Percent", Pool3Percent);
}

}  // namespace game
