/*
 * Binds a sprite record's four language columns to its members.
 */
#include "game/data/LocalSpriteTable.h"

namespace game {

void LocalSpriteData::Describe(Fields& fields) {
    fields.Read("EN", EN);
    fields.Read("JA", JA);
    fields.Read("ZH_TW", ZH_TW);
    fields.Read("ZH_CH", ZH_CH);
}

}  // namespace game
