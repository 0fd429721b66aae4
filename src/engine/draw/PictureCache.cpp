#include "engine/draw/PictureCache.h"

#include <atomic>
#include <bit>
#include <thread>

#include "engine/assets/Sprite.h"
#include "engine/core/Log.h"
#include "engine/draw/Font.h"
#include "engine/draw/GlyphBitmap.h"
#include "engine/scene/World.h"

namespace engine {
namespace {

/// Each holds a whole decoded file, so more would raise the peak of memory.
constexpr std::size_t kDecodingThreads = 4;
constexpr float kSmallestStoredSide = 24;
constexpr float kScenerySide = 1000;

/// The least of `base` times a power of two that reaches `wanted`.
float OctaveAbove(float wanted, float base) {
    int exponent = 0;
    std::frexp(wanted / base * 0.999f, &exponent);
    return std::ldexp(base, exponent);
}

/// Between one and two stored pixels for each drawn one stay sharp under bilinear filtering, and do not shimmer.
/// Scenery does without that reserve, which would double the memory.
float StoredDensity(const Sprite& sprite, float drawn, float screen) {
    const Vec2 size = sprite.GetShape().content.Size();
    const float side = std::max({size.x, size.y, 1.f});
    if (side >= kScenerySide && drawn > screen * 0.45f) return screen;
    return OctaveAbove(std::max(drawn, kSmallestStoredSide / side), screen * std::numbers::sqrt2_v<float>);
}

/// In steps of half an octave. Small text gets the reserve that keeps it crisp wherever it falls between pixels.
int StoredEmSize(float drawn) {
    const float wanted = std::clamp(std::min(drawn * 1.41f, std::max(drawn, 64.f)), 22.f, 256.f);
    return std::lround(std::min(OctaveAbove(wanted, 32), OctaveAbove(wanted, 45)));
}

}  // namespace

void PictureCache::BeginFrame(float screenWidthInPixels) {
    // In steps, so that dragging the window's edge does not make everything anew in each frame.
    screenDensity_ = std::ceil(screenWidthInPixels / World::kScreenWidth * 16) / 16;
    store_.BeginFrame(screenWidthInPixels);
}

float PictureCache::FileDensity(const Sprite& sprite) {
    const auto [known, isNew] = fileDensities_.try_emplace(&sprite);
    if (isNew) known->second = Bitmap::WidthOfPng(sprite.ReadPng()) / std::max(sprite.GetShape().content.Size().x, 1.f);
    return known->second;
}

const Picture& PictureCache::OfSprite(const Sprite& sprite, float fileDensity, float density, Look look) {
    float share = StoredDensity(sprite, density, screenDensity_) / fileDensity;
    if (share > 0.9f) share = 1;
    const TextureStore::Key key{&sprite,
                                std::uint64_t{std::bit_cast<std::uint32_t>(share)} << 1 | (look != Look::Plain)};
    if (const Picture* picture = store_.Find(key)) return *picture;

    if (std::ranges::find(missing_, key, &Missing::key) == missing_.end()) {
        missing_.push_back({key, &sprite, share, look, sprite.ReadPng()});
    }
    return White();
}

const Picture& PictureCache::OfGlyph(const Font& font, char32_t character, float pixelsPerEm, float outline) {
    // The letters of a label come one after another at the same size.
    if (pixelsPerEm != lastPixelsPerEm_) {
        lastPixelsPerEm_ = pixelsPerEm;
        lastEmSize_ = StoredEmSize(pixelsPerEm);
    }
    const int emSize = lastEmSize_;
    const auto hundredths = static_cast<std::uint64_t>(std::ceil(std::min(outline, 0.5f) * 100));
    const TextureStore::Key key{&font, hundredths << 48 | static_cast<std::uint64_t>(emSize) << 32 | character};
    if (const Picture* picture = store_.Find(key)) return *picture;

    GlyphBitmap glyph = MakeGlyphBitmap(font, character, emSize, hundredths / 100.f);
    return store_.Add(key, std::move(glyph.bitmap), glyph.extent);
}

const Picture& PictureCache::White() {
    const TextureStore::Key key{this};
    const Picture* picture = store_.Find(key);
    return picture ? *picture : store_.Add(key, Bitmap(2, 2, 255));
}

bool PictureCache::MakeMissing() {
    if (missing_.empty()) return false;
    {
        std::atomic<std::size_t> next = 0;
        const auto work = [&] {
            for (std::size_t index = next++; index < missing_.size(); index = next++) Decode(missing_[index]);
        };
        std::vector<std::jthread> threads;
        while (threads.size() + 1 < std::min(missing_.size(), kDecodingThreads)) threads.emplace_back(work);
        work();
    }
    for (Missing& missing : missing_) {
        if (missing.bitmap.IsEmpty()) {
            Log::Error("The picture of the sprite {0} is damaged", missing.sprite->Name());
            missing.bitmap = Bitmap(1, 1);
        }
        store_.Add(missing.key, std::move(missing.bitmap));
    }
    missing_.clear();
    return true;
}

void PictureCache::Decode(Missing& missing) {
    missing.bitmap = Bitmap::FromPng(missing.png, missing.share);
    if (missing.look == Look::Silhouette) missing.bitmap.Whiten();
}

}  // namespace engine
