/*
 * Uploads bitmaps to SDL textures and finds them again by key. BeginFrame has to run before the
 * first Add, as it sets the page size that decides between a shared page and a texture of its own.
 * Find and Add stamp an entry with the current frame, and the tidying and repacking at the start
 * of later frames go by that stamp. slots_ points into entries_, whose elements keep their
 * address, so it must be rebuilt or cleared whenever entries are erased.
 */
#include "engine/draw/TextureStore.h"

#include <SDL.h>
#include <stb_rect_pack.h>

#include <bit>
#include <functional>
#include <stdexcept>
#include <string>

#include "engine/draw/Regions.h"

namespace engine {
namespace {

constexpr int kFramesKeptUnused = 240;
/// A frame that really needs two pages must not be repacked over and over.
constexpr int kFramesBetweenRepacks = 300;
constexpr int kFramesBetweenTidying = 4;

/// Room for some four screenfuls of pictures.
int PageSideFor(float screenWidthInPixels) {
    // A screen 1080 pixels wide gives 2.8, rounded up to 3: pages of 3072. The result stays within
    // 2048 and 4096.
    return std::clamp(static_cast<int>(std::ceil(screenWidthInPixels / 384)), 2, 4) * 1024;
}

}  // namespace

struct TextureStore::Page {
    Page(SdlOwner<SDL_Texture> pageTexture, int side) : texture(std::move(pageTexture)), nodes(side) { Clear(); }

    void Clear() {
        const int side = static_cast<int>(nodes.size());
        // The packer keeps pointers into itself and into `nodes`, so a page must not move; pages_
        // holds it by pointer.
        stbrp_init_target(&packer, side, side, nodes.data(), side);
    }

    SdlOwner<SDL_Texture> texture;
    std::vector<stbrp_node> nodes;
    stbrp_context packer{};
};

TextureStore::TextureStore(SDL_Renderer& renderer) : renderer_(renderer) {
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(&renderer, &info);
    largestSide_ = std::max(std::min(info.max_texture_width, info.max_texture_height), 2048);
}

TextureStore::~TextureStore() = default;

void TextureStore::BeginFrame(float screenWidthInPixels) {
    ++frame_;
    const int side = std::min(PageSideFor(screenWidthInPixels), largestSide_);
    // True on the first frame too. What counts as small depends on the page's side, so nothing is
    // carried over to a new one.
    if (side != pageSide_) {
        entries_.clear();
        slots_.clear();
        ownKeys_.clear();
        pages_.clear();
        pageSide_ = side;
    }
    if (frame_ % kFramesBetweenTidying == 0) DropUnused();
    // The frame since the repack has filled the pages with what it drew, so their number is what
    // one frame needs.
    if (frame_ == lastRepack_ + 1) pagesNeeded_ = std::max<std::size_t>(pages_.size(), 1);
    // If one frame needs two pages, a third brings a repack at once, but two are left alone until
    // more than 300 frames have passed.
    if (pages_.size() > (frame_ - lastRepack_ > kFramesBetweenRepacks ? 1 : pagesNeeded_)) Repack();
}

const Picture* TextureStore::Find(const Key& key) {
    Entry* const found = Lookup(key);
    if (!found) return nullptr;
    Entry& entry = *found;
    entry.lastUse = frame_;
    if (!entry.picture.texture) PutOnPage(entry);
    return &entry.picture;
}

const Picture& TextureStore::Add(const Key& key, Bitmap bitmap, const Rect& extent) {
    if (std::max(bitmap.width, bitmap.height) > largestSide_) {
        bitmap = bitmap.Shrunk(std::min(bitmap.width, largestSide_), std::min(bitmap.height, largestSide_));
    }
    Entry& entry = entries_[key];
    Index(key, entry);
    entry.lastUse = frame_;
    entry.picture = {.solids = FindSolids(bitmap), .extent = extent};
    // With pages of 2048 the limits are 682 a side and 104857 pixels: 600 by 150 goes on a page,
    // 400 by 300 gets its own texture.
    const bool isSmall = std::max(bitmap.width, bitmap.height) <= pageSide_ / 3 &&
                         bitmap.width * bitmap.height <= pageSide_ * pageSide_ / 40;
    if (isSmall) {
        entry.padded = bitmap.Padded();
        PutOnPage(entry);
        return entry.picture;
    }
    entry.ownTexture = NewTexture(bitmap.width, bitmap.height);
    // The key may still be listed from an entry that is gone, and a second copy would make Bytes
    // count the texture twice.
    if (std::ranges::find(ownKeys_, key) == ownKeys_.end()) ownKeys_.push_back(key);
    entry.ownBytes = bitmap.bytes.size();
    SDL_UpdateTexture(entry.ownTexture.get(), nullptr, bitmap.bytes.data(), bitmap.Pitch());
    entry.picture.texture = entry.ownTexture.get();
    entry.picture.isOpaque = IsAllOpaque(bitmap);
    entry.picture.patches = FindPatches(bitmap);
    return entry.picture;
}

std::size_t TextureStore::Bytes() const {
    std::size_t bytes = pages_.size() * PageBytes();
    for (const Key& key : ownKeys_) {
        if (const Entry* entry = Lookup(key)) bytes += entry->ownBytes;
    }
    return bytes;
}

TextureStore::Entry* TextureStore::Lookup(const Key& key) const {
    if (slots_.empty()) return nullptr;
    const std::size_t mask = slots_.size() - 1;
    // Linear probing ends at the key or at an empty slot, whose null entry is the answer for a
    // miss. The table is at most half full, so there is an empty one to stop at.
    for (std::size_t at = SlotOf(key);; at = (at + 1) & mask) {
        const Slot& slot = slots_[at];
        if (!slot.entry || slot.key == key) return slot.entry;
    }
}

std::size_t TextureStore::SlotOf(const Key& key) const {
    // The top bits of the product depend on all of the hash, which its low bits do not.
    return static_cast<std::size_t>((std::uint64_t{KeyHash()(key)} * 0x9E3779B97F4A7C15) >> (64 - slotBits_));
}

void TextureStore::Index(const Key& key, Entry& entry) {
    // The entry is already in entries_, so Reindex picks it up. Of 64 slots 32 may be taken; the
    // 33rd entry doubles them.
    if (entries_.size() * 2 > slots_.size()) return Reindex();
    const std::size_t mask = slots_.size() - 1;
    std::size_t at = SlotOf(key);
    while (slots_[at].entry && !(slots_[at].key == key)) at = (at + 1) & mask;
    slots_[at] = {key, &entry};
}

void TextureStore::Reindex() {
    slotBits_ = std::max(6, static_cast<int>(std::bit_width(entries_.size() * 2)));
    slots_.assign(std::size_t{1} << slotBits_, {});
    const std::size_t mask = slots_.size() - 1;
    for (auto& [key, entry] : entries_) {
        std::size_t at = SlotOf(key);
        while (slots_[at].entry) at = (at + 1) & mask;
        slots_[at] = {key, &entry};
    }
}

SdlOwner<SDL_Texture> TextureStore::NewTexture(int width, int height) const {
    SdlOwner<SDL_Texture> texture(
        SDL_CreateTexture(&renderer_, SDL_PIXELFORMAT_BGRA32, SDL_TEXTUREACCESS_STATIC, width, height));
    if (!texture) throw std::runtime_error(std::string("A texture cannot be made: ") + SDL_GetError());
    SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeLinear);
    return texture;
}

void TextureStore::PutOnPage(Entry& entry) {
    stbrp_rect slot{};
    slot.w = entry.padded.width;
    slot.h = entry.padded.height;
    if (pages_.empty() || !stbrp_pack_rects(&pages_.back()->packer, &slot, 1)) {
        pages_.push_back(std::make_unique<Page>(NewTexture(pageSide_, pageSide_), pageSide_));
        stbrp_pack_rects(&pages_.back()->packer, &slot, 1);
    }
    const SDL_Rect area{slot.x, slot.y, slot.w, slot.h};
    entry.picture.texture = pages_.back()->texture.get();
    SDL_UpdateTexture(entry.picture.texture, &area, entry.padded.bytes.data(), entry.padded.Pitch());
    // Leaves out the padding of one pixel, and starts at the bottom row as the span runs upwards:
    // an area 52 by 32 at (100, 200) gives corner (101, 231) and span (50, -30), both divided by
    // the page's side.
    entry.picture.corner = Vec2{area.x + 1.f, area.y + area.h - 1.f} / pageSide_;
    entry.picture.span = Vec2{area.w - 2.f, 2.f - area.h} / pageSide_;
}

/// Of the large pictures that are out of use, the latest stay for a while, as far as they fit in half a page.
void TextureStore::DropUnused() {
    std::vector<decltype(entries_)::iterator> unused;
    std::erase_if(ownKeys_, [&](const Key& key) {
        const auto item = entries_.find(key);
        if (item == entries_.end() || !item->second.ownTexture) return true;
        if (frame_ - item->second.lastUse > 1) unused.push_back(item);
        return false;
    });
    std::ranges::sort(unused, std::greater(), [](auto item) { return item->second.lastUse; });
    std::size_t bytes = 0;
    bool isErased = false;
    for (const auto item : unused) {
        // The latest come first, and erased ones still count, so once the budget is passed all
        // older ones go as well.
        bytes += item->second.ownBytes;
        if (bytes > PageBytes() / 2 || frame_ - item->second.lastUse > kFramesKeptUnused) {
            entries_.erase(item);
            isErased = true;
        }
    }
    if (isErased) Reindex();
}

void TextureStore::Repack() {
    std::erase_if(entries_, [this](const auto& item) { return frame_ - item.second.lastUse > kFramesKeptUnused; });
    Reindex();
    for (auto& [key, entry] : entries_) {
        // Null tells Find to place the entry again from its padded copy, so pictures that are no
        // longer drawn take no room.
        if (!entry.ownTexture) entry.picture.texture = nullptr;
    }
    pages_.resize(1);
    pages_.front()->Clear();
    lastRepack_ = frame_;
}

}  // namespace engine
