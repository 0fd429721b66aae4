/*
 * Packs small source trees written to a temporary folder, then loads the packages through the
 * engine's `Assets` to see what the game would get. `Write` adds a source, `Build` runs the packer
 * and returns its problems, and the tests inspect sprites, data and file times. Source, output and
 * cache folders stay the same within a test, so a later `Build` meets the results of the earlier
 * one. That is how the tests on rewriting and repair work.
 */
#include "pack/Packer.h"

#include <SDL_image.h>
#include <gmock/gmock.h>

#include "common/TemporaryFolder.h"
#include "engine/assets/Assets.h"
#include "engine/assets/DataAsset.h"
#include "engine/assets/InlineSpriteSet.h"
#include "engine/core/ContentError.h"
#include "engine/core/Files.h"
#include "engine/scene/World.h"
#include "pack/AssetCheck.h"

namespace pack {
namespace {

using namespace engine;
using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::ThrowsMessage;

class PackerTest : public testing::Test {
protected:
    void Write(const std::string& file, std::string_view text) {
        // A failed assertion leaves this helper but not the test that called it.
        ASSERT_TRUE(WriteFileAtomically(folder / "assets" / file, text));
    }
    /// 100 x 80, with a 20 x 30 box whose top left corner is at 10, 20.
    static std::string Svg(const std::string& attributes) {
        return R"(<svg xmlns="http://www.w3.org/2000/svg" width="100" height="80" )" + attributes +
               R"(><rect class="box" x="10" y="20" width="20" height="30"/></svg>)";
    }
    // Reads the middle pixel of the stored picture, taking it to have four bytes in the order red,
    // green, blue, alpha. The picture must be trimmed for this to hit the box: the middle of the
    // full drawing, at 50, 40, lies outside it.
    static Color CentreColor(const Sprite& sprite) {
        const std::string png = sprite.ReadPng();
        // SDL reads straight from `png`, which therefore has to outlive the call. The final 1
        // makes it close the stream.
        SDL_Surface* picture = IMG_Load_RW(SDL_RWFromConstMem(png.data(), static_cast<int>(png.size())), 1);
        const auto* pixel = static_cast<Uint8*>(picture->pixels) + picture->h / 2 * picture->pitch + picture->w / 2 * 4;
        const Color color = Color::FromBytes(pixel[0], pixel[1], pixel[2], pixel[3]);
        SDL_FreeSurface(picture);
        return color;
    }
    PackResult Build() { return Pack({folder / "assets", out, folder / "cache"}, packages); }

    TemporaryFolder folder;
    std::filesystem::path out = folder / "out";
    std::vector<std::string> packages{"art", "table", "unused"};
};

TEST_F(PackerTest, PicturesKeepTheirShapeAndLoseTheirMargins) {
    Write("art/deep/Body.svg", Svg(R"(data-raster="0.5" data-ppu="50" data-pivot="0.5 0" data-trimmed="Tight")"));
    Write("art/Panel.svg", Svg(R"(data-border="1 2 3 4")"));
    Write("table/Inline.spritesets.json", R"({"Sets/Both": ["Panel", "Body"]})");
    ASSERT_THAT(Build().problems, IsEmpty());

    const Assets assets(out, packages);
    const Sprite* body = assets.Find<Sprite>("Body");
    // The size comes from the drawing, not from the halved raster: 100 / 50 = 2 wide and 80 / 50 =
    // 1.6 high. The pivot at the middle of the bottom edge puts x from -1 to 1 and y from 0.
    EXPECT_EQ(body->Bounds(), (Rect{{-1, 0}, {1, 1.6f}}));
    // Heights count from the bottom here, so the box spans 10 to 30 across and 80 - 50 = 30 to 60
    // up. A margin of 2, one pixel at raster 0.5, is kept around it.
    EXPECT_LT(Distance(body->GetShape().content.min, {8, 28}), 0.01f);
    EXPECT_LT(Distance(body->GetShape().content.max, {32, 62}), 0.01f);
    EXPECT_LT(Distance(assets.Find<Sprite>("Tight")->Size(), {20, 30}), 0.01f);

    const Sprite* panel = assets.Find<Sprite>("Panel");
    // A picture with a border keeps its full area, margins included.
    EXPECT_EQ(panel->GetShape().content, (Rect{{}, {100, 80}}));
    // The attribute lists left, top, right, bottom, so 1 2 3 4 gives 1, 4 for left and bottom and
    // 3, 2 for right and top.
    EXPECT_EQ(panel->GetShape().borderLeftBottom, (Vec2{1, 4}));
    EXPECT_EQ(panel->GetShape().borderRightTop, (Vec2{3, 2}));

    // The set lies in another package than its sprites, yet yields the same objects, in the order
    // listed.
    EXPECT_THAT(assets.Find<InlineSpriteSet>("Sets/Both")->Sprites(), ElementsAre(panel, body));
    EXPECT_EQ(assets.Find<DataAsset>("Body"), nullptr);
    // A package without a source folder is still written, with nothing in it.
    EXPECT_THAT(assets.FindPackage("unused")->Everything(), IsEmpty());
}

TEST_F(PackerTest, OnlyAChangeRewritesAPackageAndAStylesheetCountsAsOne) {
    Write("art/Box.svg", Svg(R"(data-variants="Plain:base.css Tinted:base.css+tint.css")"));
    Write("art/base.css", ".box { fill: #f00 }");
    Write("art/tint.css", ".box { fill: #0f0 }");
    Build();
    // Moving the time back an hour makes a rewrite show even if it follows within the same tick of
    // the file clock.
    const auto longAgo = last_write_time(out / "art") - std::chrono::hours(1);
    last_write_time(out / "art", longAgo);
    Build();
    EXPECT_EQ(last_write_time(out / "art"), longAgo);

    // The drawing itself is untouched, so a new colour proves that the stylesheet counts as a
    // source.
    Write("art/tint.css", ".box { fill: #00f }");
    Build();
    const Assets assets(out, packages);
    EXPECT_EQ(CentreColor(*assets.Find<Sprite>("Plain")), (Color{1, 0, 0}));
    EXPECT_EQ(CentreColor(*assets.Find<Sprite>("Tinted")), (Color{0, 0, 1}));
    // A drawing with variants yields assets under their names and none under its own.
    EXPECT_EQ(assets.Find<Sprite>("Box"), nullptr);
}

TEST_F(PackerTest, ATableFolderBecomesOneAsset) {
    Write("table/TextTable/b.json", R"({"Yes": 1})");
    Write("table/TextTable/a.json", R"({"No": 2, "Maybe": 3})");
    Build();
    // The files join in the order of their names, not of their writing, and the keys keep their
    // order within a file.
    EXPECT_EQ(Assets(out, packages).Find<DataAsset>("TextTable")->Content().Dump(), R"({"No":2,"Maybe":3,"Yes":1})");
}

TEST_F(PackerTest, EveryFaultySourceIsNamed) {
    Write("art/Odd.svg", Svg(R"(data-pivot="middle")"));
    // Both children have a "size", which is no repetition, as a key has to be unique within its
    // own object alone.
    Write("art/Row.template.json", R"({"children": {"Icon": {"size": 1}, "Text": {"size": 1}, "Icon": {}}})");
    Write("art/Twin.json", "{}");
    Write("art/notes.txt", "");
    Write("stray/Lost.json", "{}");
    Write("table/Broken.json", "{");
    Write("table/TextTable/a.json", R"({"Yes": 1})");
    Write("table/TextTable/b.json", R"({"Yes": 2})");
    Write("table/Twin.json", "{}");
    // The order is part of the check: the folder that is no package first, then the packages as
    // listed, with their files by path. A clash is reported at the later file and names the
    // earlier.
    EXPECT_THAT(Build().problems, ElementsAre(HasSubstr("stray"), HasSubstr(R"(art/Odd.svg: data-pivot="middle")"),
                                              HasSubstr(R"(art/Row.template.json: the key "Icon" occurs twice)"),
                                              HasSubstr("art/notes.txt"), HasSubstr("table/Broken.json"),
                                              HasSubstr(R"(b.json: the id "Yes" is also in a.json)"),
                                              AllOf(HasSubstr("table/Twin.json"), HasSubstr("art/Twin.json"))));
}

TEST_F(PackerTest, TheCheckNamesFilePlaceAndValue) {
    Write("art/Good.template.json", R"({"Image": {}})");
    Write("art/Bad.template.json", R"({"children": {"Icon": {"Image": {"sprite": "Nowhere"}}}})");
    Build();
    const Assets assets(out, packages);
    // Neither the assets nor the world is passed to the check; they just have to be alive while it
    // runs.
    const World world({.packages = packages, .sortingLayers = {"Default"}}, 1);
    std::vector<std::string> problems;
    CheckAssets(problems);
    EXPECT_THAT(problems,
                ElementsAre(AllOf(HasSubstr("art/Bad.template.json"), HasSubstr("Icon"), HasSubstr("Nowhere"))));
}

TEST_F(PackerTest, TheBudgetCoversAllPackagesTogether) {
    Write("table/Prices.json", R"({"Sword": 12345})");
    Build();
    std::uintmax_t bytes = 0;
    for (const std::string& package : packages) bytes += file_size(out / package);

    const Folders folders{folder / "assets", out, folder / "cache"};
    // The limit is inclusive: the exact total passes, and one byte less is refused.
    EXPECT_TRUE(Pack(folders, packages, bytes).problems.empty());
    EXPECT_THAT(Pack(folders, packages, bytes - 1).problems, ElementsAre(HasSubstr("at most")));
}

TEST_F(PackerTest, AMissingOrDamagedPackageIsRefusedAndPackedAgain) {
    Write("table/Prices.json", R"({"Sword": 12345})");
    Build();
    const std::string whole = *ReadFile(out / "table");
    // Opening anew in each call makes it read the files as they are on disk at that moment.
    const auto open = [&] { Assets(out, packages).Verify(); };

    std::string flipped = whole;
    // 12345 becomes 92345, which keeps the length and is still valid JSON, so neither of those
    // would give the damage away.
    flipped[whole.find("12345")] = '9';
    for (const std::string& damaged : {flipped, whole.substr(0, whole.size() / 2), std::string()}) {
        ASSERT_TRUE(WriteFileAtomically(out / "table", damaged));
        EXPECT_THAT(open, ThrowsMessage<ContentError>(HasSubstr("table is damaged")));
        // No source has changed since the first build, so the packer has to notice the damaged
        // output itself.
        Build();
        EXPECT_NO_THROW(open());
    }
    remove(out / "table");
    EXPECT_THAT(open, ThrowsMessage<ContentError>(HasSubstr("table is missing")));
}

}  // namespace
}  // namespace pack
