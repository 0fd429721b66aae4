#pragma once

#include <array>
#include <cstdint>
#include <optional>

#include "engine/draw/Geometry.h"
#include "engine/draw/PictureCache.h"
#include "engine/draw/Polygon.h"

namespace engine {

/// Light that is added is premultiplied colour with an alpha of 0, so both kinds go into the same batch.
enum class Blend { Cover, Add };

/// What a graphic draws with. It takes shapes in the graphic's own space, drops or cuts what the screen and the masks
/// hide, and adds the rest to the frame's geometry.
class Painter {
public:
    Painter(PictureCache& pictures, Geometry& geometry, const Affine& worldToPixels, Vec2 screenPixels);

    /// Moves on to the next graphic.
    void Place(const Affine& toWorld, float opacity, const std::optional<Rect>& worldClip);

    PictureCache& Pictures() const { return pictures_; }
    /// How many pixels a unit of the graphic covers, along the axis that is stretched more.
    float PixelsPerUnit() const { return pixelsPerUnit_; }
    bool IsUpright() const { return toPixels_.xAxis.y == 0 && toPixels_.yAxis.x == 0; }
    /// Ask before looking a picture up, so that what is out of sight is never decoded.
    bool CanSee(const Rect& box) const { return !toPixels_.Bounds(box).Intersection(clip_).IsEmpty(); }

    /// The part `source` of the picture over `place`, which `inner` moves within the graphic first.
    void Quad(const Picture& picture, const Rect& place, const Rect& source, Color color, Blend blend,
              const Affine& inner = {});
    void Fill(const Picture& picture, Polygon polygon, Blend blend);

    /// The `source` for all of a picture.
    static constexpr Rect kWhole{{0, 0}, {1, 1}};

private:
    std::array<std::uint8_t, 4> Premultiplied(Color color, Blend blend) const;
    void AddCovers(const Picture& picture, const Rect& source, Vec2 from, Vec2 to);

    PictureCache& pictures_;
    Geometry& geometry_;
    Affine worldToPixels_;
    Rect screen_;
    Affine toPixels_;
    Rect clip_;
    float pixelsPerUnit_ = 1;
    float opacity_ = 1;
    bool isMasked_ = false;
};

}  // namespace engine
