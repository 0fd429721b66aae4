#pragma once

#include <limits>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/draw/TextureStore.h"

namespace engine {

class Font;
class Sprite;

/// Makes sprites and glyphs into pictures when they are first drawn, at about the size at which they are drawn. Sizes
/// go in coarse steps, so that something that pulses or grows needs few of them.
class PictureCache {
public:
    enum class Look { Plain, Silhouette };

    explicit PictureCache(SDL_Renderer& renderer) : store_(renderer) {}

    void BeginFrame(float screenWidthInPixels);

    /// `density` is how many pixels one pixel of the sprite covers as drawn. A picture that is not made yet is only
    /// noted, and a stand-in returned.
    const Picture& OfSprite(const Sprite& sprite, float density, Look look = Look::Plain) {
        return OfSprite(sprite, FileDensity(sprite), density, look);
    }
    /// The same, given the sprite's `FileDensity`, which a graphic drawn in every frame keeps at hand.
    const Picture& OfSprite(const Sprite& sprite, float fileDensity, float density, Look look);
    /// The pixels that the sprite's file has for one of its own.
    float FileDensity(const Sprite& sprite);
    /// The glyph in white or, given a width in ems, its outline.
    const Picture& OfGlyph(const Font& font, char32_t character, float pixelsPerEm, float outline);
    const Picture& White();

    /// Makes the sprites that were noted, side by side, since a new screen needs dozens at once. True when there were
    /// any: the frame must then be painted again.
    bool MakeMissing();

    std::size_t TextureBytes() const { return store_.Bytes(); }

private:
    struct Missing {
        TextureStore::Key key;
        const Sprite* sprite = nullptr;
        /// Of the file's resolution.
        float share = 1;
        Look look = Look::Plain;
        std::string png;
        Bitmap bitmap;
    };

    static void Decode(Missing& missing);

    TextureStore store_;
    float screenDensity_ = 1;
    /// The pixels that each sprite's file has for one of its own.
    std::unordered_map<const Sprite*, float> fileDensities_;
    std::vector<Missing> missing_;
    /// The size at which the last glyph was drawn, and what it is stored at.
    float lastPixelsPerEm_ = std::numeric_limits<float>::quiet_NaN();
    int lastEmSize_ = 0;
};

}  // namespace engine
