#pragma once

#include "game/battle/cooldown/CoolDownSystem.h"

namespace game {

using DoubleStrikeStateIdle = AnnouncedStateIdle;
using DoubleStrikeStateCD = AnnouncedStateCD;

/// A second hit with every attack. One count covers the effect and then its cool-down.
class DoubleStrikeSystem : public CoolDownSystem {
public:
    void DoubleStrike() { AdsCDCallBack(); }
    /// This timer's own effect is running, which for the triple strike's timer is the triple strike.
    bool IsDoubleStrike() const { return RemainTime() > 0; }
    /// The effect's length, and what is left of it (negative once it is over), in seconds.
    virtual int AddEffectTime() const;
    virtual double RemainTime() const;

    DateTime EndTime() const override;
    int AddTime() const override;
    void SetState(eCoolDownStateNow state) override { EnterState<DoubleStrikeStateIdle, DoubleStrikeStateCD>(state); }
    void AdsCDCallBack() override;
};

}  // namespace game
