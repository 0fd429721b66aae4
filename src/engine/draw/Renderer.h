#pragma once

#include <cstddef>
#include <filesystem>
#include <memory>

namespace engine {

class Window;

/// Draws the current world into a window. It remembers sprites and fonts by their address, so it must go before the
/// assets do, and before its window.
class Renderer {
public:
    /// Of the last frame drawn.
    struct Statistics {
        int drawCalls = 0;
        int triangles = 0;
        /// What all textures take.
        std::size_t textureBytes = 0;
    };

    /// Throws `std::runtime_error`, with a message for the player, when the machine has no usable graphics driver.
    explicit Renderer(Window& window);
    ~Renderer();

    /// Draws a frame, which stays unseen until `Present`. It changes nothing in the world.
    void Draw();
    /// Hands the last frame's geometry to SDL again: the floor that the cost of `Draw` is measured against.
    void Redraw();
    /// Waits until the driver has drawn all that it was handed.
    void Finish();
    /// Shows the frame. It may wait for the display, but does not promise to: the caller keeps the pace.
    void Present();
    /// Whether `Present` waits for the display's refresh, as it does at first in a window that is seen.
    void SetWaitsForDisplay(bool waits);
    /// Writes the frame just drawn, without the letterbox bars; call it before `Present`. The file appears whole, by
    /// rename, or not at all.
    [[nodiscard]] bool SavePng(const std::filesystem::path& file);

    Statistics GetStatistics() const;

private:
    struct State;
    std::unique_ptr<State> state_;
};

}  // namespace engine
