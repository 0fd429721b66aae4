#pragma once

#include "game/battle/cooldown/CoolDownSystem.h"

namespace game {

using DailyWheelStateIdle = AnnouncedStateIdle;
using DailyWheelStateCD = AnnouncedStateCD;

/// The wait, in hours, for the next free spin of the lucky wheel. Idle means that it is ready.
class DailyWheelSystem final : public CoolDownSystem {
public:
    /// Starts the whole wait anew.
    void DoWheelSpin();

    DateTime EndTime() const override;
    int AddTime() const override;
    void SetState(eCoolDownStateNow state) override { EnterState<DailyWheelStateIdle, DailyWheelStateCD>(state); }
    void AdsCDCallBack() override {}
};

}  // namespace game
