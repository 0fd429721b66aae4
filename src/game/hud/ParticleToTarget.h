#pragma once

#include "game/foundation/Prelude.h"

namespace game {

/// Pulls the particles of an effect towards the coin counter, which they reach with two seconds left to live, or at
/// the end of a life that is no longer than that.
class ParticleToTarget final : public Component {
public:
    /// The share of its way that a particle keeps in this frame, from 1 at birth to 0 on arrival.
    static float ShareLeft(float remainingLifetime, float startLifetime);

    void Describe(Fields& fields) override;

    ParticleEffect* system = nullptr;
    /// The particles moved in the last frame.
    int count = 0;

private:
    void OnFirstFrame() override;
    void OnFrame() override;
};

}  // namespace game
