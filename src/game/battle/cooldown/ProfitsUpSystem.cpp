/*
 * Runs the profit boost on two saved instants, one for the effect and one for the cool-down after
 * it; using it while either is running does nothing.
 */
#include "game/battle/cooldown/ProfitsUpSystem.h"

#include "game/battle/GameSystem.h"
#include "game/data/ValueTable.h"
#include "game/foundation/ResourceStation.h"
#include "game/foundation/Usefull.h"
#include "game/popups/AchievementSystem.h"
#include "game/progress/PlayerDataSystem.h"

namespace game {

int ProfitsUpSystem::AddEffectTime() const {
    return ResourceStation::LoadJson<ValueTable>().Skill_5XProfits_Keep_Sec();
}

double ProfitsUpSystem::RemainTime() const {
    return (PlayerDataSystem::Instance().GetProfitsUpEffectTime() - Usefull::Now()).TotalSeconds();
}

DateTime ProfitsUpSystem::EndTime() const {
    PlayerDataSystem& player = PlayerDataSystem::Instance();
    // The switch happens when RemainTime reaches zero, and the counting state then picks up the
    // later instant without passing through idle.
    return IsProfitUp() ? player.GetProfitsUpEffectTime() : player.GetProfitsUpEndTime();
}

int ProfitsUpSystem::AddTime() const {
    // Measured from the moment of use, so it includes the effect: 30 seconds kept and 60 of
    // cool-down make 90.
    return AddEffectTime() + ResourceStation::LoadJson<ValueTable>().Skill_5XProfits_CD_Sec();
}

void ProfitsUpSystem::AdsCDCallBack() {
    if (!IsIdle()) return;
    PlayerDataSystem& player = PlayerDataSystem::Instance();
    player.SetProfitsUpEffectTime(Usefull::Now().AddSeconds(AddEffectTime()));
    player.SetProfitsUpEndTime(Usefull::Now().AddSeconds(AddTime()));
    GameSystem::AchievementSystem().AddProgress(eAchievementType::UseSkill);
    SetState(eCoolDownStateNow::CD);
}

}  // namespace game
