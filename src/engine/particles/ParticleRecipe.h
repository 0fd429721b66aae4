/*
 * Holds plain settings with defaults, which a Fields can fill as a nested object because the
 * struct has Describe.
 */
#pragma once

#include <vector>

#include "engine/assets/Sprite.h"
#include "engine/tween/Curve.h"

namespace engine {

class Fields;

/// All that a template says about one emitter; docs/content.md explains each field.
struct ParticleRecipe {
    enum class Shape { Point, Circle, Ring, Box };
    enum class Space { Local, World };

    struct Range {
        // The presence of this function is what makes Fields::Read accept a Range member directly.
        static Range FromJson(const Json& json);
        // Turns a share from 0 to 1 into a value between the two ends: for the range 0 to 360, a
        // share of 0.25 gives 90.
        float At(float share) const { return Lerp(min, max, share); }

        float min = 0;
        float max = 0;
    };

    void Describe(Fields& fields);

    // Plain pointers: the recipe does not own the sprites.
    std::vector<const Sprite*> sprites;
    std::vector<Color> colors;
    bool isAdditive = false;

    int burst = 0;
    float rate = 0;
    float duration = 1;
    float delay = 0;
    bool loops = false;
    bool playsOnEnable = false;

    Range lifetime{1, 1};
    Range speed;
    Range size{1, 1};
    Range rotation;
    Range spin;
    Range angle{0, 360};
    Shape shape = Shape::Point;
    Vec2 area;
    bool isEven = false;
    bool isRadial = false;

    Vec2 gravity;
    float drag = 0;
    float orbit = 0;
    Space space = Space::Local;

    float aspect = 1;
    bool aligns = false;
    float stretch = 0;
    Curve sizeOverLife;
    Curve widthOverLife;
    Curve heightOverLife;
    Curve alphaOverLife;
};

}  // namespace engine
