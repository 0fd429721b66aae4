/*
 * Turns its node 8 degrees each frame while the particles play, then leaves the recycling to the
 * base class.
 */
#include "game/hud/ExpDonut.h"

#include "engine/particles/ParticleEffect.h"

namespace game {

REGISTER_COMPONENT(ExpDonut);

Routine ExpDonut::WaitToRecycle() {
    constexpr float kDegreesPerFrame = 8;
    // Tested after every wait, as the component may be gone by then.
    const Ref<ExpDonut> self = this;
    while (self && Particle->IsPlaying()) {
        GetNode().SetLocalRotation(GetNode().LocalRotation() + kDegreesPerFrame);
        co_await NextFrame();
    }
    if (self) co_await ParticleRecycler::WaitToRecycle();
}

}  // namespace game
