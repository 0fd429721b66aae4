/*
 * Reads the item records and collects those of one type.
 */
#include "game/data/ItemTable.h"

namespace game {

void ItemData::Describe(Fields& fields) {
    fields.Read("Asset", Asset);
    fields.Read("Type", Type);
    fields.Read("LocalName", LocalName);
    fields.Read("LocalInfo", LocalInfo);
    fields.Read("MaxCount", MaxCount);
}

std::vector<std::pair<std::string, ItemData>> ItemTable::GetSameType_ItemData(int type) const {
    std::vector<std::pair<std::string, ItemData>> items;
    for (const std::string& id : ListID) {
        // The pair holds a copy of the record, so changing the result leaves the table untouched;
        // a type without items gives an empty list.
        if (Type(id) == type) items.emplace_back(id, Data(id));
    }
    return items;
}

}  // namespace game
