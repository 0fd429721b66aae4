/*
 * Gives the inherited double-strike timer its own lengths and saved instants; the state handling
 * comes from the base class unchanged.
 */
#include "game/battle/cooldown/TripleStrikeSystem.h"

#include "game/battle/GameSystem.h"
#include "game/data/ValueTable.h"
#include "game/foundation/ResourceStation.h"
#include "game/foundation/Usefull.h"
#include "game/popups/AchievementSystem.h"
#include "game/progress/PlayerDataSystem.h"

namespace game {

int TripleStrikeSystem::AddEffectTime() const {
    return ResourceStation::LoadJson<ValueTable>().Skill_TripleStrike_Keep_Sec();
}

double TripleStrikeSystem::RemainTime() const {
    return (PlayerDataSystem::Instance().GetTripleStrikeEffectTime() - Usefull::Now()).TotalSeconds();
}

DateTime TripleStrikeSystem::EndTime() const {
    PlayerDataSystem& player = PlayerDataSystem::Instance();
    // IsDoubleStrike is inherited but calls the virtual RemainTime, which is overridden here, so
    // it tests the triple strike's effect. Once that is over, the count moves on to the end of the
    // cool-down.
    return IsDoubleStrike() ? player.GetTripleStrikeEffectTime() : player.GetTripleStrikeEndTime();
}

int TripleStrikeSystem::AddTime() const {
    return AddEffectTime() + ResourceStation::LoadJson<ValueTable>().Skill_TripleStrike_CD_Sec();
}

void TripleStrikeSystem::AdsCDCallBack() {
    if (!IsIdle()) return;
    PlayerDataSystem& player = PlayerDataSystem::Instance();
    // The base version would write the double strike's instants, so this override saves its own
    // pair, before the count starts.
    player.SetTripleStrikeEffectTime(Usefull::Now().AddSeconds(AddEffectTime()));
    player.SetTripleStrikeEndTime(Usefull::Now().AddSeconds(AddTime()));
    GameSystem::AchievementSystem().AddProgress(eAchievementType::UseSkill);
    SetState(eCoolDownStateNow::CD);
}

}  // namespace game
