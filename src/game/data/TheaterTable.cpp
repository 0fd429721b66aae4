/*
 * Loads one scene of the tutorial's theater.
 */
#include "game/data/TheaterTable.h"

namespace game {

void TheaterData::Describe(Fields& fields) {
    // The key is matched as spelled, so renaming it means changing the file too.
    fields.Read("EnanleCurtain", EnanleCurtain);
    fields.Read("CurtainAlpha", CurtainAlpha);
    fields.Read("DialogID", DialogID);
    fields.Read("ShowFairy", ShowFairy);
    fields.Read("FairyPos", FairyPos);
    fields.Read("DelayTime", DelayTime);
}

}  // namespace game
