#pragma once

#include "game/foundation/ParticleRecycler.h"
#include "game/foundation/eEffect.h"

namespace game {

/// The particles of one hit. Each kind has its own way of landing on the target, and its own sound.
class FightEffect final : public ParticleRecycler {
public:
    /// Places it on the current target, moved by `targetPos`, and plays it.
    void SetEffect(eEffect effect, Vec2 targetPos);
    void SoundPlay(eEffect effect);
};

}  // namespace game
