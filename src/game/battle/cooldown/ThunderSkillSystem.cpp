/*
 * Turns a use of the skill into one lightning hit and a saved cool-down. When the stage cannot be
 * attacked, neither the save nor the achievement is touched, but the state still changes so that
 * observers hear it.
 */
#include "game/battle/cooldown/ThunderSkillSystem.h"

#include "game/battle/GameSystem.h"
#include "game/battle/stage/StageManager.h"
#include "game/data/ValueTable.h"
#include "game/foundation/ResourceStation.h"
#include "game/foundation/Usefull.h"
#include "game/popups/AchievementSystem.h"
#include "game/progress/PlayerDataSystem.h"

namespace game {
namespace {

constexpr int kThunderDamageSeconds = 5;

}  // namespace

DateTime ThunderSkillSystem::EndTime() const {
    return PlayerDataSystem::Instance().GetThunderCDEndTime();
}

int ThunderSkillSystem::AddTime() const {
    return ResourceStation::LoadJson<ValueTable>().Skill_Thunder_CD_Sec();
}

void ThunderSkillSystem::AdsCDCallBack() {
    if (!IsIdle()) return;
    GameSystem& hub = GameSystem::Instance();
    if (hub.StageManager().CanAttack()) {
        // Saved before the state change below, which counts towards this instant.
        PlayerDataSystem::Instance().SetThunderCDEndTime(Usefull::Now().AddSeconds(AddTime()));
        // Rounding comes after the multiplication, so fractions count: 10.5 a second gives 52,
        // where rounding first would give 50.
        hub.StageManager().WeaponAttack({.damage = (hub.EquipDPS() * kThunderDamageSeconds).Floor(),
                                         .effect = eEffect::ParticleLightning_blue,
                                         .isAuto = true,
                                         .kind = eDamage::Lightning});
        GameSystem::AchievementSystem().AddProgress(eAchievementType::UseSkill);
    }
    // Without a hit the count ends at once, which is how the button learns that it is still usable.
    SetState(eCoolDownStateNow::CD);
}

}  // namespace game
