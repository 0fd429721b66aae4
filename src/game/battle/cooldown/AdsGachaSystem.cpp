/*
 * Keeps the hourly wait for the free box in the player's save.
 */
#include "game/battle/cooldown/AdsGachaSystem.h"

#include "game/data/ValueTable.h"
#include "game/foundation/ResourceStation.h"
#include "game/foundation/Usefull.h"
#include "game/progress/PlayerDataSystem.h"

namespace game {

void AdsGachaSystem::GetFreeGacha() {
    if (!IsIdle()) return;
    // Save the end before changing state: the counting state reads it through EndTime to learn how
    // long to count.
    PlayerDataSystem::Instance().SetFreeGachaCDEndTime(Usefull::Now().AddHours(AddTime()));
    SetState(eCoolDownStateNow::CD);
}

DateTime AdsGachaSystem::EndTime() const {
    return PlayerDataSystem::Instance().GetFreeGachaCDEndTime();
}

int AdsGachaSystem::AddTime() const {
    return ResourceStation::LoadJson<ValueTable>().FreeGacha_CD_Hr();
}

}  // namespace game
