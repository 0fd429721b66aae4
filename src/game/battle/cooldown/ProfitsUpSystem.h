#pragma once

#include "game/battle/cooldown/CoolDownSystem.h"

namespace game {

using ProfitsUpStateIdle = AnnouncedStateIdle;
using ProfitsUpStateCD = AnnouncedStateCD;

/// Five times the coins for every kill. One count covers the effect and then its cool-down.
class ProfitsUpSystem final : public CoolDownSystem {
public:
    void ProfitsUp() { AdsCDCallBack(); }
    bool IsProfitUp() const { return RemainTime() > 0; }
    /// The effect's length, and what is left of it (negative once it is over), in seconds.
    int AddEffectTime() const;
    double RemainTime() const;

    DateTime EndTime() const override;
    int AddTime() const override;
    void SetState(eCoolDownStateNow state) override { EnterState<ProfitsUpStateIdle, ProfitsUpStateCD>(state); }
    void AdsCDCallBack() override;
};

}  // namespace game
