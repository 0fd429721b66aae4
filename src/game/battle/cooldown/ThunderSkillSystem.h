#pragma once

#include "game/battle/cooldown/CoolDownSystem.h"

namespace game {

using ThunderSkillStateIdle = AnnouncedStateIdle;
using ThunderSkillStateCD = AnnouncedStateCD;

/// One lightning strike worth five seconds of the platforms' damage. With no target to hit, nothing is used up.
class ThunderSkillSystem final : public CoolDownSystem {
public:
    void ThunderAttack() { AdsCDCallBack(); }
    void PlayAdsVideo() { UseAfterAdvert(); }

    DateTime EndTime() const override;
    int AddTime() const override;
    void SetState(eCoolDownStateNow state) override { EnterState<ThunderSkillStateIdle, ThunderSkillStateCD>(state); }
    void AdsCDCallBack() override;
};

}  // namespace game
