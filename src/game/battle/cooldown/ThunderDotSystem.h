#pragma once

#include "game/battle/cooldown/CoolDownSystem.h"

namespace game {

using ThunderDotStateIdle = AnnouncedStateIdle;
using ThunderDotStateCD = AnnouncedStateCD;

/// Lightning that goes on hitting the target. With no target to hit, nothing is used up.
class ThunderDotSystem final : public CoolDownSystem {
public:
    void DotAttack() { AdsCDCallBack(); }

    DateTime EndTime() const override;
    int AddTime() const override;
    void SetState(eCoolDownStateNow state) override { EnterState<ThunderDotStateIdle, ThunderDotStateCD>(state); }
    void AdsCDCallBack() override;
};

}  // namespace game
