#include "game/battle/cooldown/ThunderDotSystem.h"

#include "game/battle/GameSystem.h"
#include "game/battle/stage/StageManager.h"
#include "game/data/ValueTable.h"
#include "game/foundation/ResourceStation.h"
#include "game/foundation/Usefull.h"
#include "game/popups/AchievementSystem.h"
#include "game/progress/PlayerDataSystem.h"

namespace game {

DateTime ThunderDotSystem::EndTime() const {
    return PlayerDataSystem::Instance().GetDotCDEndTime();
}

int ThunderDotSystem::AddTime() const {
    return ResourceStation::LoadJson<ValueTable>().Skill_FireBall_CD_Sec();
}

void ThunderDotSystem::AdsCDCallBack() {
    if (!IsIdle()) return;
    GameSystem& hub = GameSystem::Instance();
    if (hub.StageManager().CanAttack()) {
        PlayerDataSystem::Instance().SetDotCDEndTime(Usefull::Now().AddSeconds(AddTime()));
        hub.StageManager().DotAttack(hub.EquipDPS().Floor());
        GameSystem::AchievementSystem().AddProgress(eAchievementType::UseSkill);
    }
    // Without a hit the count ends at once, which is how the button learns that it is still usable.
    SetState(eCoolDownStateNow::CD);
}

}  // namespace game
