#pragma once

#include "game/battle/cooldown/DoubleStrikeSystem.h"

namespace game {

/// Two more hits with every attack. It works like the double strike, on times of its own.
class TripleStrikeSystem final : public DoubleStrikeSystem {
public:
    void TripleStrike() { AdsCDCallBack(); }
    int AddEffectTime() const override;
    double RemainTime() const override;

    DateTime EndTime() const override;
    int AddTime() const override;
    void AdsCDCallBack() override;
};

}  // namespace game
