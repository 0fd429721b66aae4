/*
 * Runs the double strike as two saved instants, the end of the effect and the end of the
 * cool-down, followed by a single counting state.
 */
#include "game/battle/cooldown/DoubleStrikeSystem.h"

#include "game/battle/GameSystem.h"
#include "game/data/ValueTable.h"
#include "game/foundation/ResourceStation.h"
#include "game/foundation/Usefull.h"
#include "game/popups/AchievementSystem.h"
#include "game/progress/PlayerDataSystem.h"

namespace game {

int DoubleStrikeSystem::AddEffectTime() const {
    return ResourceStation::LoadJson<ValueTable>().Skill_DoubleStrike_Keep_Sec();
}

double DoubleStrikeSystem::RemainTime() const {
    return (PlayerDataSystem::Instance().GetDoubleStrikeEffectTime() - Usefull::Now()).TotalSeconds();
}

DateTime DoubleStrikeSystem::EndTime() const {
    PlayerDataSystem& player = PlayerDataSystem::Instance();
    // With an effect of 10 seconds and a cool-down of 20, this gives the 10-second end first. When
    // that count reaches zero it is read again, and the count goes on from 20.
    return IsDoubleStrike() ? player.GetDoubleStrikeEffectTime() : player.GetDoubleStrikeEndTime();
}

int DoubleStrikeSystem::AddTime() const {
    return AddEffectTime() + ResourceStation::LoadJson<ValueTable>().Skill_DoubleStrike_CD_Sec();
}

void DoubleStrikeSystem::AdsCDCallBack() {
    if (!IsIdle()) return;
    PlayerDataSystem& player = PlayerDataSystem::Instance();
    // Both instants are saved before the state changes, because counting starts from them.
    player.SetDoubleStrikeEffectTime(Usefull::Now().AddSeconds(AddEffectTime()));
    player.SetDoubleStrikeEndTime(Usefull::Now().AddSeconds(AddTime()));
    GameSystem::AchievementSystem().AddProgress(eAchievementType::UseSkill);
    SetState(eCoolDownStateNow::CD);
}

}  // namespace game
