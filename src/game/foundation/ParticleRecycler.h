#pragma once

#include "game/foundation/Prelude.h"

namespace game {

/// A pooled particle effect that gives itself back once it has finished playing.
class ParticleRecycler : public Component {
public:
    ParticleEffect* Particle = nullptr;

    /// Restarts the effect with its children.
    void Play();
    /// Both move it and then play.
    void SetLocalPos(Vec2 targetPos);
    void SetWorldPos(Vec2 targetPos);

    void Describe(Fields& fields) override;

protected:
    /// Runs without an owner, so it ends even when the node is deactivated meanwhile.
    virtual Routine WaitToRecycle();
};

}  // namespace game
