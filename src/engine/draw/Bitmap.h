#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// Pixels in main memory: rows from the top, four bytes each (blue, green, red, alpha), the alpha premultiplied.
struct Bitmap {
    static constexpr int kChannels = 4;
    static constexpr int kAlpha = 3;

    Bitmap() = default;
    Bitmap(int columns, int rows, std::uint8_t fill = 0)
        : width(columns), height(rows), bytes(static_cast<std::size_t>(columns) * rows * kChannels, fill) {}

    /// At that share of the file's resolution. Empty when the bytes are not a picture. Any thread may call it.
    static Bitmap FromPng(std::string_view png, float share = 1);
    /// Read from the file's header; at least 1.
    static int WidthOfPng(std::string_view png);
    /// Without the alpha. Empty on failure.
    std::string ToPng() const;

    bool IsEmpty() const { return bytes.empty(); }
    int Pitch() const { return width * kChannels; }
    std::uint8_t* At(int x, int y) { return bytes.data() + y * Pitch() + x * kChannels; }
    const std::uint8_t* At(int x, int y) const { return bytes.data() + y * Pitch() + x * kChannels; }

    /// Each new pixel is the mean of the area that it covers. Neither side may grow.
    Bitmap Shrunk(int columns, int rows) const;
    /// With its outermost pixels repeated once all round, so that filtering never reaches a neighbour in an atlas.
    Bitmap Padded() const;
    /// Turns every pixel white, keeping its alpha.
    void Whiten();

    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> bytes;
};

}  // namespace engine
