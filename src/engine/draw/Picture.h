#pragma once

#include <vector>

#include "engine/core/Math.h"

struct SDL_Texture;

namespace engine {

/// A bitmap as it lies in video memory. It is good for the frame in which it was looked up.
struct Picture {
    /// The texture coordinates of a point given in fractions of the picture, from its bottom left.
    Vec2 TextureAt(Vec2 fraction) const { return corner + fraction * span; }

    SDL_Texture* texture = nullptr;
    Vec2 corner{0, 1};
    Vec2 span{1, -1};
    bool isOpaque = false;
    /// Of a large picture with much empty space: the fractions of it that are worth drawing. Otherwise empty.
    std::vector<Rect> patches;
    /// The larger fractions of it that nothing shows through.
    std::vector<Rect> solids;
    /// Of a glyph: where it lies about the pen, in ems.
    Rect extent;
};

}  // namespace engine
