#pragma once

#include "game/battle/drops/Drop.h"

namespace game {

/// A share of a monster's profit, paid as it reaches the money counter.
class Coin final : public Drop {
private:
    void GetDrop() override;
    void Pay();
};

}  // namespace game
