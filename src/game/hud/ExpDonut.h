#pragma once

#include "game/foundation/ParticleRecycler.h"

namespace game {

/// A pooled particle effect that spins for as long as it plays.
class ExpDonut final : public ParticleRecycler {
private:
    Routine WaitToRecycle() override;
};

}  // namespace game
