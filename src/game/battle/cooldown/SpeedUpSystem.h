#pragma once

#include "game/battle/cooldown/CoolDownSystem.h"

namespace game {

using SpeedUpStateIdle = AnnouncedStateIdle;
using SpeedUpStateCD = AnnouncedStateCD;

/// Double attack speed, earned by watching an advert. The count is the boost itself: there is no cool-down, and
/// another advert makes it longer.
class SpeedUpSystem final : public CoolDownSystem {
public:
    void SpeedUp() { PlayAdsVideo(); }
    void PlayAdsVideo();

    DateTime EndTime() const override;
    int AddTime() const override;
    void SetState(eCoolDownStateNow state) override { EnterState<SpeedUpStateIdle, SpeedUpStateCD>(state); }
    void AdsCDCallBack() override;
};

}  // namespace game
