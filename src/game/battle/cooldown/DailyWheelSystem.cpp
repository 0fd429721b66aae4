/*
 * Keeps the wheel's wait in the player's save; a spin restarts it even while it is counting.
 */
#include "game/battle/cooldown/DailyWheelSystem.h"

#include "game/data/ValueTable.h"
#include "game/foundation/ResourceStation.h"
#include "game/foundation/Usefull.h"
#include "game/progress/PlayerDataSystem.h"

namespace game {

void DailyWheelSystem::DoWheelSpin() {
    // The new end must be saved before the state change, since the fresh count reads it.
    PlayerDataSystem::Instance().SetWheelCDEndTime(Usefull::Now().AddHours(AddTime()));
    SetState(eCoolDownStateNow::CD);
}

DateTime DailyWheelSystem::EndTime() const {
    return PlayerDataSystem::Instance().GetWheelCDEndTime();
}

int DailyWheelSystem::AddTime() const {
    return ResourceStation::LoadJson<ValueTable>().Wheel_CD_Hr();
}

}  // namespace game
