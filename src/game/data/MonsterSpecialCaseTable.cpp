/*
 * Reads one override record; `Exp` is an int here, while `MonsterData` keeps it as text.
 */
#include "game/data/MonsterSpecialCaseTable.h"

namespace game {

void MonsterSpecialCaseData::Describe(Fields& fields) {
    fields.Read("HP", HP);
    fields.Read("Profit", Profit);
    fields.Read("Exp", Exp);
    fields.Read("Stage", Stage);
    fields.Read("Damage", Damage);
}

}  // namespace game
