/*
 * Reads one offer; `Cost` stays a text, not a number.
 */
#include "game/data/ShopTable.h"

namespace game {

void ShopData::Describe(Fields& fields) {
    fields.Read("ID", ID);
    fields.Read("Cost", Cost);
    fields.Read("Unlock", Unlock);
}

}  // namespace game
