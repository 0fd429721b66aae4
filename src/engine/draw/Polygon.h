#pragma once

#include <array>
#include <initializer_list>

#include "engine/core/Math.h"

namespace engine {

/// The points that lie at least `offset` along `normal`.
struct HalfPlane {
    float Depth(Vec2 point) const { return Dot(normal, point) - offset; }

    Vec2 normal;
    float offset = 0;
};

/// A small convex piece of a picture. Masks, fills and the shine all cut these, so none of them breaks a batch.
class Polygon {
public:
    struct Corner {
        Vec2 position;
        /// The point of the picture, in fractions from its bottom left.
        Vec2 source;
        Color color;
    };

    Polygon(std::initializer_list<Corner> corners);
    /// The part `source` of a picture over the rectangle `place`.
    Polygon(const Rect& place, const Rect& source, Color color);

    /// Drops what lies outside. A quadrilateral can take eight cuts.
    void Cut(const HalfPlane& kept);

    int Size() const { return size_; }
    Corner* begin() { return corners_.data(); }
    Corner* end() { return begin() + size_; }

private:
    std::array<Corner, 12> corners_;
    int size_ = 0;
};

}  // namespace engine
