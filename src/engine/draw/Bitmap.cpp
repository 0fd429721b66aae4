#include "engine/draw/Bitmap.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/draw/SdlOwner.h"

namespace engine {
namespace {

SdlOwner<SDL_Surface> SurfaceOver(const Bitmap& bitmap) {
    return SdlOwner<SDL_Surface>(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(bitmap.bytes.data()),
                                                                    bitmap.width, bitmap.height, 32, bitmap.Pitch(),
                                                                    SDL_PIXELFORMAT_BGRA32));
}

/// Calls `take(old, share)` for the old pixels under the new pixel `index`, when `from` pixels become `to`.
template <class Take>
void ForEachCovered(int index, int from, int to, Take take) {
    const int begin = index * from;
    const int end = begin + from;
    const float unit = 1.f / from;
    for (int old = begin / to; old * to < end; ++old) {
        take(old, (std::min(end, (old + 1) * to) - std::max(begin, old * to)) * unit);
    }
}

std::uint8_t* RowOf(const SDL_Surface& surface, int y) {
    return static_cast<std::uint8_t*>(surface.pixels) + std::ptrdiff_t{y} * surface.pitch;
}

/// From straight red, green, blue and alpha to a bitmap's kind of pixels.
void SwapAndPremultiply(SDL_Surface& surface) {
    for (int y = 0; y < surface.h; ++y) {
        std::uint8_t* pixel = RowOf(surface, y);
        for (int x = 0; x < surface.w; ++x, pixel += Bitmap::kChannels) {
            std::swap(pixel[0], pixel[2]);
            const unsigned alpha = pixel[Bitmap::kAlpha];
            if (alpha == 255) continue;
            for (int channel = 0; channel < Bitmap::kAlpha; ++channel)
                pixel[channel] = (pixel[channel] * alpha + 127) / 255;
        }
    }
}

/// The old columns under each new one, with their shares, worked out once for all the rows.
struct CoveredColumns {
    struct Part {
        /// Where the old pixel starts in a row of channels.
        int offset = 0;
        float share = 0;
    };

    CoveredColumns(int from, int to) {
        firsts.reserve(to + 1);
        firsts.push_back(0);
        for (int column = 0; column < to; ++column) {
            ForEachCovered(column, from, to, [&](int old, float share) {
                parts.push_back({old * Bitmap::kChannels, share});
            });
            firsts.push_back(static_cast<int>(parts.size()));
        }
    }

    std::vector<Part> parts;
    /// The parts of the new column `x` run from `firsts[x]` to `firsts[x + 1]`.
    std::vector<int> firsts;
};

/// Adds `source` times `share` to `mixed`, in blocks of a fixed length that the compiler makes vector code of.
void AddShare(float* __restrict mixed, const std::uint8_t* __restrict source, int count, float share) {
    constexpr int kBlock = 16;
    int index = 0;
    for (; index + kBlock <= count; index += kBlock) {
        for (int lane = 0; lane < kBlock; ++lane) mixed[index + lane] += source[index + lane] * share;
    }
    for (; index < count; ++index) mixed[index] += source[index] * share;
}

Bitmap ShrunkCopy(const SDL_Surface& surface, int columns, int rows) {
    constexpr int kChannels = Bitmap::kChannels;
    Bitmap shrunk(columns, rows);
    const int pitch = surface.w * kChannels;
    const CoveredColumns covered(surface.w, columns);
    std::vector<float> mixedRow(pitch);
    float* const mixed = mixedRow.data();
    for (int y = 0; y < rows; ++y) {
        std::fill_n(mixed, pitch, 0.f);
        ForEachCovered(y, surface.h, rows,
                       [&](int old, float share) { AddShare(mixed, RowOf(surface, old), pitch, share); });
        std::uint8_t* target = shrunk.At(0, y);
        for (int x = 0; x < columns; ++x) {
            float sum[kChannels] = {};
            for (int part = covered.firsts[x]; part < covered.firsts[x + 1]; ++part) {
                const float* source = mixed + covered.parts[part].offset;
                const float share = covered.parts[part].share;
                for (int channel = 0; channel < kChannels; ++channel) sum[channel] += source[channel] * share;
            }
            for (const float value : sum) *target++ = static_cast<std::uint8_t>(value + 0.5f);
        }
    }
    return shrunk;
}

}  // namespace

// It works within the decoder's own surface: a second copy at full size would be the peak of the game's memory.
Bitmap Bitmap::FromPng(std::string_view png, float share) {
    // SDL_image starts its decoder on first use, which two threads must not do at once.
    [[maybe_unused]] static const int formats = IMG_Init(IMG_INIT_PNG);
    SdlOwner<SDL_Surface> decoded(IMG_Load_RW(SDL_RWFromConstMem(png.data(), static_cast<int>(png.size())), 1));
    if (decoded && decoded->format->format != SDL_PIXELFORMAT_RGBA32) {
        decoded.reset(SDL_ConvertSurfaceFormat(decoded.get(), SDL_PIXELFORMAT_RGBA32, 0));
    }
    if (!decoded) return {};
    SwapAndPremultiply(*decoded);

    const auto shrink = [share](int side) { return static_cast<int>(std::ceil(side * share)); };
    if (share < 1) return ShrunkCopy(*decoded, shrink(decoded->w), shrink(decoded->h));
    Bitmap bitmap(decoded->w, decoded->h);
    for (int y = 0; y < bitmap.height; ++y) std::memcpy(bitmap.At(0, y), RowOf(*decoded, y), bitmap.Pitch());
    return bitmap;
}

int Bitmap::WidthOfPng(std::string_view png) {
    constexpr std::size_t kWidthOffset = 16;
    std::uint32_t width = 0;
    if (png.size() >= kWidthOffset + sizeof width) std::memcpy(&width, &png[kWidthOffset], sizeof width);
    return std::max(static_cast<int>(SDL_SwapBE32(width)), 1);
}

std::string Bitmap::ToPng() const {
    const SdlOwner<SDL_Surface> opaque(SDL_ConvertSurfaceFormat(SurfaceOver(*this).get(), SDL_PIXELFORMAT_RGB24, 0));
    // Room for pixels that do not compress at all.
    std::string png(bytes.size() * 2 + 1024, '\0');
    SDL_RWops* stream = SDL_RWFromMem(png.data(), static_cast<int>(png.size()));
    const bool isSaved = opaque && IMG_SavePNG_RW(opaque.get(), stream, 0) == 0;
    png.resize(isSaved ? SDL_RWtell(stream) : 0);
    SDL_RWclose(stream);
    return png;
}

Bitmap Bitmap::Shrunk(int columns, int rows) const {
    return ShrunkCopy(*SurfaceOver(*this), columns, rows);
}

Bitmap Bitmap::Padded() const {
    Bitmap padded(width + 2, height + 2);
    for (int y = 0; y < padded.height; ++y) {
        const int source = std::clamp(y - 1, 0, height - 1);
        std::memcpy(padded.At(0, y), At(0, source), kChannels);
        std::memcpy(padded.At(1, y), At(0, source), Pitch());
        std::memcpy(padded.At(width + 1, y), At(width - 1, source), kChannels);
    }
    return padded;
}

void Bitmap::Whiten() {
    for (std::size_t pixel = 0; pixel < bytes.size(); pixel += kChannels) {
        std::memset(&bytes[pixel], bytes[pixel + kAlpha], kAlpha);
    }
}

}  // namespace engine
