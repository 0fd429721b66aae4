/*
 * Turns a label's marked-up UTF-8 text into a flat list of letters and inline sprites, measured in
 * ems. One pass walks the bytes: a `<` with a later `>` is tried as a tag, and whatever is refused
 * goes in as plain characters. Tags either change the stack of raises, which each added letter
 * then takes its raise from, or add a sprite. Kerning is written back into the letter before,
 * since it is known only when the next character arrives.
 */
#include "engine/text/RichText.h"

#include <charconv>
#include <optional>

#include "engine/assets/Assets.h"
#include "engine/assets/InlineSpriteSet.h"
#include "engine/core/Utf8.h"
#include "engine/draw/Font.h"

namespace engine {
namespace {

constexpr float kInlineHeight = 1.2f;
constexpr float kInlineGap = 0.1f;

/// In ems, from "0.5em", "80%" or "48".
std::optional<float> ReadTagLength(std::string_view text, float fontSize) {
    float number = 0;
    const auto [rest, error] = std::from_chars(text.begin(), text.end(), number);
    // `from_chars` also accepts "inf" and "nan", which would spoil every sum of positions, so they
    // count as no number.
    if (error != std::errc{} || !std::isfinite(number)) return std::nullopt;
    const std::string_view unit(rest, text.end());
    if (unit == "em") return number;
    if (unit == "%") return number / 100;
    // A bare number is in the units of the font size: "12" at size 24 gives 0.5 ems.
    return unit.empty() ? std::optional(number / fontSize) : std::nullopt;
}

class RichTextReader {
public:
    RichTextReader(const Font& font, float fontSize, const InlineSpriteSet* sprites)
        : font_(font), fontSize_(fontSize), sprites_(sprites) {}

    // Callable only on a temporary, because it moves `letters_` out and leaves nothing to read a
    // second time.
    std::vector<Letter> Read(std::string_view text) && {
        // A letter uses up at least one byte of the text, so this is room enough.
        letters_.reserve(text.size());
        for (std::size_t position = 0; position < text.size();) {
            const std::size_t close = text[position] == '<' ? text.find('>', position) : text.npos;
            // A refused tag costs only its `<`; reading goes on right behind it. In "a < b
            // <sprite=1>" the first try sees " b <sprite=1", fails, and the real tag is still
            // found later.
            if (close != text.npos && ReadTag(text.substr(position + 1, close - position - 1))) {
                position = close + 1;
            } else {
                AddCharacter(Utf8::Next(text, position));
            }
        }
        return std::move(letters_);
    }

private:
    /// False when it is no tag after all.
    bool ReadTag(std::string_view tag) {
        const std::size_t equals = tag.find('=');
        const std::string_view name = tag.substr(0, equals);
        std::string_view value = equals == tag.npos ? "" : tag.substr(equals + 1);
        // Quotes are optional. The length check keeps a single quote mark from counting as both
        // the opening and the closing one.
        if (value.size() >= 2 && value.front() == '"' && value.back() == '"') value = value.substr(1, value.size() - 2);

        if (name == "voffset") {
            const std::optional<float> raise = ReadTagLength(value, fontSize_);
            // The innermost raise replaces the outer one and is not added to it; closing it brings
            // the outer one back.
            if (raise) raises_.push_back(*raise);
            return raise.has_value();
        }
        if (name == "/voffset") {
            // A closing tag without an opening one changes nothing, yet still counts as a tag and
            // so stays out of the text.
            if (!raises_.empty()) raises_.pop_back();
            return true;
        }
        if (name == "sprite name") {
            AddSprite(Assets::Current().Find<Sprite>(value));
            return true;
        }
        std::size_t index = 0;
        if (name != "sprite" || std::from_chars(value.begin(), value.end(), index).ec != std::errc{}) return false;
        if (sprites_ && index < sprites_->Sprites().size()) AddSprite(sprites_->Sprites()[index]);
        return true;
    }

    Letter& Add(char32_t character, float advance) {
        const float raise = raises_.empty() ? 0 : raises_.back();
        return letters_.emplace_back(Letter{.character = character, .raise = raise, .advance = advance});
    }

    void AddCharacter(char32_t character) {
        if (character == U'\t') character = U' ';
        // Other control characters are dropped, so "\r\n" gives a single line feed.
        if (character < U' ' && character != U'\n') return;
        if (!letters_.empty()) {
            Letter& last = letters_.back();
            last.advance += font_.Kerning(last.character, character);
        }
        Add(character, character == U'\n' ? 0 : font_.Advance(character));
    }

    void AddSprite(const Sprite* sprite) {
        if (sprite) Add(Letter::kSprite, InlineSize(*sprite).x + kInlineGap).sprite = sprite;
    }

    const Font& font_;
    float fontSize_;
    const InlineSpriteSet* sprites_;
    std::vector<Letter> letters_;
    std::vector<float> raises_;
};

}  // namespace

std::vector<Letter> ReadRichText(std::string_view text, const Font& font, float fontSize,
                                 const InlineSpriteSet* sprites) {
    return RichTextReader(font, fontSize, sprites).Read(text);
}

Vec2 InlineSize(const Sprite& sprite) {
    // Scales to the fixed height and keeps the proportions: a sprite of 64 by 32 becomes 2.4 by
    // 1.2 ems.
    return sprite.Size() * (kInlineHeight / sprite.Size().y);
}

}  // namespace engine
