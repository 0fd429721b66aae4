#include "engine/draw/Font.h"

#include <SDL_ttf.h>

#include <cstring>
#include <optional>

#include "engine/core/ContentError.h"
#include "engine/core/Math.h"
#include "engine/core/Utf8.h"
#include "engine/draw/SdlOwner.h"

namespace engine {
namespace {

/// SDL_ttf measures in whole pixels, so measuring is done at a size where those are fine enough.
constexpr int kMeasuringSize = 512;
/// In ems: the upright stroke of a bold face, and the most thickening that a dense Chinese character bears.
constexpr float kBoldStem = 0.14f;
constexpr float kMostEmboldening = 0.011f;

/// Digits are left alone, so that a counter does not jitter.
bool TakesKerning(char32_t character) {
    return character > U' ' && character < 0x250 && (character < U'0' || character > U'9');
}

}  // namespace

/// One font file.
class Font::Face {
public:
    Face(File file, std::string fontName) : file_(std::move(file)), fontName_(std::move(fontName)) { TTF_Init(); }
    Face(const Face&) = delete;
    Face& operator=(const Face&) = delete;
    ~Face() {
        TTF_CloseFont(font_);
        TTF_Quit();
    }

    TTF_Font* At(int pixelsPerEm) {
        if (!font_) {
            const std::string& bytes = file_();
            font_ = TTF_OpenFontRW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), 1, pixelsPerEm);
            if (!font_) throw ContentError("The font " + fontName_ + " is damaged: " + TTF_GetError());
            TTF_SetFontHinting(font_, TTF_HINTING_NONE);
        } else if (size_ != pixelsPerEm) {
            TTF_SetFontSize(font_, pixelsPerEm);
        }
        size_ = pixelsPerEm;
        return font_;
    }

    /// Between spaces, so that only advances count and no overhanging ink.
    float Width(std::u32string_view text) {
        int width = 0;
        TTF_SizeUTF8(At(kMeasuringSize), (" " + Utf8::Encode(text) + " ").c_str(), &width, nullptr);
        return static_cast<float>(width) / kMeasuringSize;
    }

    float Emboldening() {
        if (!emboldening_) {
            int left = 0;
            int right = 0;
            TTF_GlyphMetrics32(At(kMeasuringSize), U'l', &left, &right, nullptr, nullptr, nullptr);
            const float stem = static_cast<float>(right - left) / kMeasuringSize;
            emboldening_ = std::clamp((kBoldStem - stem) / 2, 0.f, kMostEmboldening);
        }
        return *emboldening_;
    }

private:
    File file_;
    std::string fontName_;
    TTF_Font* font_ = nullptr;
    int size_ = 0;
    std::optional<float> emboldening_;
};

Font::Font(std::string name, std::vector<File> files) : Asset(std::move(name)) {
    if (files.empty()) throw ContentError("The font " + Name() + " has no file");
    for (File& file : files) faces_.push_back(std::make_unique<Face>(std::move(file), Name()));
}

Font::~Font() = default;

bool Font::HasGlyph(char32_t character) const {
    return GlyphOf(character).isPresent;
}

float Font::Kerning(char32_t first, char32_t second) const {
    if (!TakesKerning(first) || !TakesKerning(second)) return 0;
    const auto [known, isNew] = kernings_.try_emplace(std::uint64_t{first} << 32 | second, 0.f);
    Face* face = isNew ? GlyphOf(first).face : nullptr;
    if (face && face == GlyphOf(second).face) {
        // Measured, since SDL_ttf's own call for it does not read the tables that modern fonts keep their kerning in.
        known->second = face->Width(std::u32string{first, second}) - face->Width({}) - Advance(first) - Advance(second);
    }
    return known->second;
}

float Font::Emboldening(char32_t character) const {
    return GlyphOf(character).face->Emboldening();
}

Font::Coverage Font::Rasterize(char32_t character, int pixelsPerEm) const {
    TTF_Font* font = GlyphOf(character).face->At(pixelsPerEm);
    int left = 0;
    int right = 0;
    int bottom = 0;
    int top = 0;
    TTF_GlyphMetrics32(font, character, &left, &right, &bottom, &top, nullptr);
    // The palette runs from the one colour to the other, so a pixel's index is its coverage.
    const SdlOwner<SDL_Surface> line(TTF_RenderGlyph32_Shaded(font, character, {255, 255, 255, 255}, {0, 0, 0, 255}));
    if (!line) return {};

    // The surface is a whole line high, and grows where the glyph reaches beyond the pen or the ascent.
    const SDL_Point pen{std::max(-left, 0), std::max(TTF_FontAscent(font), top)};
    const SDL_Rect whole{0, 0, line->w, line->h};
    const SDL_Rect glyph{pen.x + left - 1, pen.y - top - 1, right - left + 2, top - bottom + 2};
    SDL_Rect ink;
    if (!SDL_IntersectRect(&whole, &glyph, &ink)) return {};
    Coverage coverage{ink.w, ink.h, ink.x - pen.x, pen.y - ink.y, std::vector<std::uint8_t>(ink.w * ink.h)};
    for (int y = 0; y < ink.h; ++y) {
        const auto* row = static_cast<const std::uint8_t*>(line->pixels) + (ink.y + y) * line->pitch;
        std::memcpy(&coverage.values[y * ink.w], row + ink.x, ink.w);
    }
    return coverage;
}

const Font::Glyph& Font::GlyphOf(char32_t character) const {
    if (const auto known = glyphs_.find(character); known != glyphs_.end()) return known->second;

    const auto holder = std::ranges::find_if(
        faces_, [character](const auto& face) { return TTF_GlyphIsProvided32(face->At(kMeasuringSize), character); });
    const bool isPresent = holder != faces_.end();
    Face& face = isPresent ? **holder : *faces_.front();
    int advance = 0;
    TTF_GlyphMetrics32(face.At(kMeasuringSize), character, nullptr, nullptr, nullptr, nullptr, &advance);
    return glyphs_[character] = {&face, static_cast<float>(advance) / kMeasuringSize, isPresent};
}

}  // namespace engine
