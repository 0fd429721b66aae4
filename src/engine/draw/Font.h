#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/assets/Asset.h"

namespace engine {

/// A typeface with its fallbacks: a character is taken from the first file that has it. Lengths are in ems.
/// It needs no window, and opens a file only when a character is wanted from it.
class Font final : public Asset {
public:
    /// Gives the bytes of a font file, which must stay where they are for as long as the font lives.
    using File = std::function<const std::string&()>;

    /// How much of each pixel a glyph covers, in rows from the top.
    struct Coverage {
        int width = 0;
        int height = 0;
        /// The top left corner, in pixels to the right of the pen and above it.
        int left = 0;
        int top = 0;
        std::vector<std::uint8_t> values;
    };

    Font(std::string name, std::vector<File> files);
    ~Font() override;

    bool HasGlyph(char32_t character) const;
    float Advance(char32_t character) const { return GlyphOf(character).advance; }
    /// What to add to the first character's advance when the second follows it.
    float Kerning(char32_t first, char32_t second) const;
    /// How far to thicken a character's strokes on each side, so that a light fallback matches a bold face.
    float Emboldening(char32_t character) const;
    Coverage Rasterize(char32_t character, int pixelsPerEm) const;

private:
    class Face;
    struct Glyph {
        /// The first face stands in, with its sign for a missing character, when none has it.
        Face* face = nullptr;
        float advance = 0;
        bool isPresent = false;
    };

    const Glyph& GlyphOf(char32_t character) const;

    std::vector<std::unique_ptr<Face>> faces_;
    mutable std::unordered_map<char32_t, Glyph> glyphs_;
    mutable std::unordered_map<std::uint64_t, float> kernings_;
};

}  // namespace engine
