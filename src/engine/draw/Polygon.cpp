/*
 * Cuts a convex polygon by walking its edges in order, keeping the corners inside and adding one
 * where an edge crosses the line.
 */
#include "engine/draw/Polygon.h"

namespace engine {

Polygon::Polygon(std::initializer_list<Corner> corners) {
    for (const Corner& corner : corners) corners_[size_++] = corner;
}

Polygon::Polygon(const Rect& place, const Rect& source, Color color)
    : Polygon({{place.min, source.min, color},
               {{place.max.x, place.min.y}, {source.max.x, source.min.y}, color},
               {place.max, source.max, color},
               {{place.min.x, place.max.y}, {source.min.x, source.max.y}, color}}) {}

void Polygon::Cut(const HalfPlane& kept) {
    const auto isKept = [&](const Corner& corner) { return kept.Depth(corner.position) >= 0; };
    if (std::all_of(begin(), end(), isKept)) return;

    // The walk reads this copy, since `corners_` is overwritten as it goes.
    const auto whole = corners_;
    const int count = size_;
    size_ = 0;
    const auto add = [this](const Corner& corner) {
        // A cut adds at most one corner to a convex shape, so four corners and eight cuts just
        // fill the array.
        if (size_ < std::ssize(corners_)) corners_[size_++] = corner;
    };
    for (int index = 0; index < count; ++index) {
        const Corner& from = whole[index];
        const Corner& to = whole[(index + 1) % count];
        if (isKept(from)) add(from);
        if (isKept(from) == isKept(to)) continue;
        // Exactly one depth is negative, so the divisor is never 0. Depths of 3 and -1 give 0.75.
        const float t = kept.Depth(from.position) / (kept.Depth(from.position) - kept.Depth(to.position));
        add({Lerp(from.position, to.position, t), Lerp(from.source, to.source, t), Lerp(from.color, to.color, t)});
    }
}

}  // namespace engine
