#pragma once

#include "engine/core/Math.h"
#include "engine/draw/Bitmap.h"

namespace engine {

class Font;

/// A character in white, ready to be tinted.
struct GlyphBitmap {
    Bitmap bitmap;
    /// Where it lies about the pen, in ems.
    Rect extent;
};

/// With an `outline` (in ems) it is the shape that goes behind the character: grown by that much with round corners,
/// and heavier below, like a shadow. The bitmap is never empty.
GlyphBitmap MakeGlyphBitmap(const Font& font, char32_t character, int pixelsPerEm, float outline);

}  // namespace engine
