/*
 * Reads the entries of the pools and picks out the ids of one pool.
 */
#include "game/data/GachaTable.h"

namespace game {

void GachaData::Describe(Fields& fields) {
    fields.Read("Pool", Pool);
    fields.Read("ItemID", ItemID);
    fields.Read("WeaponLevel", WeaponLevel);
}

std::vector<std::string> GachaTable::PoolGachaIDList(int pool) const {
    // Filters a copy, so the table's own list stays whole; a pool without entries gives an empty
    // list.
    std::vector<std::string> ids = ListID;
    std::erase_if(ids, [&](const std::string& id) { return Pool(id) != pool; });
    return ids;
}

}  // namespace game
