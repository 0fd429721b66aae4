/*
 * Checks how text is broken into lines, shrunk, styled by tags and measured with a font. The
 * layout tests feed letters of one em straight to TextLayout, so the expected lines do not depend
 * on a font. The label tests build nodes from JSON and give them the fixture's font before setting
 * the text, since sizes are measured with it.
 */
#include "engine/ui/Label.h"

#include "engine/core/Utf8.h"
#include "engine/draw/TestFont.h"
#include "engine/scene/WorldTest.h"

namespace engine {
namespace {

class LabelTest : public WorldTest {
protected:
    Label& MakeLabel(std::string_view json, std::string text) {
        Label& label = *Make(json).Get<Label>();
        label.SetFont(&font);
        label.SetText(std::move(text));
        return label;
    }

    Font font = TestFont();
};

TEST(TextLayoutTest, BreaksLinesByTheRulesOfEachScript) {
    const struct {
        std::u32string text;
        std::vector<std::string> lines;
    } cases[] = {
        {U"ab cd  efg", {"ab", "cd", "efg"}},
        {U"a b\n\nc", {"a b", "", "c"}},
        {U"re-do", {"re-", "do"}},
        {U"abcdefghij", {"abcd", "efgh", "ij"}},
        {U"合併兩把武器", {"合併兩把", "武器"}},
        {U"合併武器。好", {"合併武", "器。好"}},
        {U"合併武「器」", {"合併武", "「器」"}},
        {U"これはショップ", {"これは", "ショップ"}},
        {U"攻擊+10%", {"攻擊", "+10%"}},
    };
    // At size 10 a width of 40 holds four letters. The smallest size is also 10, so nothing can
    // shrink and a longer word is split. A full stop or a small kana may not begin a line and an
    // opening bracket may not end one, so a neighbouring letter moves along; +10% stays together.
    for (const auto& [text, expected] : cases) {
        std::vector<Letter> letters;
        for (const char32_t character : text) letters.push_back({.character = character, .advance = 1});
        std::vector<std::string> lines;
        for (const auto& line : TextLayout::Fit(letters, {{40, 0}, 10, 10, true}).lines) {
            // Lines are ranges of letter indices, which fit the text because one letter was made
            // per character.
            lines.push_back(Utf8::Encode(text.substr(line.begin, line.end - line.begin)));
        }
        EXPECT_EQ(lines, expected);
    }
}

TEST(TextLayoutTest, ShrinksRatherThanSplitAWord) {
    const std::vector<Letter> word(5, {.character = U'a', .advance = 1});
    // Five letters need 50 at size 10, so size 8 fits them into 40 and is still above the smallest
    // size of 6.
    const TextLayout layout = TextLayout::Fit(word, {{40, 100}, 10, 6, true});
    EXPECT_EQ(layout.lines.size(), 1u);
    EXPECT_NEAR(layout.fontSize, 8, 0.1f);
}

TEST_F(LabelTest, OverflowsOnlyBelowItsSmallestSize) {
    Label& label = MakeLabel(R"({"Label": {"size": 40, "minSize": 20}})", "Twin blades");
    const Vec2 natural = label.PreferredSize();
    EXPECT_FALSE(label.Overflows());
    EXPECT_EQ(label.LocalBounds(), Rect::Around({}, natural));

    // A width of 0.55 needs a size of about 22, which is allowed; 0.45 would need 18, below the
    // smallest size of 20.
    label.GetNode().SetSizeDelta({natural.x * 0.55f, 50});
    EXPECT_FALSE(label.Overflows());
    label.GetNode().SetSizeDelta({natural.x * 0.45f, 50});
    EXPECT_TRUE(label.Overflows());
    label.SetText("Twin");
    EXPECT_FALSE(label.Overflows());
}

TEST_F(LabelTest, TagsStyleLettersAndAnythingElseIsText) {
    const Sprite icon("Icon", {.size = {64, 64}}, {});
    const InlineSpriteSet icons("Icons", {&icon});
    const std::vector<Letter> letters =
        ReadRichText("a<voffset=-0.5em>b</voffset><sprite=0><sprite=1></voffset>c", font, 40, &icons);
    // The letters are a, b, the icon and c. The set has a single icon, so sprite 1 adds nothing,
    // and the closing tag without a partner leaves c at height 0.
    ASSERT_EQ(letters.size(), 4u);
    EXPECT_EQ(letters[1].raise, -0.5f);
    EXPECT_EQ(letters[2].sprite, &icon);
    EXPECT_EQ(letters[3].raise, 0);

    for (const std::string_view plain : {"1<2", "<b>", "<>", "<voffset=up>", "<voffset=nan>", "<sprite=-1>"}) {
        // A tag that cannot be read is kept as text, one letter for each of its characters.
        EXPECT_EQ(ReadRichText(plain, font, 40, &icons).size(), plain.size()) << plain;
    }
}

TEST_F(LabelTest, FontsKernAndFallBack) {
    // Kerning is measured in ems and negative here, drawing the pair together.
    EXPECT_LT(TestFont({"Chinese"}).Kerning(U'A', U'V'), -0.02f);
    EXPECT_TRUE(font.HasGlyph(U'击'));
    EXPECT_NEAR(font.Advance(U'击'), 1, 0.01f);
    EXPECT_FALSE(font.HasGlyph(U'\U0001F600'));
}

}  // namespace
}  // namespace engine
