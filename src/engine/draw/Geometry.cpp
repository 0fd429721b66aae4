/*
 * Collects a frame's shapes and covers, then turns what stays visible into batched triangles. Each
 * cover remembers how many shapes came before it, and Finish holds every shape against the covers
 * in front of it, cutting or dropping it. Vertices and batches are filled only by Finish and keep
 * growing until Clear, so each frame runs from Clear through the additions to Finish.
 */
#include "engine/draw/Geometry.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

/// Every shape is held against every cover in front of it, so their number must not grow with the scene.
constexpr std::size_t kMostCovers = 48;
/// A pixel belongs to a shape when its middle does; a middle that is all but on the edge may go either way.
constexpr float kEdgeTolerance = 0.45f;
/// The covers' bounds are cut into this many tiles each way, a bit for each.
constexpr int kTilesAcross = 8;

}  // namespace

void Geometry::Clear() {
    shapes_.clear();
    corners_.clear();
    covers_.clear();
    vertices_.clear();
    batches_.clear();
}

// The corners are stored unclipped and only the bounds are clipped, since EmitUpright works out
// the texture coordinates of any part from the full rectangle.
void Geometry::AddUpright(Material material, const Vertex& corner, const Vertex& opposite, const Rect& clip) {
    const Rect bounds = BoxBetween(corner.position, opposite.position).Intersection(clip);
    if (bounds.IsEmpty()) return;
    const std::span<Vertex> corners = AddTriangles(material, 2, bounds);
    corners[0] = corner;
    corners[1] = opposite;
}

// The span points into `corners_`, so the next added shape may invalidate it.
std::span<Geometry::Vertex> Geometry::AddTriangles(Material material, int vertexCount, const Rect& bounds) {
    const std::size_t first = corners_.size();
    shapes_.push_back({material, bounds, static_cast<int>(first), vertexCount});
    corners_.resize(first + vertexCount);
    return std::span(corners_).subspan(first);
}

void Geometry::AddCover(const Rect& area) {
    // Cuts between whole pixels leave no seams.
    const Rect pixels{{std::ceil(area.min.x - kEdgeTolerance), std::ceil(area.min.y - kEdgeTolerance)},
                      {std::floor(area.max.x + kEdgeTolerance), std::floor(area.max.y + kEdgeTolerance)}};
    // The depth is the index of the next shape, so a cover with depth 3 hides shapes 0 to 2 and
    // not shape 3 itself.
    if (AreaOf(pixels) >= kPixelsWorthCutting) covers_.push_back({pixels, shapes_.size()});
}

void Geometry::Finish() {
    KeepLargestCovers();
    TileCovers();
    // Covers are in order of depth, so this index only moves forward, past those that lie behind
    // or belong to the current shape.
    std::size_t firstCover = 0;
    for (std::size_t index = 0; index < shapes_.size(); ++index) {
        while (firstCover < covers_.size() && covers_[firstCover].depth <= index) ++firstCover;
        EmitUncovered(shapes_[index], shapes_[index].bounds, firstCover);
    }
}

// Dropping a cover costs only extra drawing. Picking the largest scrambles the order, so they are
// sorted by depth again, which Finish relies on.
void Geometry::KeepLargestCovers() {
    if (covers_.size() <= kMostCovers) return;
    std::ranges::nth_element(covers_, covers_.begin() + kMostCovers, {},
                             [](const Cover& cover) { return -AreaOf(cover.area); });
    covers_.resize(kMostCovers);
    std::ranges::sort(covers_, {}, &Cover::depth);
}

void Geometry::TileCovers() {
    // The extra zero at the end stops the loop in EmitUncovered without a check of the index.
    tilesFrom_.assign(covers_.size() + 1, 0);
    if (covers_.empty()) return;
    tiled_ = covers_.front().area;
    for (const Cover& cover : covers_) {
        tiled_ = {BoxBetween(tiled_.min, cover.area.min).min, BoxBetween(tiled_.max, cover.area.max).max};
    }
    // Neither side is zero here, because AddCover takes no cover below a minimum area.
    tilesPerPixel_ = Vec2{kTilesAcross / tiled_.Size().x, kTilesAcross / tiled_.Size().y};
    for (Cover& cover : covers_) cover.tiles = TilesOf(cover.area);
    for (std::size_t index = covers_.size(); index-- > 0;) {
        tilesFrom_[index] = tilesFrom_[index + 1] | covers_[index].tiles;
    }
}

// Boxes that overlap within the tiled bounds share a bit, but a shared bit does not prove an
// overlap, so callers still compare the rectangles.
std::uint64_t Geometry::TilesOf(const Rect& box) const {
    const Rect within = box.Intersection(tiled_);
    if (within.IsEmpty()) return 0;
    const auto tile = [](float pixels) { return std::clamp(static_cast<int>(pixels), 0, kTilesAcross - 1); };
    const int left = tile((within.min.x - tiled_.min.x) * tilesPerPixel_.x);
    const int right = tile((within.max.x - tiled_.min.x) * tilesPerPixel_.x);
    const int bottom = tile((within.min.y - tiled_.min.y) * tilesPerPixel_.y);
    const int top = tile((within.max.y - tiled_.min.y) * tilesPerPixel_.y);
    // Sets the bits from `left` to `right` inclusive: for 2 and 4, 31 without the lowest 3 gives
    // 28.
    const std::uint64_t row = ((std::uint64_t{2} << right) - 1) & ~((std::uint64_t{1} << left) - 1);
    std::uint64_t tiles = 0;
    for (int y = bottom; y <= top; ++y) tiles |= row << (y * kTilesAcross);
    return tiles;
}

// Emits what the covers from `firstCover` on leave of `part`, calling itself for the pieces around
// a cover.
void Geometry::EmitUncovered(const Shape& shape, const Rect& part, std::size_t firstCover) {
    const bool isUpright = shape.cornerCount == 2;
    const std::uint64_t tiles = TilesOf(part);
    for (std::size_t index = firstCover; (tiles & tilesFrom_[index]) != 0; ++index) {
        if ((tiles & covers_[index].tiles) == 0) continue;
        const Rect& area = covers_[index].area;
        // Most covers lie clear of most shapes.
        if (area.min.x >= part.max.x || area.max.x <= part.min.x || area.min.y >= part.max.y ||
            area.max.y <= part.min.y) {
            continue;
        }
        const Rect hidden = part.Intersection(area);
        if (hidden == part) return;
        // Triangles are never cut, only dropped when one cover hides their whole bounds.
        if (!isUpright || AreaOf(hidden) < kPixelsWorthCutting) continue;

        // Two full-width strips and the pieces left and right between them, without overlap. A
        // part of 100 by 100 with x 20 to 60 and y 30 to 80 hidden leaves areas of 3000, 1000,
        // 2000 and 2000.
        const Rect around[] = {{part.min, {part.max.x, hidden.min.y}},
                               {{part.min.x, hidden.min.y}, {hidden.min.x, hidden.max.y}},
                               {{hidden.max.x, hidden.min.y}, {part.max.x, hidden.max.y}},
                               {{part.min.x, hidden.max.y}, part.max}};
        for (const Rect& rest : around) {
            // Earlier covers were already passed over for the whole part, so the pieces go on from
            // the next one.
            if (!rest.IsEmpty()) EmitUncovered(shape, rest, index + 1);
        }
        return;
    }
    if (isUpright) return EmitUpright(shape, part);
    Emit(shape.material, std::span(corners_).subspan(shape.firstCorner, shape.cornerCount));
}

void Geometry::EmitUpright(const Shape& shape, const Rect& part) {
    const Vertex& from = corners_[shape.firstCorner];
    const Vertex& to = corners_[shape.firstCorner + 1];
    const Vec2 pixels = to.position - from.position;
    // Signed, so the corners may come in either order and a mirrored texture stays mirrored. With
    // texture 0 to 1 over x 100 to 300, a part starting at 150 gets 0.25.
    const Vec2 texturePerPixel = (to.texture - from.texture) * Vec2{1 / pixels.x, 1 / pixels.y};
    const auto at = [&](Vec2 position) {
        return Vertex{position, from.color, from.texture + (position - from.position) * texturePerPixel};
    };
    const Vertex low = at(part.min);
    const Vertex high = at(part.max);
    Emit(shape.material, std::array{low, at({part.max.x, part.min.y}), high, low, high, at({part.min.x, part.max.y})});
}

// Joins only with the last batch, since merging with an earlier one would break the order from
// back to front.
void Geometry::Emit(Material material, std::span<const Vertex> vertices) {
    if (batches_.empty() || batches_.back().material != material) {
        batches_.push_back({material, static_cast<int>(vertices_.size()), 0});
    }
    batches_.back().vertexCount += static_cast<int>(vertices.size());
    // The renderer refuses a whole batch for a texture coordinate outside 0 to 1, and cutting shapes apart can land a
    // rounding error beyond either end.
    const auto added = vertices_.insert(vertices_.end(), vertices.begin(), vertices.end());
    for (Vertex& vertex : std::span(added, vertices_.end())) {
        vertex.texture = {Clamp01(vertex.texture.x), Clamp01(vertex.texture.y)};
    }
}

}  // namespace engine
