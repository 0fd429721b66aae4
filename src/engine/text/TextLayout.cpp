/*
 * Breaks letters into lines and searches for the largest font size at which they fit a room. `Fit`
 * lays the whole text out anew for each size it tries; `LayOutAt` asks `FindLineEnd` for one line
 * after another and adds up the size. Letters and lines are measured in ems, so a change of font
 * size only changes how many ems the room is wide.
 */
#include "engine/text/TextLayout.h"

#include <limits>
#include <string_view>

namespace engine {
namespace {

/// In ems. With this baseline capitals, digits and Chinese characters all stand in the middle of a line one em high.
constexpr float kBaseline = 0.88f;
constexpr float kLineGap = 0.28f;
// Widens the room slightly, so that rounding does not make a text that just fits count as too
// large.
constexpr float kFitTolerance = 1.001f;
constexpr int kFitSteps = 6;

constexpr std::u32string_view kNeverStartsLine =
    U"!%),.:;?]}’”…‥、。，．・：；！？％）］｝〉》」』】〕〜～ー々ゝゞヽヾぁぃぅぇぉっゃゅょゎァィゥェォッャュョヮヵヶ";
constexpr std::u32string_view kNeverEndsLine = U"([{$+‘“（［｛〈《「『【〔＄￥＋";

bool IsSpace(char32_t character) {
    return character == U' ' || character == U'\u3000';
}

bool IsIdeographic(char32_t character) {
    return (character >= 0x2E80 && character <= 0x9FFF) || (character >= 0xF900 && character <= 0xFAFF) ||
           (character >= 0xFF00 && character <= 0xFFEF) || (character >= 0x20000 && character <= 0x3FFFF);
}

bool MayBreakBetween(char32_t before, char32_t after) {
    if (IsSpace(before)) return true;
    // Breaks "well-known" after the hyphen but keeps "-5" together, as digits come before `A`.
    if (before == U'-') return after >= U'A';
    // A sprite stays with the ideograph after it, while a break between an ideograph and a
    // following sprite is allowed.
    return (IsIdeographic(before) || IsIdeographic(after)) && before != Letter::kSprite &&
           kNeverStartsLine.find(after) == std::u32string_view::npos &&
           kNeverEndsLine.find(before) == std::u32string_view::npos;
}

/// Where the line that starts at `begin` ends: at a line feed, at the end of the text or where `limit` breaks it.
std::size_t FindLineEnd(std::span<const Letter> letters, std::size_t begin, float limit, bool splitsWords) {
    std::size_t lastBreak = begin;
    float width = 0;
    for (std::size_t index = begin; index < letters.size(); ++index) {
        const char32_t character = letters[index].character;
        if (character == U'\n') return index;
        width += letters[index].advance;
        // The first letter is taken however wide it is, otherwise the line would be empty and the
        // caller would never advance. Spaces may hang over the limit, since the caller trims them.
        if (index == begin || IsSpace(character) || std::isinf(limit)) continue;
        // Must come before the width check, so that a break right before the letter that is too
        // wide can be used. With advances of 1 and a limit of 3, "ab cd" passes the limit at `c`
        // and breaks there.
        if (MayBreakBetween(letters[index - 1].character, character)) lastBreak = index;
        if (width <= limit) continue;
        if (lastBreak > begin) return lastBreak;
        // Without `splitsWords` a word that is too long runs over the limit up to the next
        // possible break, and the layout then reports the overflow.
        if (splitsWords) return index;
    }
    return letters.size();
}

TextLayout LayOutAt(std::span<const Letter> letters, const TextLayout::Rules& rules, float size, bool splitsWords) {
    const Vec2 room = rules.room * kFitTolerance;
    const float limit = rules.wraps && room.x > 0 ? room.x / size : std::numeric_limits<float>::infinity();
    TextLayout layout{.fontSize = size};
    float top = 0;
    for (std::size_t begin = 0; begin < letters.size();) {
        const std::size_t end = FindLineEnd(letters, begin, limit, splitsWords);
        TextLayout::Line line{begin, end};
        while (line.end > begin && IsSpace(letters[line.end - 1].character)) --line.end;
        for (const Letter& letter : letters.subspan(begin, line.end - begin)) {
            line.width += letter.advance;
        }
        line.baseline = top + kBaseline;
        layout.lines.push_back(line);
        // The last line counts as one em without a gap: two lines at spacing 1 are 2.28 ems high.
        layout.size = {std::max(layout.size.x, line.width * size), (top + 1) * size};
        top += (1 + kLineGap) * rules.lineSpacing;
        // Steps over the line feed, which belongs to no line. One at the very end of the text
        // therefore adds no empty line, but two in a row do.
        begin = end < letters.size() && letters[end].character == U'\n' ? end + 1 : end;
    }
    layout.overflows = (room.x > 0 && layout.size.x > room.x) || (room.y > 0 && layout.size.y > room.y);
    return layout;
}

}  // namespace

TextLayout TextLayout::Fit(std::span<const Letter> letters, const Rules& rules) {
    if (TextLayout full = LayOutAt(letters, rules, rules.size, false); !full.overflows) return full;

    TextLayout best = LayOutAt(letters, rules, std::min(rules.minSize, rules.size), false);
    // Even the smallest size is too large, so words may now be split. The result can still
    // overflow.
    if (best.overflows) return LayOutAt(letters, rules, best.fontSize, true);
    float tooLarge = rules.size;
    // Halves the range between a size that fits and one that does not. From 20 to 40 the first try
    // is 30, and six steps leave a gap of about 0.3. `best` only ever takes layouts that fit.
    for (int step = 0; step < kFitSteps; ++step) {
        TextLayout middle = LayOutAt(letters, rules, (best.fontSize + tooLarge) / 2, false);
        if (middle.overflows) {
            tooLarge = middle.fontSize;
        } else {
            best = std::move(middle);
        }
    }
    return best;
}

}  // namespace engine
