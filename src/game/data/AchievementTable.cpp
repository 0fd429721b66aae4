/*
 * Reads achievement records from the table's fields and finds where the chain of a given type
 * starts.
 */
#include "game/data/AchievementTable.h"

namespace game {

void AchievementData::Describe(Fields& fields) {
    fields.Read("GoogleID", GoogleID);
    ReadNumbered(fields, "Type", Type);
    fields.Read("Rank", Rank);
    fields.Read("LocalName", LocalName);
    fields.Read("LocalInfo", LocalInfo);
    fields.Read("Times", Times);
    fields.Read("ProfitType", ProfitType);
    fields.Read("ProfitValue", ProfitValue);
    fields.Read("Next", Next);
}

std::string AchievementTable::Type1stID(eAchievementType achievementType) const {
    // Only rank 1 counts, so a type with ranks 2 and 3 alone yields an empty id.
    return FirstID([&](const AchievementData& data) { return data.Type == achievementType && data.Rank == 1; });
}

}  // namespace game
