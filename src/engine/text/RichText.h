#pragma once

#include <string_view>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

class Font;
class InlineSpriteSet;
class Sprite;

/// A character or an inline sprite in a line. Lengths are in ems of the label's font size.
struct Letter {
    static constexpr char32_t kSprite = U'\uFFFC';

    char32_t character = 0;
    const Sprite* sprite = nullptr;
    float raise = 0;
    /// With the kerning to the next letter.
    float advance = 0;
};

/// Reads a label's text and its tags, which docs/content.md lists. Anything else in angle brackets is plain text; a
/// sprite that cannot be found is left out. `fontSize` is what lengths without a unit are measured against.
std::vector<Letter> ReadRichText(std::string_view text, const Font& font, float fontSize,
                                 const InlineSpriteSet* sprites);

/// The size of an inline sprite, in ems of the text around it.
Vec2 InlineSize(const Sprite& sprite);

}  // namespace engine
