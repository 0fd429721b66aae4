#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "engine/core/Math.h"

struct SDL_Texture;

namespace engine {

constexpr float AreaOf(const Rect& box) {
    return box.IsEmpty() ? 0 : box.Size().x * box.Size().y;
}

/// From any two opposite corners.
constexpr Rect BoxBetween(Vec2 a, Vec2 b) {
    return {{std::min(a.x, b.x), std::min(a.y, b.y)}, {std::max(a.x, b.x), std::max(a.y, b.y)}};
}

/// The triangles of a frame, in window pixels. Shapes are added from back to front; `Finish` leaves out what later ones
/// hide, since a software driver pays for every pixel, and joins the rest into runs that need one draw call each.
class Geometry {
public:
    struct Vertex {
        Vec2 position;
        std::array<std::uint8_t, 4> color{};
        Vec2 texture;
    };
    struct Material {
        /// Null for plain colour.
        SDL_Texture* texture = nullptr;
        bool isOpaque = false;

        bool operator==(const Material&) const = default;
    };
    struct Batch {
        Material material;
        int firstVertex = 0;
        int vertexCount = 0;
    };
    /// Filling so many pixels costs about as much as the triangles that cutting them out would add, so a smaller
    /// cover is not taken.
    static constexpr float kPixelsWorthCutting = 1500;

    void Clear();
    /// What shows of a rectangle along the screen's axes, given by two opposite corners, within `clip`.
    void AddUpright(Material material, const Vertex& corner, const Vertex& opposite, const Rect& clip);
    /// Room for the corners of whole triangles, to be filled in at once and to lie within `bounds`.
    std::span<Vertex> AddTriangles(Material material, int vertexCount, const Rect& bounds);
    /// Promises that the next shape lets nothing of the earlier ones show within this area.
    void AddCover(const Rect& area);
    void Finish();

    const std::vector<Vertex>& Vertices() const { return vertices_; }
    const std::vector<Batch>& Batches() const { return batches_; }

private:
    struct Shape {
        Material material;
        Rect bounds;
        /// In `corners_`; an upright rectangle has two.
        int firstCorner = 0;
        int cornerCount = 0;
    };
    struct Cover {
        Rect area;
        /// How many shapes lie behind it.
        std::size_t depth = 0;
        /// The tiles that it touches.
        std::uint64_t tiles = 0;
    };

    void KeepLargestCovers();
    /// Divides the covers' bounds into tiles, so that most shapes are found clear of every cover at once.
    void TileCovers();
    std::uint64_t TilesOf(const Rect& box) const;
    void EmitUncovered(const Shape& shape, const Rect& part, std::size_t firstCover);
    void EmitUpright(const Shape& shape, const Rect& part);
    void Emit(Material material, std::span<const Vertex> vertices);

    std::vector<Shape> shapes_;
    std::vector<Vertex> corners_;
    std::vector<Cover> covers_;
    /// For each cover, the tiles of all covers from it on.
    std::vector<std::uint64_t> tilesFrom_;
    Rect tiled_;
    Vec2 tilesPerPixel_;
    std::vector<Vertex> vertices_;
    std::vector<Batch> batches_;
};

}  // namespace engine
