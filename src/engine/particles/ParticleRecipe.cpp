/*
 * Reads an effect's settings by their template names, then rejects the values that
 * `ParticleEffect` could not work with.
 */
#include "engine/particles/ParticleRecipe.h"

#include "engine/scene/Fields.h"

namespace engine {

ParticleRecipe::Range ParticleRecipe::Range::FromJson(const Json& json) {
    // A single number makes both ends equal: 3 gives 3 to 3. The order of a pair is not checked,
    // so [5, 2] stays 5 to 2.
    if (json.IsNumber()) return {json.AsFloat(), json.AsFloat()};
    if (json.Items().size() != 2) throw JsonError("expected a number or [min, max]");
    return {json.Items()[0].AsFloat(), json.Items()[1].AsFloat()};
}

void ParticleRecipe::Describe(Fields& fields) {
    fields.Read("sprites", sprites);
    fields.Read("colors", colors);
    fields.Read("additive", isAdditive);

    fields.Read("burst", burst);
    fields.Read("rate", rate);
    fields.Read("duration", duration);
    fields.Read("delay", delay);
    fields.Read("loop", loops);
    fields.Read("playOnEnable", playsOnEnable);

    fields.Read("lifetime", lifetime);
    fields.Read("speed", speed);
    fields.Read("size", size);
    fields.Read("rotation", rotation);
    fields.Read("spin", spin);
    fields.Read("angle", angle);
    fields.Read("shape", shape);
    fields.Read("area", area);
    fields.Read("even", isEven);
    fields.Read("radial", isRadial);

    fields.Read("gravity", gravity);
    fields.Read("drag", drag);
    fields.Read("orbit", orbit);
    fields.Read("space", space);

    fields.Read("aspect", aspect);
    fields.Read("align", aligns);
    fields.Read("stretch", stretch);
    fields.Read("sizeOverLife", sizeOverLife);
    fields.Read("widthOverLife", widthOverLife);
    fields.Read("heightOverLife", heightOverLife);
    fields.Read("alphaOverLife", alphaOverLife);

    // `ParticleEffect::Emit` takes the duration off its clock until the clock is below it, which
    // would never end with 0.
    if (duration <= 0) fields.Fail("duration", "must be above 0");
    // A range may be written either way round, so the smaller end is tested. `Draw` divides by the
    // lifetime.
    if (std::min(lifetime.min, lifetime.max) <= 0) fields.Fail("lifetime", "must be above 0");
    // An empty list passes; its particles live but are not drawn.
    if (std::ranges::count(sprites, nullptr) > 0) fields.Fail("sprites", "cannot hold null");
}

}  // namespace engine
