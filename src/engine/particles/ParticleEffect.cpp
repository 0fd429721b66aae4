/*
 * Keeps its particles in the space of the effect's node, moves them each late frame and draws them
 * as sprites. A frame first shifts world-space particles against the node's own movement, then
 * moves the living and erases the dead, and only then emits, so a new particle stays at its
 * starting place until the next frame. `Play`, `Stop` and `IsPlaying` reach over the effects below
 * the node, while each effect keeps its own clock, burst flag and owed fraction. Drawing works out
 * size and alpha from a particle's age and stores nothing.
 */
#include "engine/particles/ParticleEffect.h"

#include "engine/core/Random.h"
#include "engine/draw/Painter.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/World.h"

namespace engine {
namespace {

// Counted for each effect by itself. At the limit `Spawn` drops the particle, and it is not made
// up for later.
constexpr std::size_t kMostParticles = 1000;

/// Particles draw from a stream of their own, so that a change to an effect cannot change the course of a game.
struct ParticleChance {
    RandomStream stream;
};

template <class T>
T PickOne(const std::vector<T>& choices, RandomStream& random) {
    // An empty list takes no number from the stream and gives a default value: for sprites a null,
    // which `Draw` skips.
    return choices.empty() ? T{} : choices[random.Range(0, static_cast<int>(choices.size()))];
}

Vec2 StartingPlace(const ParticleRecipe& recipe, float flightAngle, RandomStream& random) {
    using enum ParticleRecipe::Shape;
    if (recipe.shape == Point) return {};
    if (recipe.shape == Box) return Vec2{random.Value() - 0.5f, random.Value() - 0.5f} * recipe.area;
    const float angle = recipe.isRadial ? flightAngle : random.Value() * 360;
    // The root spreads places evenly over the surface: a quarter of them fall within half the
    // radius, as a draw of 0.25 gives a reach of 0.5.
    const float reach = recipe.shape == Ring ? 1 : std::sqrt(random.Value());
    // `area` is the full width and height, hence the half: a ring with an area of 4 x 2 reaches 2
    // sideways and 1 upwards.
    return Vec2::FromAngle(angle) * recipe.area * (reach / 2);
}

// The x axis points along `direction` and the y axis a quarter turn further: (0, 1) gives the axes
// (0, 1) and (-1, 0).
Affine Turned(Vec2 direction, Vec2 scale = {1, 1}, Vec2 origin = {}) {
    return {direction * scale.x, Vec2{-direction.y, direction.x} * scale.y, origin};
}

}  // namespace

REGISTER_COMPONENT(ParticleEffect);

void ParticleEffect::Play() {
    for (ParticleEffect* effect : GetNode().GetAllBelow<ParticleEffect>()) effect->Restart();
}

void ParticleEffect::Stop() {
    for (ParticleEffect* effect : GetNode().GetAllBelow<ParticleEffect>()) effect->isEmitting_ = false;
}

bool ParticleEffect::IsPlaying() const {
    const auto isAlive = [](const ParticleEffect* effect) {
        return effect->IsRunning() && (effect->isEmitting_ || !effect->particles_.empty());
    };
    return isAlive(this) || std::ranges::any_of(GetNode().GetAllBelow<ParticleEffect>(), isAlive);
}

void ParticleEffect::Draw(Painter& painter) const {
    const Blend blend = recipe_.isAdditive ? Blend::Add : Blend::Cover;
    // Most effects draw one sprite throughout, so its file's density is looked up once.
    const Sprite* densityOf = nullptr;
    float fileDensity = 0;
    for (const Particle& particle : particles_) {
        if (!particle.sprite) continue;
        const Sprite::Shape& shape = particle.sprite->GetShape();
        // From 0 at birth to 1 at death: with 0.5 s left of 2 s it is 0.75.
        const float age = 1 - particle.remainingLifetime / particle.startLifetime;
        const float size = particle.size * recipe_.sizeOverLife.Evaluate(age);
        const Vec2 extent{size * recipe_.widthOverLife.Evaluate(age) + recipe_.stretch * particle.velocity.Length(),
                          size * recipe_.heightOverLife.Evaluate(age) * recipe_.aspect};
        const float angle = particle.rotation + (recipe_.aligns ? particle.velocity.Angle() : 0);
        // Both extents are divided by the sprite's width, which keeps its proportions: with plain
        // curves, a 2 x 1 sprite at size 4 is scaled by 2 and covers 4 x 2.
        const Affine space = Turned(Vec2::FromAngle(angle), extent / shape.size.x, particle.position);
        const Vec2 pivot = shape.pivot * shape.size;
        const Rect place{shape.content.min - pivot, shape.content.max - pivot};
        if (!painter.CanSee(space.Bounds(place))) continue;

        // A particle that shrinks keeps the picture that it started with.
        const float density = std::max(size, particle.size) / shape.size.x * painter.PixelsPerUnit();
        if (std::exchange(densityOf, particle.sprite) != particle.sprite) {
            fileDensity = painter.Pictures().FileDensity(*particle.sprite);
        }
        painter.Quad(painter.Pictures().OfSprite(*particle.sprite, fileDensity, density, PictureCache::Look::Plain),
                     place, Painter::kWhole,
                     GetColor() * particle.color * Color().WithAlpha(recipe_.alphaOverLife.Evaluate(age)), blend,
                     space);
    }
}

void ParticleEffect::Describe(Fields& fields) {
    Graphic::Describe(fields);
    recipe_.Describe(fields);
}

void ParticleEffect::OnEnable() {
    if (recipe_.playsOnEnable) Play();
}

void ParticleEffect::OnDisable() {
    isEmitting_ = false;
    particles_.clear();
}

void ParticleEffect::OnLateFrame() {
    if (!isEmitting_ && particles_.empty()) return;
    // Also runs while there are no particles, so that `lastToWorld_` is up to date before the
    // first one is emitted.
    if (recipe_.space == ParticleRecipe::Space::World) StayBehindNode();
    Move(DeltaTime());
    if (isEmitting_) Emit(DeltaTime());
}

void ParticleEffect::Restart() {
    // Particles still alive from an earlier round stay; only the emission starts over.
    isEmitting_ = true;
    time_ = -recipe_.delay;
    hasBurst_ = false;
    owed_ = 0;
}

void ParticleEffect::StayBehindNode() {
    const Affine toWorld = GetNode().ToWorld();
    // A node scaled to nothing has no inverse. `lastToWorld_` then keeps the last usable
    // transform, and a later frame makes up the whole way.
    if (toWorld.Determinant() == 0) return;
    // Out to the world by the old transform and back by the new one: a node that moved by (3, 0)
    // shifts its particles by (-3, 0).
    const Affine back = toWorld.Inverse() * std::exchange(lastToWorld_, toWorld);
    for (Particle& particle : particles_) {
        particle.position = back.Point(particle.position);
        particle.velocity = back.Direction(particle.velocity);
    }
}

void ParticleEffect::Move(float seconds) {
    // With a drag of 2 over 0.5 s a particle keeps 0.37 of its speed and travels for 0.32 s
    // instead of 0.5.
    const float speedKept = std::exp(-recipe_.drag * seconds);
    // The exact way under drag, so that a long frame does not throw particles further.
    const float travel = recipe_.drag != 0 ? (1 - speedKept) / recipe_.drag : seconds;
    const Affine orbit = Turned(Vec2::FromAngle(recipe_.orbit * seconds));
    for (Particle& particle : particles_) {
        particle.remainingLifetime -= seconds;
        particle.velocity += recipe_.gravity * seconds;
        // Turns about the node's origin. The velocity is turned by the same angle, so the flight
        // bends along with the place.
        particle.position = orbit.Direction(particle.position + particle.velocity * travel);
        particle.velocity = orbit.Direction(particle.velocity * speedKept);
        particle.rotation += particle.spin * seconds;
    }
    std::erase_if(particles_, [](const Particle& particle) { return particle.remainingLifetime <= 0; });
}

void ParticleEffect::Emit(float seconds) {
    const float before = std::exchange(time_, time_ + seconds);
    const float end = recipe_.loops ? time_ : std::min(time_, recipe_.duration);
    // Only time after the delay and, without a loop, before the end counts: from -0.1 to 0.3 at a
    // rate of 10 adds about 3.
    owed_ += recipe_.rate * std::max(end - std::max(before, 0.f), 0.f);
    for (; owed_ >= 1; --owed_) Spawn(std::nullopt);

    // Each pass is one round, so a long frame misses no burst: with a duration of 1 and none fired
    // yet, a time of 2.5 fires at 2.5, 1.5 and 0.5. It ends only because the duration is above 0,
    // which the recipe checks.
    for (;; time_ -= recipe_.duration, hasBurst_ = false) {
        if (time_ >= 0 && !std::exchange(hasBurst_, true)) {
            for (int index = 0; index < recipe_.burst; ++index) {
                // Even shares are the middles of equal slices: a burst of 4 gives 0.125, 0.375,
                // 0.625 and 0.875, so over a full circle the first and last do not coincide.
                Spawn(recipe_.isEven ? std::optional((index + 0.5f) / recipe_.burst) : std::nullopt);
            }
        }
        if (!recipe_.loops || time_ < recipe_.duration) break;
    }
    // Without a loop, emission lasts while a burst still waits for the delay to pass or the rate
    // has time left.
    isEmitting_ = recipe_.loops || (recipe_.burst > 0 && !hasBurst_) || (recipe_.rate > 0 && time_ < recipe_.duration);
}

void ParticleEffect::Spawn(std::optional<float> angleShare) {
    if (particles_.size() >= kMostParticles) return;
    RandomStream& random = World::Current().Global<ParticleChance>().stream;
    // `value_or` draws its number even when a share is given, so both cases use up the stream
    // alike.
    const float angle = recipe_.angle.At(angleShare.value_or(random.Value()));
    const float lifetime = recipe_.lifetime.At(random.Value());
    particles_.push_back({.position = StartingPlace(recipe_, angle, random),
                          .velocity = Vec2::FromAngle(angle) * recipe_.speed.At(random.Value()),
                          .startLifetime = lifetime,
                          .remainingLifetime = lifetime,
                          .size = recipe_.size.At(random.Value()),
                          .rotation = recipe_.rotation.At(random.Value()),
                          .spin = recipe_.spin.At(random.Value()),
                          .color = PickOne(recipe_.colors, random),
                          .sprite = PickOne(recipe_.sprites, random)});
}

}  // namespace engine
