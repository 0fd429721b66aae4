/*
 * Plays a pooled effect and returns its node to the pool when it ends. Both position setters move
 * the node before `Play`, so that the effect starts in its new place.
 */
#include "game/foundation/ParticleRecycler.h"

#include "engine/particles/ParticleEffect.h"
#include "game/foundation/PoolSystem.h"

namespace game {

REGISTER_COMPONENT(ParticleRecycler);

void ParticleRecycler::Describe(Fields& fields) {
    fields.Link("Particle", Particle);
}

void ParticleRecycler::Play() {
    Particle->Play();
    Launch(WaitToRecycle());
}

void ParticleRecycler::SetLocalPos(Vec2 targetPos) {
    GetNode().SetLocalPosition(targetPos);
    Play();
}

void ParticleRecycler::SetWorldPos(Vec2 targetPos) {
    GetNode().SetPosition(targetPos);
    Play();
}

Routine ParticleRecycler::WaitToRecycle() {
    // Tells the routine when the component was destroyed during the wait; it then ends without
    // touching any member.
    const Ref<ParticleRecycler> self = this;
    while (self && Particle->IsPlaying()) co_await NextFrame();
    if (!self) co_return;
    GetNode().SetLocalPosition({});
    GetNode().SetLocalRotation(0);
    PoolSystem::Instance().Recover(GetNode());
}

}  // namespace game
