#pragma once

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/draw/Bitmap.h"
#include "engine/draw/Picture.h"
#include "engine/draw/SdlOwner.h"

namespace engine {

/// Video memory. Small bitmaps share an atlas page, so that most of a frame is one draw call; when the page spills
/// over, it is packed afresh with only what is still in use. A large bitmap has a texture of its own, which is freed
/// once it has not been drawn for a while, or sooner when many are out of use.
class TextureStore {
public:
    /// What a bitmap was made from, and which rendition of that it is.
    struct Key {
        const void* source = nullptr;
        std::uint64_t variant = 0;

        bool operator==(const Key&) const = default;
    };

    explicit TextureStore(SDL_Renderer& renderer);
    ~TextureStore();

    /// Tidies up, which ends the life of all pictures handed out so far.
    void BeginFrame(float screenWidthInPixels);
    const Picture* Find(const Key& key);
    /// The bitmap must not be empty.
    const Picture& Add(const Key& key, Bitmap bitmap, const Rect& extent = {});
    std::size_t Bytes() const;

private:
    struct Page;
    struct Entry {
        Picture picture;
        /// Kept for the next packing; empty when it has its own texture.
        Bitmap padded;
        SdlOwner<SDL_Texture> ownTexture;
        std::size_t ownBytes = 0;
        std::int64_t lastUse = 0;
    };
    struct KeyHash {
        std::size_t operator()(const Key& key) const {
            return reinterpret_cast<std::uintptr_t>(key.source) ^ (key.variant * 0x9E3779B97F4A7C15);
        }
    };

    /// Where an entry lies. The slots sit side by side, so that a look-up reads one or two cache lines, where the
    /// map's own buckets would chase cold nodes of other entries.
    struct Slot {
        Key key;
        Entry* entry = nullptr;
    };

    Entry* Lookup(const Key& key) const;
    std::size_t SlotOf(const Key& key) const;
    void Index(const Key& key, Entry& entry);
    /// After entries went, or to make room.
    void Reindex();
    SdlOwner<SDL_Texture> NewTexture(int width, int height) const;
    void PutOnPage(Entry& entry);
    void DropUnused();
    void Repack();
    std::size_t PageBytes() const { return std::size_t{Bitmap::kChannels} * pageSide_ * pageSide_; }

    SDL_Renderer& renderer_;
    std::unordered_map<Key, Entry, KeyHash> entries_;
    /// Open addressing over a power of two, at most half full.
    std::vector<Slot> slots_;
    int slotBits_ = 0;
    /// The entries with a texture of their own, so that tidying up need not visit every glyph. It may still name some
    /// that are gone.
    std::vector<Key> ownKeys_;
    std::vector<std::unique_ptr<Page>> pages_;
    int largestSide_ = 0;
    int pageSide_ = 0;
    std::int64_t frame_ = 0;
    std::int64_t lastRepack_ = 0;
    /// What one frame filled when the pages were last packed.
    std::size_t pagesNeeded_ = 1;
};

}  // namespace engine
