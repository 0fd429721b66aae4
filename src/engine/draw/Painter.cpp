/*
 * Turns shapes in a graphic's own space into premultiplied vertices in pixels. Place comes first
 * for each graphic, since it sets the transform, opacity and clip that the other methods read.
 * Quad then takes one of three ways: upright rectangles go to the geometry along with the clip,
 * others that a mask cuts become polygons for Fill, and the rest become two plain triangles.
 */
#include "engine/draw/Painter.h"

namespace engine {
namespace {

/// Plain colour fills several times faster without a texture, but leaving the atlas breaks the batch.
constexpr float kPixelsWorthADrawCall = 40'000;

}  // namespace

Painter::Painter(PictureCache& pictures, Geometry& geometry, const Affine& worldToPixels, Vec2 screenPixels)
    : pictures_(pictures), geometry_(geometry), worldToPixels_(worldToPixels), screen_{{}, screenPixels} {}

void Painter::Place(const Affine& toWorld, float opacity, const std::optional<Rect>& worldClip) {
    toPixels_ = worldToPixels_ * toWorld;
    pixelsPerUnit_ = std::max(toPixels_.xAxis.Length(), toPixels_.yAxis.Length());
    opacity_ = opacity;
    isMasked_ = worldClip.has_value();
    clip_ = screen_;
    if (worldClip) clip_ = worldClip->IsEmpty() ? Rect{} : screen_.Intersection(worldToPixels_.Bounds(*worldClip));
}

void Painter::Quad(const Picture& picture, const Rect& place, const Rect& source, Color color, Blend blend,
                   const Affine& inner) {
    const Affine toPixels = toPixels_ * inner;
    const Rect bounds = toPixels.Bounds(place);
    const Rect visible = bounds.Intersection(clip_);
    if (visible.IsEmpty()) return;

    const auto tint = Premultiplied(color, blend);
    // Light that is added has a last byte of 0, so it never counts as opaque and never becomes a
    // cover.
    const bool isTintOpaque = tint.back() == 255;
    Geometry::Material material{picture.texture, picture.isOpaque && isTintOpaque};
    const Geometry::Vertex low{toPixels.Point(place.min), tint, picture.TextureAt(source.min)};
    const Geometry::Vertex high{toPixels.Point(place.max), tint, picture.TextureAt(source.max)};
    // Mirrored rectangles pass this test too, so `low` may lie right of or below `high` in pixels.
    // A quarter turn does not pass.
    if (toPixels.xAxis.y == 0 && toPixels.yAxis.x == 0) {
        // White is the same everywhere, so the tint alone gives the same result. A visible area of
        // 200 by 200 pixels just reaches the limit.
        if (AreaOf(visible) >= kPixelsWorthADrawCall && &picture == &pictures_.White()) material.texture = nullptr;
        if (isTintOpaque && AreaOf(visible) >= Geometry::kPixelsWorthCutting) {
            AddCovers(picture, source, low.position, high.position);
        }
        return geometry_.AddUpright(material, low, high, clip_);
    }
    if (isMasked_ && visible != bounds) {
        Polygon polygon(place, source, color);
        // Fill applies only `toPixels_`, so `inner` has to be worked into the corners first.
        for (Polygon::Corner& corner : polygon) corner.position = inner.Point(corner.position);
        return Fill(picture, polygon, blend);
    }

    const std::span<Geometry::Vertex> vertices = geometry_.AddTriangles(material, 6, visible);
    vertices[0] = vertices[3] = low;
    vertices[1] = {toPixels.Point({place.max.x, place.min.y}), tint, {high.texture.x, low.texture.y}};
    vertices[2] = vertices[4] = high;
    vertices[5] = {toPixels.Point({place.min.x, place.max.y}), tint, {low.texture.x, high.texture.y}};
}

/// `from` and `to` are the pixels on which the corners of `source` fall.
void Painter::AddCovers(const Picture& picture, const Rect& source, Vec2 from, Vec2 to) {
    // The scale is signed, and BoxBetween puts the corners back in order. With a whole source from
    // (100, 300) to (200, 100) it is (100, -200), so the fraction (0.25, 0.5) falls on (125, 200).
    const Vec2 scale = (to - from) * Vec2{1 / source.Size().x, 1 / source.Size().y};
    const auto toPixel = [&](Vec2 fraction) { return from + (fraction - source.min) * scale; };
    for (const Rect& solid : picture.solids) {
        const Rect part = solid.Intersection(source);
        if (!part.IsEmpty()) geometry_.AddCover(BoxBetween(toPixel(part.min), toPixel(part.max)).Intersection(clip_));
    }
}

void Painter::Fill(const Picture& picture, Polygon polygon, Blend blend) {
    for (Polygon::Corner& corner : polygon) corner.position = toPixels_.Point(corner.position);
    if (isMasked_) {
        polygon.Cut({{1, 0}, clip_.min.x});
        polygon.Cut({{0, 1}, clip_.min.y});
        // Negating both normal and offset keeps the lower side: with a right edge of 50, x = 60
        // has a depth of -60 + 50 = -10 and is cut.
        polygon.Cut({{-1, 0}, -clip_.max.x});
        polygon.Cut({{0, -1}, -clip_.max.y});
    }
    if (polygon.Size() < 3) return;

    Rect bounds{polygon.begin()->position, polygon.begin()->position};
    for (const Polygon::Corner& corner : polygon) {
        bounds = {BoxBetween(bounds.min, corner.position).min, BoxBetween(bounds.max, corner.position).max};
    }
    auto vertex = geometry_.AddTriangles({picture.texture}, (polygon.Size() - 2) * 3, bounds).begin();
    // A fan from corner 0 fills the shape only because it is convex. Five corners give the
    // triangles 0-1-2, 0-2-3 and 0-3-4.
    for (int fan = 2; fan < polygon.Size(); ++fan) {
        for (const int index : {0, fan - 1, fan}) {
            const Polygon::Corner& corner = polygon.begin()[index];
            *vertex++ = {corner.position, Premultiplied(corner.color, blend), picture.TextureAt(corner.source)};
        }
    }
}

std::array<std::uint8_t, 4> Painter::Premultiplied(Color color, Blend blend) const {
    const float alpha = Clamp01(color.a * opacity_) * 255;
    // The clamps keep the byte from wrapping. At half opacity a full red becomes 127.5 + 0.5 = 128
    // for either blend, while the last byte is 128 for Cover and 0 for Add.
    const auto byte = [alpha](float share) { return static_cast<std::uint8_t>(Clamp01(share) * alpha + 0.5f); };
    return {byte(color.r), byte(color.g), byte(color.b), byte(blend == Blend::Cover ? 1 : 0)};
}

}  // namespace engine
