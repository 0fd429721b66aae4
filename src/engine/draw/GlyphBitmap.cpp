#include "engine/draw/GlyphBitmap.h"

#include "engine/draw/Font.h"

namespace engine {
namespace {

/// As a share of the outline's width.
constexpr float kShadowDrop = 0.45f;

/// A round brush, drawn out downwards. It holds how far each pixel lies within its edge, in 255ths of a pixel.
struct GlyphBrush {
    GlyphBrush(float radius, float drop)
        : reach(static_cast<int>(std::ceil(radius)) + 1),
          width(2 * reach + 1),
          height(width + static_cast<int>(std::ceil(drop))) {
        for (int y = -reach; y < height - reach; ++y) {
            for (int x = -reach; x <= reach; ++x) {
                const Vec2 offset{static_cast<float>(x), y - std::clamp(static_cast<float>(y), 0.f, drop)};
                depths.push_back(static_cast<int>((radius - offset.Length()) * 255));
            }
        }
    }

    int reach;
    int width;
    int height;
    std::vector<int> depths;
};

bool IsDeepInside(const Font::Coverage& glyph, int x, int y) {
    if (x == 0 || y == 0 || x == glyph.width - 1 || y == glyph.height - 1) return false;
    const std::uint8_t* pixel = &glyph.values[y * glyph.width + x];
    return (pixel[0] & pixel[-1] & pixel[1] & pixel[-glyph.width] & pixel[glyph.width]) == 255;
}

}  // namespace

GlyphBitmap MakeGlyphBitmap(const Font& font, char32_t character, int pixelsPerEm, float outline) {
    const float bold = font.Emboldening(character);
    const Font::Coverage glyph = font.Rasterize(character, pixelsPerEm);
    const GlyphBrush brush((bold + outline) * pixelsPerEm, outline * pixelsPerEm * kShadowDrop);
    const int width = glyph.width + brush.width - 1;
    const int height = glyph.height + brush.height - 1;

    // The brush goes along the glyph's edge. A pixel's coverage tells where in it that edge lies, and adding it to the
    // brush's depth keeps the result smooth.
    std::vector<int> grown(width * height);
    for (int y = 0; y < glyph.height; ++y) {
        for (int x = 0; x < glyph.width; ++x) {
            const int coverage = glyph.values[y * glyph.width + x];
            int& own = grown[(y + brush.reach) * width + x + brush.reach];
            own = std::max(own, coverage);
            if (coverage < 32 || IsDeepInside(glyph, x, y)) continue;
            for (int row = 0; row < brush.height; ++row) {
                const int* depths = &brush.depths[row * brush.width];
                int* target = &grown[(y + row) * width + x];
                for (int column = 0; column < brush.width; ++column) {
                    target[column] = std::max(target[column], depths[column] + coverage);
                }
            }
        }
    }

    Bitmap bitmap(width, height);
    for (std::size_t index = 0; index < grown.size(); ++index) {
        std::fill_n(&bitmap.bytes[index * Bitmap::kChannels], Bitmap::kChannels, std::min(grown[index], 255));
    }
    const Vec2 size{static_cast<float>(width), static_cast<float>(height)};
    const Vec2 corner{static_cast<float>(glyph.left - brush.reach), glyph.top + brush.reach - size.y};
    return {std::move(bitmap), {corner / pixelsPerEm, (corner + size) / pixelsPerEm}};
}

}  // namespace engine
