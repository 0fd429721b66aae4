/*
 * Checks the drawing by the pixels, draw calls, triangles and texture bytes it produces, and the
 * window by the pointer it reports. RendererTest builds nodes from JSON under one canvas; Shoot
 * draws them, saves a PNG and reads it back, and At looks up a colour in it by screen position.
 * The geometry and region tests need no window and inspect vertices and rectangles directly.
 */
#include "engine/draw/Renderer.h"

#include <SDL.h>

#include <deque>

#include "common/TemporaryFolder.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/draw/Bitmap.h"
#include "engine/draw/Geometry.h"
#include "engine/draw/Regions.h"
#include "engine/draw/TestFont.h"
#include "engine/draw/Window.h"
#include "engine/input/EventSystem.h"
#include "engine/scene/WorldTest.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

namespace engine {
namespace {

// Colours are packed as 0xRRGGBB, the form that At returns.
constexpr int kRed = 0xFF0000;
constexpr int kBlue = 0x0000FF;
constexpr int kWhite = 0xFFFFFF;

/// Draws into a hidden window half the screen's size. Positions are screen pixels from the middle, y up.
class RendererTest : public WorldTest {
protected:
    Node& Show(std::string_view json) { return Make(json, &canvas); }

    /// A square of which the left quarter is red and the rest blue.
    const Sprite& MakeSprite(const Sprite::Shape& shape, int side = 64) {
        // The side is captured by value because the picture may be painted after this call has
        // returned.
        return sprites.emplace_back("Test", shape, [side] {
            Bitmap bitmap(side, side);
            for (int y = 0; y < side; ++y) {
                // Pixels are stored blue first, so channel 2 is red and channel 0 blue; with a
                // side of 64 the columns 0 to 15 are red.
                for (int x = 0; x < side; ++x) bitmap.At(x, y)[x < side / 4 ? 2 : 0] = 255;
            }
            return bitmap.ToPng();
        });
    }

    Image& ShowSprite(std::string_view json, const Sprite& sprite) {
        Image& image = *Show(json).Get<Image>();
        image.SetSprite(&sprite);
        return image;
    }

    void Shoot() {
        renderer.Draw();
        // A failure here leaves only Shoot, not the test that called it, and shot then keeps its
        // previous picture.
        ASSERT_TRUE(renderer.SavePng(folder / "shot.png"));
        shot = Bitmap::FromPng(ReadFile(folder / "shot.png").value());
    }

    int At(int x, int y) const {
        // The picture is half the screen's size and its rows run down: position (50, 50) is read
        // at column 295, row 455.
        const std::uint8_t* pixel = shot.At(270 + x / 2, 480 - y / 2);
        return pixel[2] << 16 | pixel[1] << 8 | pixel[0];
    }

    TemporaryFolder folder;
    Font font = TestFont();
    // A deque leaves its elements in place when it grows at the end, so the pointers held by
    // images stay valid.
    std::deque<Sprite> sprites;
    Window window{{.isHidden = true}};
    // Declared after the window it draws into, so it is destroyed first.
    Renderer renderer{window};
    Node& canvas = Make(R"({"Canvas": {"reference": [1080, 1920]}})");
    Bitmap shot;
};

TEST_F(RendererTest, FillsShowTheirShare) {
    // Whether the middle of each quarter shows, clockwise from the top right.
    const std::pair<std::string, std::string> cases[] = {
        {R"("Left", "fillAmount": 0.5)", "..##"},      {R"("Right", "fillAmount": 0.5)", "##.."},
        {R"("Top", "fillAmount": 0.5)", "#..#"},       {R"("Bottom", "fillAmount": 0.5)", ".##."},
        {R"("Clockwise", "fillAmount": 0.2)", "#..."}, {R"("Clockwise", "fillAmount": 0.7)", "###."},
        {R"("Clockwise", "fillAmount": 0)", "...."},   {R"("CounterClockwise", "fillAmount": 0.7)", ".###"}};
    // A turn starts at the top, and the middles of the quarters lie at 0.125, 0.375, 0.625 and
    // 0.875 of it. A share of 0.2 therefore shows one of them and 0.7 shows three.
    for (const auto& [fill, expected] : cases) {
        Node& node = Show(R"({"size": [200, 200], "Image": {"fill": )" + fill + "}}");
        Shoot();
        std::string quarters;
        for (const int pixel : {At(50, 50), At(50, -50), At(-50, -50), At(-50, 50)}) quarters += pixel ? '#' : '.';
        EXPECT_EQ(quarters, expected) << fill;
        // Without this the next case would be drawn together with this one.
        node.Destroy();
    }
}

TEST_F(RendererTest, BordersTrimmingAndFlippingPutPixelsInTheirPlace) {
    // The left border keeps its 20 pixels, of which 16 are red, so red ends at -384. Plain
    // stretching to 800 would make red 200 wide and reach -376 too.
    ShowSprite(R"({"size": [800, 100], "Image": {}})",
               MakeSprite({.size = {64, 64}, .content = {{}, {64, 64}}, .borderLeftBottom = {20, 0}}));
    // The picture fills only the left half of its 128 wide shape. Flipped, it covers 0 to 200 with
    // its red quarter at 150 to 200, and the empty half lies on the left.
    ShowSprite(R"({"position": [0, 300], "size": [400, 100], "Image": {"flipX": true}})",
               MakeSprite({.size = {128, 64}, .content = {{}, {64, 64}}}));
    Shoot();
    EXPECT_THAT((std::array{At(-394, 0), At(-376, 0), At(394, 0), At(404, 0)}),
                testing::ElementsAre(kRed, kBlue, kBlue, 0));
    EXPECT_THAT((std::array{At(-20, 300), At(20, 300), At(180, 300)}), testing::ElementsAre(0, kBlue, kRed));
}

TEST_F(RendererTest, MasksLightEffectsAndTextShareOneDrawCall) {
    // The mask cuts both children to 50 on either side of the middle, so the light, which spans 0
    // to 100, adds blue to red at 40 and nothing at 60.
    Show(R"({"size": [100, 100], "Mask": {}, "children": {
        "Under": {"size": [400, 400], "rotation": 30, "Image": {"color": "#FF0000"}},
        "Light": {"position": [50, 0], "size": [100, 400], "Image": {"color": "#0000FF", "additive": true}}}})");
    const Sprite& sprite = MakeSprite({.size = {64, 64}, .content = {{}, {64, 64}}});
    ShowSprite(R"({"position": [0, 300], "size": [100, 100], "Image": {}})", sprite).SetFlash(1);
    ShowSprite(R"({"position": [0, 600], "size": [200, 200], "Image": {}})", sprite).SetShine(0.5f);
    Show(R"({"position": [0, -400], "Label": {"text": "I", "size": 300, "outlineColor": "#FF0000"}})")
        .Get<Label>()
        ->SetFont(&font);
    Shoot();

    EXPECT_THAT((std::array{At(-40, 0), At(40, 0), At(60, 0), At(0, -60)}),
                testing::ElementsAre(kRed, kRed | kBlue, 0, 0));
    EXPECT_EQ(At(0, 300), kWhite);
    // The sprite's middle is blue, so this much red can come only from the shine; the corner
    // checked next keeps its colour.
    EXPECT_GT(At(0, 600), 0xB00000);
    EXPECT_EQ(At(90, 510), kBlue);
    EXPECT_THAT((std::array{At(0, -400), At(36, -400), At(120, -400)}), testing::ElementsAre(kWhite, kRed, 0));
    EXPECT_EQ(renderer.GetStatistics().drawCalls, 1);
}

TEST_F(RendererTest, OnlyWhatIsReallyHiddenIsLeftOut) {
    const Sprite& sprite = MakeSprite({.size = {64, 64}, .content = {{}, {64, 64}}});
    ShowSprite(R"({"size": [800, 1600], "Image": {"flipX": true}})", sprite);
    Show(R"({"position": [0, 600], "size": [600, 200], "Image": {"color": "#00FF00"}})");
    Show(R"({"position": [0, 300], "size": [600, 200], "Image": {"color": "#00FF00", "additive": true}})");
    Show(R"({"size": [600, 200], "Image": {"color": "#00FF0080"}})");
    Show(R"({"position": [0, -300], "size": [200, 200], "Mask": {}, "children": {
        "Cut": {"size": [600, 600], "Image": {"color": "#00FF00"}}}})");
    Shoot();
    // Green at alpha 0x80 over blue leaves 0x80 of green and 0x7F of blue. An additive,
    // translucent or masked image must not remove what still shows behind or beside it.
    EXPECT_THAT((std::array{At(0, 600), At(0, 300), At(0, 0), At(0, -300), At(150, -300), At(250, -300), At(350, 600)}),
                testing::ElementsAre(0x00FF00, 0x00FFFF, 0x00807F, 0x00FF00, kBlue, kRed, kRed));

    // An opaque image over the whole screen leaves just its own two triangles.
    Show(R"({"size": [1080, 1920], "Image": {}})");
    renderer.Draw();
    EXPECT_EQ(renderer.GetStatistics().triangles, 2);
}

// The drawing refuses a whole batch for one texture coordinate outside the picture, even by a rounding error.
TEST(GeometryTest, PartsOfAPictureKeepToItsTextureCoordinates) {
    Geometry geometry;
    const Rect clip{{0, 0}, {1080, 1920}};
    // Position, size and border change by unrelated fractions, so many different roundings are
    // met.
    for (int step = 0; step < 300; ++step) {
        // Pixel rows run downwards and pictures upwards, so the corner given first is the lower one on the screen.
        const Vec2 corner{34.5f + 0.37f * step, 588.75f + 0.61f * step};
        const Vec2 opposite{corner.x + 30 + 0.13f * step, corner.y - 165 - 0.29f * step};
        const Vec2 border{0.0888889f + 0.001f * step, 0.135135f + 0.0007f * step};
        geometry.AddUpright({}, {.position = corner, .texture = {0, border.y}},
                            {.position = opposite, .texture = {border.x, 0}}, clip);
    }
    geometry.Finish();
    for (const Geometry::Vertex& vertex : geometry.Vertices()) {
        ASSERT_TRUE(vertex.texture.x >= 0 && vertex.texture.x <= 1 && vertex.texture.y >= 0 && vertex.texture.y <= 1)
            << vertex.texture.x << ", " << vertex.texture.y;
    }
}

// Shapes in a heap, some of them hiding what lies behind: wherever one looks the frontmost shows, and a shape that lies
// wholly under a cover in front of it is not drawn.
TEST(GeometryTest, WhatIsLeftOutNeverShows) {
    Geometry geometry;
    RandomStream random(7);
    const Rect screen{{0, 0}, {1080, 1920}};
    std::vector<Rect> shapes;
    for (int index = 0; index < 400; ++index) {
        const Vec2 corner{static_cast<float>(random.Range(-100, 1080)), static_cast<float>(random.Range(-100, 1920))};
        const Vec2 size{static_cast<float>(random.Range(4, 400)), static_cast<float>(random.Range(4, 400))};
        // The index travels in the colour, low byte first, because 400 shapes do not fit in one
        // byte. The pieces are matched to their shapes by it.
        const std::array<std::uint8_t, 4> id{static_cast<std::uint8_t>(index), static_cast<std::uint8_t>(index >> 8)};
        shapes.push_back(Rect{corner, corner + size}.Intersection(screen));
        // Fewer than the covers that a frame keeps.
        if (index % 10 == 0) geometry.AddCover(shapes.back());
        // A cover is announced before its own shape is added, and must hide only what was added
        // earlier.
        geometry.AddUpright({}, {.position = corner, .color = id}, {.position = corner + size, .color = id}, screen);
    }
    geometry.Finish();

    // Each shape, or each part of one, is two triangles over a rectangle.
    struct Piece {
        Rect area;
        int shape = 0;
    };
    std::vector<Piece> pieces;
    const std::vector<Geometry::Vertex>& vertices = geometry.Vertices();
    ASSERT_EQ(vertices.size() % 6, 0u);
    for (std::size_t first = 0; first < vertices.size(); first += 6) {
        // Vertices 0 and 2 of the six are opposite corners of the rectangle.
        pieces.push_back({BoxBetween(vertices[first].position, vertices[first + 2].position),
                          vertices[first].color[0] | vertices[first].color[1] << 8});
    }

    for (int behind = 0; behind < static_cast<int>(shapes.size()); ++behind) {
        bool isHidden = false;
        for (std::size_t front = behind + 1; front < shapes.size(); ++front) {
            // Only a single cover over the whole shape counts; a shape hidden by several together
            // may still be drawn.
            isHidden |= front % 10 == 0 && shapes[front].Intersection(shapes[behind]) == shapes[behind];
        }
        const bool isDrawn = std::ranges::find(pieces, behind, &Piece::shape) != pieces.end();
        EXPECT_FALSE(isHidden && isDrawn) << "shape " << behind;
    }

    int hidden = 0;
    // Shape corners are whole numbers, so points at halves never fall on their edges.
    for (float y = 0.5f; y < 1920; y += 12) {
        for (float x = 0.5f; x < 1080; x += 12) {
            const auto contains = [x, y](const Rect& box) {
                return x > box.min.x && x < box.max.x && y > box.min.y && y < box.max.y;
            };
            int frontmost = -1;
            for (std::size_t index = 0; index < shapes.size(); ++index) {
                // Later shapes lie in front, so the last match wins. Pieces are searched the same
                // way, which relies on the vertices keeping the drawing order.
                if (contains(shapes[index])) frontmost = static_cast<int>(index);
            }
            int drawn = -1;
            int drawnHere = 0;
            for (const Piece& piece : pieces) {
                if (contains(piece.area)) drawn = piece.shape, ++drawnHere;
            }
            ASSERT_EQ(drawn, frontmost) << "at " << x << ", " << y;
            int heaped = 0;
            for (const Rect& shape : shapes) heaped += contains(shape);
            hidden += heaped - drawnHere;
        }
    }
    // Without this the test would also pass if nothing were ever left out.
    EXPECT_GT(hidden, 0);
}

TEST(RegionsTest, SolidsFillMostOfAFrameAndKeepClearOfItsWindow) {
    Bitmap bitmap(200, 100, 255);
    for (int y = 10; y < 50; ++y) {
        // One step below opaque is enough to keep a pixel out of the solids.
        for (int x = 40; x < 120; ++x) bitmap.At(x, y)[Bitmap::kAlpha] = 254;
    }
    // Bitmap rows run down and this rectangle upwards, so rows 10 to 49 become 0.5 to 0.9, widened
    // by half a pixel on each side.
    const Rect windowAndItsBlur{{39.5f / 200, 0.495f}, {120.5f / 200, 0.905f}};
    float area = 0;
    for (const Rect& solid : FindSolids(bitmap)) {
        EXPECT_TRUE(solid.Intersection(windowAndItsBlur).IsEmpty());
        area += AreaOf(solid);
    }
    // The window takes 80 by 40 of 200 by 100 pixels, or 0.16. Solids that do not overlap can thus
    // cover 0.84 at most, and 0.76 is the least accepted.
    EXPECT_NEAR(area, 0.8f, 0.04f);
}

TEST_F(RendererTest, VideoMemoryHoldsOnlyWhatWasLatelyDrawn) {
    const Sprite::Shape shape{.size = {300, 300}, .content = {{}, {300, 300}}};
    ShowSprite(R"({"position": [0, 600], "size": [300, 300], "Image": {}})", MakeSprite(shape));
    renderer.Draw();
    const std::size_t onePage = renderer.GetStatistics().textureBytes;

    Image& image = ShowSprite(R"({"size": [480, 480], "Image": {}})", sprites.front());
    std::size_t peak = 0;
    for (int count = 0; count < 120; ++count) {
        image.SetSprite(&MakeSprite(shape, 300));
        renderer.Draw();
        peak = std::max(peak, renderer.GetStatistics().textureBytes);
    }
    // However many pictures pass through, two pages suffice: those no longer shown must make room
    // for new ones.
    EXPECT_EQ(peak, 2 * onePage);
    image.SetSprite(&MakeSprite({.size = {2000, 2000}, .content = {{}, {2000, 2000}}}, 600));
    image.GetNode().SetSizeDelta({1000, 1000});
    renderer.Draw();
    EXPECT_GT(renderer.GetStatistics().textureBytes, onePage);

    // Off the screen the large picture is no longer drawn, and 320 frames must be enough for its
    // memory to be given back.
    image.GetNode().SetLocalPosition({5000, 0});
    for (int frame = 0; frame < 320; ++frame) renderer.Draw();
    Shoot();
    EXPECT_EQ(renderer.GetStatistics().textureBytes, onePage);
    // The first picture was on the screen all along and must have survived the clearing.
    EXPECT_EQ(At(-130, 600), kRed);
}

TEST_F(RendererTest, ADamagedPictureIsLoggedOnceAndLeftOut) {
    const Log::Capture log;
    const Sprite::Shape shape{.size = {64, 64}, .content = {{}, {64, 64}}};
    ShowSprite(R"({"size": [64, 64], "Image": {}})",
               sprites.emplace_back("Broken", shape, [] { return "no picture"; }));
    Shoot();
    Shoot();
    // The second draw must remember the failure instead of reporting it again.
    EXPECT_EQ(log.Errors().size(), 1u);
    EXPECT_EQ(At(0, 0), 0);
}

TEST_F(RendererTest, AResizedWindowMapsThePointerThroughTheLetterbox) {
    SDL_SetWindowSize(SDL_GetWindowFromID(window.Id()), 1000, 480);
    // The screen shrinks to 270 by 480 in this window, with bars of 365 at the sides. A press 27
    // into it is 108 on the screen, and 120 from the top is 1440 from the bottom.
    SDL_Event press{.button = {.type = SDL_MOUSEBUTTONDOWN, .button = SDL_BUTTON_LEFT, .x = 365 + 27, .y = 120}};
    SDL_PushEvent(&press);
    window.Poll(world.Events());
    Run(1);
    EXPECT_TRUE(world.Events().Pointer().isPressed);
    EXPECT_LT(Distance(world.Events().Pointer().position, {108, 1440}), 0.1f);
}

TEST_F(RendererTest, TheManyReportsOfAFastMouseMakeOneMoveAFrame) {
    const auto sweep = [&](int from, int to) {
        for (int x = from; x <= to; ++x) {
            SDL_Event motion{.motion = {.type = SDL_MOUSEMOTION, .x = x, .y = 100}};
            SDL_PushEvent(&motion);
        }
        window.Poll(world.Events());
        Run(1);
    };
    // The first sweep only sets the starting point. The second brings sixteen events of one window
    // pixel each, which add up to 32 screen pixels; the last event alone would make 2.
    sweep(100, 100);
    sweep(101, 116);
    EXPECT_NEAR(world.Events().Pointer().delta.x, 32, 0.1f);
}

}  // namespace
}  // namespace engine
