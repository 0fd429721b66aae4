#pragma once

#include <optional>
#include <string>

#include "engine/assets/InlineSpriteSet.h"
#include "engine/draw/Font.h"
#include "engine/draw/Graphic.h"
#include "engine/text/TextLayout.h"

namespace engine {

/// Text in its node's rectangle, with an outline, wrapping and shrinking to fit. It understands the tags
/// `<sprite=N>`, `<sprite name="…">` and `<voffset=…>`. The text is laid out only when it is
/// drawn or measured, so setting it in every frame is cheap.
class Label : public Graphic {
public:
    const std::string& Text() const { return text_; }
    void SetText(std::string text);
    const Font* GetFont() const;
    void SetFont(const Font* font);
    void SetInlineSprites(const InlineSpriteSet* sprites);

    /// What the text takes at its full font size: on one line, or wrapped to the rectangle's width when it wraps.
    Vec2 PreferredSize() const;
    /// True when the text does not fit its rectangle even at its smallest size.
    bool Overflows() const;

    /// The node's rectangle; along a side of length 0, what the text takes.
    Rect LocalBounds() const override;
    void Draw(Painter& painter) const override;
    /// Also reads "text", "font", "size", "minSize", "align", "wrap", "lineSpacing", "outline", "outlineColor" and
    /// "sprites".
    void Describe(Fields& fields) override;

private:
    void Invalidate();
    const std::vector<Letter>& Letters() const;
    const TextLayout& Laid() const;
    Rect TextBounds() const;
    /// In ems.
    float OutlineWidth() const;

    std::string text_;
    const Font* font_ = nullptr;
    /// The project's font, once looked up; the packages outlive the world that holds the label.
    mutable const Font* defaultFont_ = nullptr;
    const InlineSpriteSet* sprites_ = nullptr;
    float size_ = 40;
    std::optional<float> minSize_;
    /// Fractions of the rectangle, from its bottom left.
    Vec2 align_{0.5f, 0.5f};
    bool wraps_ = false;
    float lineSpacing_ = 1;
    std::optional<float> outline_;
    Color outlineColor_ = Color::FromBytes(0x2E, 0x1B, 0x2C);

    mutable std::optional<std::vector<Letter>> letters_;
    mutable std::optional<TextLayout> layout_;
    mutable Vec2 layoutRoom_;
};

}  // namespace engine
