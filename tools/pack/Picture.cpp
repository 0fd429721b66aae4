/*
 * Draws an SVG with rsvg-convert, once for each distinct style, and cuts away the clear margins.
 * RenderPicture joins everything that affects the result into a cache key; RenderVariant fills the
 * cache folder with the picture and a JSON file of its shapes, from which the items are then
 * built, whether the result is fresh or cached. Pixel rows count down from the top while shape
 * coordinates count up from the bottom, so each conversion between them flips y.
 */
#include "pack/Picture.h"

#include <SDL.h>
#include <SDL_image.h>

#include <memory>
#include <stdexcept>

#include "engine/assets/PackageFormat.h"
#include "engine/core/Files.h"
#include "engine/core/Format.h"
#include "pack/Process.h"
#include "pack/SvgHeader.h"

namespace pack {
namespace {

namespace fs = std::filesystem;
using engine::Json;
using engine::Sprite;
using engine::Vec2;
using engine::PackageFormat::kSprite;
using engine::PackageFormat::ShapeToJson;
using Surface = std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)>;

// Part of every cache key: change it when the same source should give another result.
constexpr std::string_view kPictureRecipe = "picture 2";
// RenderVariant writes both names and RenderPicture looks for them in the cached folder. Results
// cached earlier keep the old names, so renaming one calls for a new recipe too.
constexpr char kPngFile[] = "picture.png";
constexpr char kShapesFile[] = "shapes.json";

Surface LoadRgba(const fs::path& png) {
    const Surface loaded(IMG_Load(png.c_str()), SDL_FreeSurface);
    if (!loaded) throw std::runtime_error(IMG_GetError());
    // Gives four bytes per pixel in the order red, green, blue, alpha, on any byte order. PixelAt
    // and Outline count on that.
    return {SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_RGBA32, 0), SDL_FreeSurface};
}

Uint8* PixelAt(const SDL_Surface& surface, int x, int y) {
    // Rows lie pitch bytes apart, which can be more than four times the width. Widening before the
    // multiplication keeps large pictures from overflowing an int.
    return static_cast<Uint8*>(surface.pixels) + std::ptrdiff_t{y} * surface.pitch + std::ptrdiff_t{x} * 4;
}

/// The box around every pixel that shows; the whole picture when none does.
SDL_Rect Outline(const SDL_Surface& surface) {
    // The left and top start at the far edges, so that the first row with a visible pixel replaces
    // them.
    int left = surface.w, right = 0, top = surface.h, bottom = 0;
    for (int y = 0; y < surface.h; ++y) {
        const Uint8* alpha = PixelAt(surface, 0, y) + 3;
        // The range excludes its end: a row with the alphas 0 0 9 5 0 gives first 2 and end 4. In
        // a clear row the two meet, and the row is skipped.
        std::ptrdiff_t first = 0, end = surface.w;
        while (first < end && alpha[first * 4] == 0) ++first;
        while (first < end && alpha[(end - 1) * 4] == 0) --end;
        if (first == end) continue;
        left = std::min(left, static_cast<int>(first));
        right = std::max(right, static_cast<int>(end));
        top = std::min(top, y);
        bottom = y + 1;
    }
    // A row that shows sets bottom to at least 1, so 0 means that none did.
    return bottom == 0 ? SDL_Rect{0, 0, surface.w, surface.h} : SDL_Rect{left, top, right - left, bottom - top};
}

void SavePart(const SDL_Surface& surface, const SDL_Rect& part, const fs::path& png) {
    // The view borrows the pixels and the pitch of the larger surface, starting at the corner of
    // the part. Nothing is copied, so the surface must outlive the view.
    const Surface view(SDL_CreateRGBSurfaceWithFormatFrom(PixelAt(surface, part.x, part.y), part.w, part.h, 32,
                                                          surface.pitch, SDL_PIXELFORMAT_RGBA32),
                       SDL_FreeSurface);
    if (IMG_SavePNG(view.get(), png.c_str()) != 0) throw std::runtime_error(IMG_GetError());
}

void SaveText(const fs::path& file, std::string_view text) {
    if (!engine::WriteFileAtomically(file, text)) throw std::runtime_error("cannot write " + file.string());
}

/// Leaves the picture in the folder, with its shape as drawn and its shape when trimmed to the outline.
void RenderVariant(const fs::path& source, const SvgHeader& header, const std::string& style, const fs::path& folder) {
    // A length of 2.5 at raster 2 becomes 5 pixels; one of 0.1 would round to 0 and is raised to
    // 1.
    const auto pixels = [&](float length) { return std::to_string(std::max(1L, std::lround(length * header.raster))); };
    const fs::path png = folder / kPngFile;
    SaveText(folder / "style.css", style);
    RunProcess({"rsvg-convert", "--width", pixels(header.shape.size.x), "--height", pixels(header.shape.size.y),
                "--stylesheet", folder / "style.css", "--output", png, source});

    const Surface surface = LoadRgba(png);
    const SDL_Rect whole{0, 0, surface->w, surface->h};
    const SDL_Rect outline = Outline(*surface);
    const auto toShapeSpace = [&](int x, int y) {
        // Dividing by the size really drawn, not by the raster, makes the full picture map to
        // exactly the shape's size even after rounding. With 100 pixels for a width of 50, x = 25
        // becomes 12.5.
        return header.shape.size * Vec2{static_cast<float>(x) / whole.w, static_cast<float>(y) / whole.h};
    };

    // One clear pixel stays around the outline, so that the edge is smooth when the sprite is turned.
    const SDL_Rect padded{outline.x - 1, outline.y - 1, outline.w + 2, outline.h + 2};
    SDL_Rect kept = whole;
    const bool isSliced = header.shape.borderLeftBottom != Vec2{} || header.shape.borderRightTop != Vec2{};
    // The intersection cuts off padding that leaves the picture. In one of 100 by 80, an outline
    // at 0, 10 of 100 by 30 is padded to -1, 9 of 102 by 32 and kept as 0, 9 of 100 by 32. A
    // sliced picture, one with any border, stays whole.
    if (!isSliced) SDL_IntersectRect(&padded, &whole, &kept);
    if (!SDL_RectEquals(&kept, &whole)) SavePart(*surface, kept, png);
    Sprite::Shape shape = header.shape;
    // The size stays that of the uncropped picture; content says where the kept part lies in it.
    // In the example above, y runs from 80 - 9 - 32 = 39 to 80 - 9 = 71 pixels.
    shape.content = {toShapeSpace(kept.x, whole.h - kept.y - kept.h), toShapeSpace(kept.x + kept.w, whole.h - kept.y)};

    // The trimmed shape has its origin at the lower left of the outline. Its content can reach
    // past its size by the clear padding: in the example the corner is at y = 40, so content runs
    // from -1 to 31 pixels around a height of 30.
    const Vec2 corner = toShapeSpace(outline.x, whole.h - outline.y - outline.h);
    const Sprite::Shape trimmed{.size = toShapeSpace(outline.w, outline.h),
                                .content = {shape.content.min - corner, shape.content.max - corner},
                                .pixelsPerUnit = shape.pixelsPerUnit};
    const Json shapes = Json::Object({{"whole", ShapeToJson(shape)}, {"trimmed", ShapeToJson(trimmed)}});
    SaveText(folder / kShapesFile, shapes.Dump());
}

}  // namespace

std::vector<Item> RenderPicture(const fs::path& source, const Cache& cache) {
    // Left to itself the library starts up on first use, which is not safe from several threads.
    [[maybe_unused]] static const int formats = IMG_Init(IMG_INIT_PNG);

    const std::string svg = ReadWhole(source);
    const SvgHeader header = SvgHeader::Parse(source.stem(), svg);
    std::string inputs = std::string(kPictureRecipe) + svg;
    // The contents of linked files belong to the key, or a change in one would leave an outdated
    // picture in use.
    for (const std::string& file : header.linkedFiles) inputs += ReadWhole(source.parent_path() / file);

    std::vector<Item> items;
    for (const SvgHeader::Variant& variant : header.variants) {
        std::string style;
        // Sheets keep the order in which the variant names them, which matters to CSS when rules
        // conflict. The line break separates a sheet that does not end in one from the next.
        for (const std::string& sheet : variant.stylesheets) style += ReadWhole(source.parent_path() / sheet) + "\n";
        // The variant's name is not in the key, so variants with equal styles share one result.
        const fs::path result =
            cache.Get(inputs + style, [&](const fs::path& folder) { RenderVariant(source, header, style, folder); });
        const Json shapes = Json::Parse(ReadWhole(result / kShapesFile));
        const auto describe = [&](std::string_view shape) {
            return Json::Object({{"shape", shapes[shape]}, {"picture", variant.name}});
        };
        items.push_back({kSprite, variant.name, describe("whole"), result / kPngFile});
        // The trimmed sprite has no file: it refers by name to the variant's sprite and uses that
        // picture with another shape.
        if (!header.trimmedName.empty()) items.push_back({kSprite, header.trimmedName, describe("trimmed")});
    }
    return items;
}

}  // namespace pack
