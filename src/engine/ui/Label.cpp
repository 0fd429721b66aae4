/*
 * Turns a string into letters, fits them into the node's rectangle and paints them, outlines
 * before faces. The work is done on demand in two cached steps: Letters() reads the rich text, and
 * Laid() breaks it into lines and picks the font size. Setters that change the text, font or
 * sprites drop both caches, while a new rectangle size only renews the layout. Measuring and
 * drawing share these steps, so the bounds match what is painted.
 */
#include "engine/ui/Label.h"

#include "engine/core/ContentError.h"
#include "engine/draw/Painter.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Fields.h"
#include "engine/scene/World.h"

namespace engine {
namespace {

constexpr float kDefaultMinShare = 0.6f;
/// In ems.
constexpr float kDefaultOutline = 0.11f;
constexpr float kInlineSpriteMiddle = 0.38f;
/// Text darker than this would drown in a dark outline.
constexpr float kLeastOutlinedBrightness = 0.62f;

std::optional<Vec2> ParseTextAlignment(std::string_view name) {
    static constexpr std::pair<std::string_view, Vec2> kAlignments[] = {
        {"top-left", {0, 1}},    {"top", {0.5f, 1}},       {"top-right", {1, 1}},
        {"left", {0, 0.5f}},     {"center", {0.5f, 0.5f}}, {"right", {1, 0.5f}},
        {"bottom-left", {0, 0}}, {"bottom", {0.5f, 0}},    {"bottom-right", {1, 0}}};
    for (const auto& [known, alignment] : kAlignments) {
        if (known == name) return alignment;
    }
    return std::nullopt;
}

/// `space` has the pen at its origin and the letter's em as its unit.
void PaintInlineSprite(Painter& painter, const Letter& letter, const Affine& space, float alpha) {
    const Sprite::Shape& shape = letter.sprite->GetShape();
    const Vec2 size = InlineSize(*letter.sprite);
    // Centres the sprite across its advance and sets its middle at a fixed height above the
    // baseline.
    const Vec2 corner = Vec2{letter.advance / 2, kInlineSpriteMiddle} - size / 2;
    // Ems per unit of the sprite's shape. The quad covers only the shape's content part, so that
    // part is placed by the same scale.
    const float unit = size.y / shape.size.y;
    const Picture& picture =
        painter.Pictures().OfSprite(*letter.sprite, unit * space.xAxis.x * painter.PixelsPerUnit());
    painter.Quad(picture, {corner + shape.content.min * unit, corner + shape.content.max * unit}, Painter::kWhole,
                 Color().WithAlpha(alpha), Blend::Cover, space);
}

}  // namespace

REGISTER_COMPONENT(Label);

void Label::SetText(std::string text) {
    if (text == text_) return;
    text_ = std::move(text);
    Invalidate();
}

// A font set on the label wins over the project's default, so SetFont(nullptr) goes back to the
// default. A failed lookup is not remembered and is tried again on the next call.
const Font* Label::GetFont() const {
    if (font_) return font_;
    if (!defaultFont_) defaultFont_ = Assets::Current().Find<Font>(World::Current().GetProject().defaultFont);
    return defaultFont_;
}

void Label::SetFont(const Font* font) {
    if (std::exchange(font_, font) != font) Invalidate();
}

void Label::SetInlineSprites(const InlineSpriteSet* sprites) {
    if (std::exchange(sprites_, sprites) != sprites) Invalidate();
}

// Passes size_ as both the largest and the smallest size, which rules out shrinking, and leaves
// the cached layout alone because that one is fitted to the real rectangle.
Vec2 Label::PreferredSize() const {
    const Vec2 room{wraps_ ? GetNode().Size().x : 0, 0};
    return TextLayout::Fit(Letters(), {room, size_, size_, wraps_, lineSpacing_}).size;
}

bool Label::Overflows() const {
    return Laid().overflows;
}

// Each axis is treated by itself: a node 300 wide and 0 high keeps its width and takes only its
// height from the text. The text is laid out only if a side is empty.
Rect Label::LocalBounds() const {
    Rect box = GetNode().LocalRect();
    for (const auto axis : {&Vec2::x, &Vec2::y}) {
        if (box.Size().*axis > 0) continue;
        const Rect text = TextBounds();
        box.min.*axis = text.min.*axis;
        box.max.*axis = text.max.*axis;
    }
    return box;
}

void Label::Draw(Painter& painter) const {
    const std::vector<Letter>& letters = Letters();
    if (letters.empty()) return;
    const TextLayout& layout = Laid();
    const Rect block = TextBounds();
    const float em = layout.fontSize;
    const Font& font = *GetFont();

    // Walks the letters line by line and hands on those the painter can see, each with a space
    // whose unit is one em. The pen moves on for skipped letters too, or the rest of the line
    // would slide to the left.
    const auto forEachVisible = [&](auto take) {
        for (const TextLayout::Line& line : layout.lines) {
            // Lines are aligned within the text block, not the node: in a block 100 wide, a
            // centred line of 60 starts 20 in. The baseline is measured downwards from the block's
            // top.
            Vec2 pen{Lerp(block.min.x, block.max.x - line.width * em, align_.x), block.max.y - line.baseline * em};
            for (const Letter& letter : std::span(letters).subspan(line.begin, line.end - line.begin)) {
                const Affine space{{em, 0}, {0, em}, pen + Vec2{0, letter.raise * em}};
                // The box is wider and taller than one em, so that letters reaching past their own
                // cell are not dropped at the edge of the view.
                if (letter.character != U' ' && painter.CanSee(space.Bounds({{-0.5f, -0.7f}, {1.6f, 1.3f}}))) {
                    take(letter, space);
                }
                pen.x += letter.advance * em;
            }
        }
    };
    const auto paintGlyph = [&](const Letter& letter, const Affine& space, float outline, Color color) {
        // Asks for the glyph at its size on screen: 40 units per em at 2 pixels per unit makes 80
        // pixels.
        const float pixelsPerEm = space.xAxis.x * painter.PixelsPerUnit();
        const Picture& glyph = painter.Pictures().OfGlyph(font, letter.character, pixelsPerEm, outline);
        painter.Quad(glyph, glyph.extent, Painter::kWhole, color, Blend::Cover, space);
    };

    // All outlines go first, so that none cuts into the letter before it.
    if (const float outline = OutlineWidth(); outline > 0) {
        // It shows through a fading letter, and would turn it grey unless it faded faster.
        const Color ink = outlineColor_.WithAlpha(outlineColor_.a * Alpha() * Alpha());
        // With Alpha() at 0.5, an opaque outline is painted at 0.25. Inline sprites get no
        // outline.
        forEachVisible([&](const Letter& letter, const Affine& space) {
            if (!letter.sprite) paintGlyph(letter, space, outline, ink);
        });
    }
    forEachVisible([&](const Letter& letter, const Affine& space) {
        if (letter.sprite) return PaintInlineSprite(painter, letter, space, Alpha());
        paintGlyph(letter, space, 0, GetColor());
    });
}

void Label::Describe(Fields& fields) {
    Graphic::Describe(fields);
    fields.Read("text", text_);
    fields.Read("font", font_);
    fields.Read("size", size_);
    fields.Read("minSize", minSize_);
    fields.Read("wrap", wraps_);
    fields.Read("lineSpacing", lineSpacing_);
    fields.Read("outline", outline_);
    fields.Read("outlineColor", outlineColor_);
    fields.Read("sprites", sprites_);
    if (size_ <= 0) fields.Fail("size", "must be above 0");

    std::string align = "center";
    fields.Read("align", align);
    const std::optional<Vec2> alignment = ParseTextAlignment(align);
    if (!alignment) fields.Fail("align", "cannot use \"" + align + "\"");
    align_ = *alignment;
}

// Both go together, since the lines of the layout are index ranges into the letters.
void Label::Invalidate() {
    letters_.reset();
    layout_.reset();
}

const std::vector<Letter>& Label::Letters() const {
    if (letters_) return *letters_;
    // Comes before the font check, so an empty label needs no font.
    if (text_.empty()) return letters_.emplace();
    const Font* font = GetFont();
    if (!font) throw ContentError("The label " + GetNode().Path() + " has no font");
    return letters_.emplace(ReadRichText(text_, *font, size_, sprites_));
}

const TextLayout& Label::Laid() const {
    const Vec2 room = GetNode().Size();
    // Compares the rectangle's size on every call, because the node can be resized without the
    // label being told.
    if (!layout_ || room != layoutRoom_) {
        // Without a minimum of its own, text of size 40 may shrink to 24.
        const float minSize = minSize_.value_or(size_ * kDefaultMinShare);
        layout_ = TextLayout::Fit(Letters(), {room, size_, minSize, wraps_, lineSpacing_});
        layoutRoom_ = room;
    }
    return *layout_;
}

// Places the text block in the rectangle by the alignment: 120 wide in 200 and centred, it starts
// 40 in. Text larger than the rectangle makes the spare room negative, so centred text sticks out
// equally on both sides.
Rect Label::TextBounds() const {
    const Rect box = GetNode().LocalRect();
    const Vec2 size = Laid().size;
    const Vec2 corner = box.min + (box.Size() - size) * align_;
    return {corner, corner + size};
}

// A given outline is in the units of size_, so 4 at size 40 becomes 0.1 em and shrinks along with
// the text. Otherwise the strongest colour channel decides, so pure red counts as bright and gets
// the default outline.
float Label::OutlineWidth() const {
    if (outline_) return *outline_ / size_;
    const Color color = GetColor();
    return std::max({color.r, color.g, color.b}) >= kLeastOutlinedBrightness ? kDefaultOutline : 0;
}

}  // namespace engine
