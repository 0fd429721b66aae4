/*
 * Scans a bitmap's alpha in square cells and turns runs or blocks of like cells into rectangles.
 * IsCellAll is the test behind all three searches. Rows count downwards from the top in the bitmap
 * but fractions count upwards, so each result is flipped on its way out.
 */
#include "engine/draw/Regions.h"

#include "engine/draw/Geometry.h"

namespace engine {
namespace {

constexpr int kPatchSide = 32;
/// Solids are looked for on a grid with so many cells along the longer side.
constexpr int kSolidGrid = 64;
constexpr std::size_t kMostSolids = 6;
constexpr float kLeastSolidShare = 0.015f;

// The cell is tested with a border of one pixel, cut off at the bitmap's edges, so filtering at
// its rim cannot pull in a different alpha.
bool IsCellAll(std::uint8_t alpha, const Bitmap& bitmap, int left, int top, int side) {
    for (int y = std::max(top - 1, 0); y < std::min(top + side + 1, bitmap.height); ++y) {
        for (int x = std::max(left - 1, 0); x < std::min(left + side + 1, bitmap.width); ++x) {
            if (bitmap.At(x, y)[Bitmap::kAlpha] != alpha) return false;
        }
    }
    return true;
}

struct CellBlock {
    int left = 0;
    int top = 0;
    int columns = 0;
    int rows = 0;
};

// Each set cell is tried as the bottom right corner of a block that widens leftwards and is as
// high as its lowest column. Heights of 2 and 3 give 1 by 3 first, then 2 by 2, which wins with 4
// cells. Without a set cell the block stays empty.
CellBlock LargestBlock(const std::vector<std::vector<bool>>& cells) {
    CellBlock largest;
    // How many cells in a row are set, from each one upwards.
    std::vector<int> heights(cells.front().size());
    for (int row = 0; row < std::ssize(cells); ++row) {
        for (int right = 0; right < std::ssize(heights); ++right) {
            heights[right] = cells[row][right] ? heights[right] + 1 : 0;
            for (int left = right, rows = heights[right]; left >= 0 && heights[left] > 0; --left) {
                rows = std::min(rows, heights[left]);
                const int columns = right - left + 1;
                if (columns * rows > largest.columns * largest.rows) largest = {left, row - rows + 1, columns, rows};
            }
        }
    }
    return largest;
}

}  // namespace

bool IsAllOpaque(const Bitmap& bitmap) {
    return IsCellAll(255, bitmap, 0, 0, std::max(bitmap.width, bitmap.height));
}

std::vector<Rect> FindPatches(const Bitmap& bitmap) {
    const Vec2 size{static_cast<float>(bitmap.width), static_cast<float>(bitmap.height)};
    std::vector<Rect> patches;
    float covered = 0;
    for (int top = 0; top < bitmap.height; top += kPatchSide) {
        for (int left = 0; left < bitmap.width; left += kPatchSide) {
            const int first = left;
            while (left < bitmap.width && !IsCellAll(0, bitmap, left, top, kPatchSide)) left += kPatchSide;
            // The cell that ended the run is known to be clear, so the outer loop's step may pass
            // over it.
            if (left == first) continue;
            const Rect run{{first / size.x, std::max(1 - (top + kPatchSide) / size.y, 0.f)},
                           {std::min(left / size.x, 1.f), 1 - top / size.y}};
            covered += AreaOf(run);
            // A run directly below a patch of the same width extends it downwards. Exact
            // comparison works because both edges come from the same expression on the same whole
            // numbers.
            const auto above = std::ranges::find_if(patches, [&](const Rect& patch) {
                return patch.min == Vec2{run.min.x, run.max.y} && patch.max.x == run.max.x;
            });
            if (above != patches.end()) {
                above->min.y = run.min.y;
            } else {
                patches.push_back(run);
            }
        }
    }
    // An empty list stands for drawing the whole picture, once the patches would cover nine tenths
    // of it.
    return covered < 0.9f ? patches : std::vector<Rect>{};
}

std::vector<Rect> FindSolids(const Bitmap& bitmap) {
    const int side = std::max(std::max(bitmap.width, bitmap.height) / kSolidGrid, 2);
    std::vector<std::vector<bool>> cells;
    for (int top = 0; top < bitmap.height; top += side) {
        std::vector<bool>& row = cells.emplace_back();
        for (int left = 0; left < bitmap.width; left += side) row.push_back(IsCellAll(255, bitmap, left, top, side));
    }

    const auto fractionAt = [&](int column, int row) {
        return Vec2{Clamp01(1.f * column * side / bitmap.width), 1 - Clamp01(1.f * row * side / bitmap.height)};
    };
    std::vector<Rect> solids;
    while (solids.size() < kMostSolids) {
        const auto [left, top, columns, rows] = LargestBlock(cells);
        const Rect solid{fractionAt(left, top + rows), fractionAt(left + columns, top)};
        // When no solid cell is left the block's area is 0, which ends the search too.
        if (AreaOf(solid) < kLeastSolidShare) break;
        solids.push_back(solid);
        // Clearing the cells keeps later solids from overlapping this one.
        for (int row = top; row < top + rows; ++row) std::fill_n(cells[row].begin() + left, columns, false);
    }
    return solids;
}

}  // namespace engine
