#pragma once

#include <optional>
#include <span>
#include <vector>

#include "engine/draw/Graphic.h"
#include "engine/particles/ParticleRecipe.h"

namespace engine {

struct Particle {
    /// In the space of the effect's node.
    Vec2 position;
    Vec2 velocity;
    float startLifetime = 0;
    float remainingLifetime = 0;
    float size = 0;
    float rotation = 0;
    float spin = 0;
    Color color;
    const Sprite* sprite = nullptr;
};

/// Emits and moves small sprites, as its template describes (see docs/content.md). The effects on its node's
/// descendants are its children: they start and stop with it. An effect whose node becomes inactive is over.
class ParticleEffect final : public Graphic {
public:
    /// Starts from the beginning; it reports playing at once.
    void Play();
    /// Ends the emission and lets the particles live out their time.
    void Stop();
    /// True while it or a child emits or has live particles.
    bool IsPlaying() const;

    /// The live particles, which the caller may move.
    std::span<Particle> Particles() { return particles_; }

    void Draw(Painter& painter) const override;
    void Describe(Fields& fields) override;

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnLateFrame() override;

    void Restart();
    void StayBehindNode();
    void Move(float seconds);
    void Emit(float seconds);
    /// `angleShare` is its place within the recipe's range of angles, when that is not left to chance.
    void Spawn(std::optional<float> angleShare);

    ParticleRecipe recipe_;
    std::vector<Particle> particles_;
    bool isEmitting_ = false;
    /// Since the start of this round of emission; negative during the delay.
    float time_ = 0;
    bool hasBurst_ = false;
    /// The fraction of a particle that the rate has built up.
    float owed_ = 0;
    Affine lastToWorld_;
};

}  // namespace engine
