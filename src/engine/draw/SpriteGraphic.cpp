/*
 * Paints a sprite over a box, whole or in up to nine slices, with two effects on top. Paint has
 * Slice cut each axis into stops, mirrors the horizontal ones for a flipped sprite, then runs over
 * the grid of slices for the plain picture, the flash and the shine, in that order, so that later
 * ones lie over earlier ones. Without regions the first two go out as quads; regions and the shine
 * need polygons that can be cut.
 */
#include "engine/draw/SpriteGraphic.h"

#include "engine/draw/Painter.h"
#include "engine/scene/Fields.h"

namespace engine {
namespace {

constexpr Vec2 kShineDirection{0.8f, -0.6f};
/// As a share of the way across the sprite.
constexpr float kShineHalfWidth = 0.16f;
constexpr float kShineStrength = 0.8f;

/// The stops along one axis that cut a sprite into slices: where each lies, and its fraction of the picture.
struct Slicing {
    std::array<float, 4> places{};
    std::array<float, 4> sources{0, 1};
    int slices = 1;
    /// The node's units for each pixel of the sprite.
    float unit = 0;
};

/// How far the borders have to shrink to fit the box.
float BorderFit(const Sprite::Shape& shape, Vec2 size, float borderUnit) {
    // One factor serves both axes, so that corners keep their shape: borders 40 wide in a box 20
    // wide give 0.5.
    const Vec2 borders = (shape.borderLeftBottom + shape.borderRightTop) * borderUnit;
    return std::min(borders.x > size.x ? size.x / borders.x : 1, borders.y > size.y ? size.y / borders.y : 1);
}

Slicing Slice(const Sprite::Shape& shape, const Rect& box, float borderUnit, float Vec2::*axis) {
    const float from = box.min.*axis;
    const float to = box.max.*axis;
    const float size = shape.size.*axis;
    const float low = shape.borderLeftBottom.*axis;
    const float high = shape.borderRightTop.*axis;
    // Borders keep their size and the middle stretches: 100 pixels with borders of 20 and 30, over
    // a box from 0 to 200 at unit 1, give places 0, 20, 170, 200 and sources 0, 0.2, 0.7, 1.
    if (low + high > 0) {
        return {.places = {from, from + low * borderUnit, to - high * borderUnit, to},
                .sources = {0, low / size, 1 - high / size, 1},
                .slices = 3,
                .unit = borderUnit};
    }
    const float unit = (to - from) / size;
    // Unsliced, the picture covers just the content: pixels 10 to 90 of 100, over a box from 0 to
    // 200, land at 20 to 180.
    return {.places = {from + shape.content.min.*axis * unit, from + shape.content.max.*axis * unit}, .unit = unit};
}

/// Calls `take(place, source)` for each rectangle of a sprite.
template <class Take>
void ForEachSlice(const Slicing& across, const Slicing& up, Take take) {
    for (int row = 0; row < up.slices; ++row) {
        for (int column = 0; column < across.slices; ++column) {
            take(Rect{{across.places[column], up.places[row]}, {across.places[column + 1], up.places[row + 1]}},
                 Rect{{across.sources[column], up.sources[row]}, {across.sources[column + 1], up.sources[row + 1]}});
        }
    }
}

/// Adds the part of a bright band, which fades to both sides, that falls on `piece`.
void PaintShine(Painter& painter, const Picture& silhouette, const Polygon& piece, const Rect& box, float location) {
    const float way = std::abs(kShineDirection.x) * box.Size().x + std::abs(kShineDirection.y) * box.Size().y;
    const float halfWidth = way * kShineHalfWidth;
    // The middle travels the box's extent along the direction, plus half a band at either end. A
    // box of 100 by 100 has a way of 140 and a half width of 22.4, so at location 0 the band ends
    // exactly at the first corner.
    const float middle = Dot(kShineDirection, box.Center()) + (location - 0.5f) * (way + 2 * halfWidth);
    // The band is cut in two at its brightest line, because alpha is set at the corners: full on
    // the middle line, 0 at the outer edge.
    for (const float side : {-1.f, 1.f}) {
        const HalfPlane edge{kShineDirection * -side, -side * middle - halfWidth};
        Polygon half = piece;
        half.Cut({kShineDirection * side, side * middle});
        half.Cut(edge);
        for (Polygon::Corner& corner : half) corner.color.a *= edge.Depth(corner.position) / halfWidth;
        painter.Fill(silhouette, half, Blend::Add);
    }
}

}  // namespace

void SpriteGraphic::Describe(Fields& fields) {
    Graphic::Describe(fields);
    fields.Read("sprite", sprite_);
    // Read sets the sprite without going through SetSprite, so the density of the former one has
    // to be forgotten here.
    fileDensity_ = 0;
    fields.Read("additive", isAdditive_);
    fields.Read("flipX", isFlipped_);
}

void SpriteGraphic::Paint(Painter& painter, const Rect& box, float borderUnit, std::span<const Region> regions) const {
    if (box.IsEmpty() || !painter.CanSee(box)) return;
    static constexpr Sprite::Shape kPlainShape{.size = {1, 1}, .content = Painter::kWhole};
    const Sprite::Shape& shape = sprite_ ? sprite_->GetShape() : kPlainShape;
    borderUnit *= BorderFit(shape, box.Size(), borderUnit);
    Slicing across = Slice(shape, box, borderUnit, &Vec2::x);
    const Slicing up = Slice(shape, box, borderUnit, &Vec2::y);
    if (isFlipped_) {
        // The places swap sides while the sources stay: in a box from 10 to 30, a stop at 12 moves
        // to 28. The slices then have a negative width.
        for (float& place : across.places) place = box.min.x + box.max.x - place;
    }

    const auto pictureOf = [&](PictureCache::Look look) -> const Picture& {
        if (!sprite_) return painter.Pictures().White();
        if (fileDensity_ == 0) fileDensity_ = painter.Pictures().FileDensity(*sprite_);
        // Screen pixels for each sprite pixel, by the axis that is stretched more, so that neither
        // lacks detail.
        const float density = std::max(across.unit, up.unit) * painter.PixelsPerUnit();
        return painter.Pictures().OfSprite(*sprite_, fileDensity_, density, look);
    };
    const auto forEachPiece = [&](Color color, auto take) {
        ForEachSlice(across, up, [&](const Rect& place, const Rect& source) {
            if (regions.empty()) take(Polygon(place, source, color));
            // Each region cuts a fresh copy of the slice, so where regions overlap the colour is
            // laid on twice.
            for (const Region& region : regions) {
                Polygon piece(place, source, color);
                for (const HalfPlane& kept : region) piece.Cut(kept);
                take(piece);
            }
        });
    };
    const auto paintLayer = [&](const Picture& picture, Color color, Blend blend) {
        if (!regions.empty()) return forEachPiece(color, [&](Polygon piece) { painter.Fill(picture, piece, blend); });
        // Patches of unequal length could show cracks when turned.
        const bool usesPatches = !picture.patches.empty() && across.slices * up.slices == 1 && painter.IsUpright();
        ForEachSlice(across, up, [&](const Rect& place, const Rect& source) {
            if (!usesPatches) return painter.Quad(picture, place, source, color, blend);
            for (const Rect& patch : picture.patches) {
                const Rect part{place.min + patch.min * place.Size(), place.min + patch.max * place.Size()};
                painter.Quad(picture, part, patch, color, blend);
            }
        });
    };

    paintLayer(pictureOf(PictureCache::Look::Plain), GetColor(), isAdditive_ ? Blend::Add : Blend::Cover);
    if (flash_ > 0) {
        paintLayer(pictureOf(PictureCache::Look::Silhouette), Color().WithAlpha(flash_ * Alpha()), Blend::Cover);
    }
    if (shine_ > 0 && shine_ < 1) {
        const Picture& silhouette = pictureOf(PictureCache::Look::Silhouette);
        forEachPiece(Color().WithAlpha(kShineStrength * Alpha()),
                     [&](const Polygon& piece) { PaintShine(painter, silhouette, piece, box, shine_); });
    }
}

}  // namespace engine
