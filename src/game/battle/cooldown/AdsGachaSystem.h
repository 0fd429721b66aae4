#pragma once

#include "game/battle/cooldown/CoolDownSystem.h"

namespace game {

using AdsGachaStateIdle = AnnouncedStateIdle;
using AdsGachaStateCD = AnnouncedStateCD;

/// The wait, in hours, for the next free reward box. Idle means that it is ready.
class AdsGachaSystem final : public CoolDownSystem {
public:
    /// Starts the wait, unless it is running.
    void GetFreeGacha();

    DateTime EndTime() const override;
    int AddTime() const override;
    void SetState(eCoolDownStateNow state) override { EnterState<AdsGachaStateIdle, AdsGachaStateCD>(state); }
    void AdsCDCallBack() override {}
};

}  // namespace game
