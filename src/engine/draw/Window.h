#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

class EventSystem;
class Sprite;

/// The game's one window. The screen keeps the shape that it opened with: a resized window shows it letterboxed.
class Window {
public:
    struct Options {
        std::string title;
        /// Without a size the window is 9:16 and nearly as high as the display (540 x 960 when hidden). A shown window
        /// too large for the display is made smaller in proportion.
        int width = 0;
        int height = 0;
        /// Draws without being seen, and needs no display.
        bool isHidden = false;
    };

    enum class Event { Minimized, Restored, FocusGained, FocusLost, Closed };

    /// Throws `std::runtime_error`, with a message for the player, when there is no display to open it on. Signals are
    /// left to the caller.
    explicit Window(const Options& options);
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    /// The screen's height over its width: what the world is made with.
    float Aspect() const { return aspect_; }
    void SetIcon(const Sprite& icon);

    /// Queues the pointer, the wheel, keys and typed text in `input`, and returns what happened to the window itself.
    std::vector<Event> Poll(EventSystem& input);
    /// Sleeps until there is something to poll, or for `seconds` at most.
    void Wait(float seconds);

    /// Where the screen lies in an area of that size: centred, in whole pixels.
    Rect Letterbox(Vec2 area) const;
    /// The id that SDL knows the window by.
    std::uint32_t Id() const { return id_; }
    bool IsHidden() const { return isHidden_; }

private:
    /// From fractions of the window, measured from its top left, to screen pixels.
    Vec2 ToScreen(Vec2 fraction) const;

    std::uint32_t id_ = 0;
    float aspect_ = 0;
    bool isHidden_ = false;
    bool isMinimized_ = false;
    std::optional<std::int64_t> finger_;
};

}  // namespace engine
