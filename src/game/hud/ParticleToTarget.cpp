/*
 * Each frame this moves an effect's live particles closer to the money icon, by a share computed
 * from their age. The effect is the linked one or, failing that, the one on the component's own
 * node; with neither, the component disables itself, so the frame code uses `system` unchecked.
 */
#include "game/hud/ParticleToTarget.h"

#include "engine/particles/ParticleEffect.h"
#include "game/battle/GameSystem.h"
#include "game/hud/CanvasMain.h"

namespace game {

namespace {

constexpr float kSecondsAtTarget = 2;
constexpr std::size_t kMaxPulledParticles = 1000;

}  // namespace

REGISTER_COMPONENT(ParticleToTarget);

// With a life of 5 seconds and 3.5 left, (3.5 - 2) / (5 - 2) keeps 0.5. A zero lifetime returns 0
// before any division.
float ParticleToTarget::ShareLeft(float remainingLifetime, float startLifetime) {
    const float rest = startLifetime > kSecondsAtTarget ? kSecondsAtTarget : 0;
    return startLifetime > rest ? Clamp01((remainingLifetime - rest) / (startLifetime - rest)) : 0;
}

void ParticleToTarget::Describe(Fields& fields) {
    fields.OptionalLink("system", system);
}

void ParticleToTarget::OnFirstFrame() {
    if (!system) system = GetNode().Get<ParticleEffect>();
    if (!system) SetEnabled(false);
}

void ParticleToTarget::OnFrame() {
    const std::span<Particle> all = system->Particles();
    // Particles past the cap are left where the effect puts them.
    const std::span<Particle> particles = all.first(std::min(all.size(), kMaxPulledParticles));
    count = static_cast<int>(particles.size());
    if (particles.empty()) return;

    Log::Info("生成残り時間");
    Log::Info("{0}", particles.front().remainingLifetime);
    Log::Info("{0}", particles.front().startLifetime);

    // The counter's position counts as a point of the effect's own space, so the effect belongs at the world's origin.
    const Vec2 target = GameSystem::Instance().CanvasMain().MoneyIconPosition();
    // The share scales the particle's current distance, not the one at birth, so the pull
    // compounds from frame to frame.
    for (Particle& particle : particles) {
        particle.position =
            Lerp(target, particle.position, ShareLeft(particle.remainingLifetime, particle.startLifetime));
    }
}

}  // namespace game
