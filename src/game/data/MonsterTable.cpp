/*
 * Fills a monster's record and completes the entrance's state name from the stored suffix.
 */
#include "game/data/MonsterTable.h"

namespace game {

void MonsterData::Describe(Fields& fields) {
    fields.Read("Asset", Asset);
    fields.Read("ShadowSize", ShadowSize);
    fields.Read("AnimationShow", AnimationShow);
    fields.Read("HP", HP);
    fields.Read("Profit", Profit);
    fields.Read("Exp", Exp);
    fields.Read("Stage", Stage);
    fields.Read("Damage", Damage);
    fields.Read("WeakPoint1X", WeakPoint1X);
    fields.Read("WeakPoint1Y", WeakPoint1Y);
    fields.Read("WeakPoint2X", WeakPoint2X);
    fields.Read("WeakPoint2Y", WeakPoint2Y);
    fields.Read("WeakPoint3X", WeakPoint3X);
    fields.Read("WeakPoint3Y", WeakPoint3Y);
}

std::string MonsterTable::AnimationShow(std::string_view id) const {
    // Uses `Find` so that an unknown id stays empty instead of becoming the bare prefix. A stored
    // "2" gives "Boss_Show2"; a known monster with an empty suffix gives "Boss_Show".
    const MonsterData* monster = Find(id);
    return monster ? Format("Boss_Show{0}", monster->AnimationShow) : std::string();
}

}  // namespace game
