/*
 * Reads the single field of a level's record, its Exp.
 */
#include "game/data/ExpTable.h"

namespace game {

void ExpData::Describe(Fields& fields) {
    fields.Read("Exp", Exp);
}

}  // namespace game
