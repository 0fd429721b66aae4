/*
 * Opens the game's window through SDL and turns its events into input. Construction starts SDL's
 * video, sizes the window and creates it; Poll then drains SDL's queue, hands pointer, wheel, key
 * and text events to the EventSystem and returns those about the window itself. Mouse and touch
 * both go through ToScreen, which takes off the letterbox bars and yields the game's units.
 * finger_ names the one finger that acts as the pointer; while it is set, mouse moves, mouse
 * buttons and other fingers are ignored.
 */
#include "engine/draw/Window.h"

#include <SDL.h>
#include <SDL_image.h>

#include <stdexcept>
#include <string_view>

#include "engine/assets/Sprite.h"
#include "engine/input/EventSystem.h"
#include "engine/scene/World.h"

namespace engine {
namespace {

constexpr Vec2 kPlainWindowSize{540, 960};
/// Leaves room for the title bar.
constexpr float kShareOfDisplay = 0.92f;

[[noreturn]] void StopVideoAndThrow(const std::string& message) {
    // A constructor that throws gets no destructor call, so the video it started has to be stopped
    // here.
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    throw std::runtime_error(message);
}

void StartVideo(bool isHidden) {
    // These hints come before video starts. With them SDL leaves Ctrl+C to end the process, does
    // not report a touch a second time as a mouse, and lets the click that brings the window
    // forward count as a click.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    // Override priority beats an SDL_VIDEODRIVER set in the environment.
    if (isHidden) SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    // Asked before the start: whoever chose a driver that shows nothing gets it, without the error
    // below.
    const bool isDriverChosen = SDL_GetHint(SDL_HINT_VIDEODRIVER) != nullptr;
    const bool hasStarted = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
    // Keeps the forced driver from carrying over to a later start of video.
    SDL_ResetHint(SDL_HINT_VIDEODRIVER);

    const std::string noDisplay = "There is no display to open the window on";
    if (!hasStarted) throw std::runtime_error(noDisplay + ": " + SDL_GetError());
    // Without a display SDL falls back on a driver that shows nothing, and reports success.
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    if (!isDriverChosen && (driver == "offscreen" || driver == "dummy")) {
        StopVideoAndThrow(noDisplay + ": start the game from a desktop, or set DISPLAY.");
    }
}

Vec2 FittedToDisplay(Vec2 size, bool mayGrow) {
    SDL_Rect display;
    if (SDL_GetDisplayUsableBounds(0, &display) != 0) return size;
    const float fit = std::min(display.w / size.x, display.h / size.y);
    // A display with 1920 by 1080 usable gives the plain 540 by 960 a fit of 1.125, so it grows by
    // 1.035 to about 559 by 994. A size that was asked for shrinks when it does not fit, but never
    // grows.
    return mayGrow || fit < 1 ? size * (fit * kShareOfDisplay) : size;
}

Vec2 WindowSize(SDL_Window* window) {
    int width = 0;
    int height = 0;
    SDL_GetWindowSize(window, &width, &height);
    return {static_cast<float>(std::max(width, 1)), static_cast<float>(std::max(height, 1))};
}

/// Its fingers move the mouse, and their positions say nothing about the window.
bool IsTouchpad(SDL_TouchID device) {
    const SDL_TouchDeviceType type = SDL_GetTouchDeviceType(device);
    return type == SDL_TOUCH_DEVICE_INDIRECT_ABSOLUTE || type == SDL_TOUCH_DEVICE_INDIRECT_RELATIVE;
}

}  // namespace

Window::Window(const Options& options) : isHidden_(options.isHidden) {
    StartVideo(isHidden_);
    const bool hasSize = options.width > 0 && options.height > 0;
    Vec2 size = kPlainWindowSize;
    if (hasSize) size = {static_cast<float>(options.width), static_cast<float>(options.height)};
    // Height over width, 1.78 for the plain window, taken from the size asked for and kept for the
    // letterbox however the window is resized.
    aspect_ = size.y / size.x;
    if (!isHidden_) size = FittedToDisplay(size, !hasSize);

    // Nothing is drawn by depth, and the buffer for it would be as large as the picture.
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    // Asking for OpenGL now saves the renderer from closing the window and opening another.
    const Uint32 flags = isHidden_ ? SDL_WINDOW_HIDDEN : SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    SDL_Window* window = nullptr;
    // The second try, without OpenGL, is for a machine where such a window cannot be made.
    for (const Uint32 graphics : {Uint32{SDL_WINDOW_OPENGL}, Uint32{0}}) {
        window = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                  std::lround(size.x), std::lround(size.y), flags | graphics);
        if (window) break;
    }
    if (!window) StopVideoAndThrow(std::string("The window cannot be opened: ") + SDL_GetError());
    id_ = SDL_GetWindowID(window);
}

Window::~Window() {
    SDL_DestroyWindow(SDL_GetWindowFromID(id_));
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void Window::SetIcon(const Sprite& icon) {
    const std::string png = icon.ReadPng();
    // The stream reads from `png` without copying it, and the 1 has the loader close it. An image
    // that cannot be read leaves the icon as it was.
    if (SDL_Surface* surface = IMG_Load_RW(SDL_RWFromConstMem(png.data(), static_cast<int>(png.size())), 1)) {
        SDL_SetWindowIcon(SDL_GetWindowFromID(id_), surface);
        SDL_FreeSurface(surface);
    }
}

std::vector<Window::Event> Window::Poll(EventSystem& input) {
    const Vec2 size = WindowSize(SDL_GetWindowFromID(id_));
    const auto mouse = [&](int x, int y) { return ToScreen({x / size.x, y / size.y}); };

    // One move a frame, however often the mouse or the screen reports: a swipe is measured by the length of its steps.
    std::optional<Vec2> movedTo;

    std::vector<Event> events;
    const auto setMinimized = [&](bool isMinimized) {
        if (isMinimized != isMinimized_) events.push_back(isMinimized ? Event::Minimized : Event::Restored);
        isMinimized_ = isMinimized;
    };

    for (SDL_Event event; SDL_PollEvent(&event);) {
        switch (event.type) {
            case SDL_QUIT: events.push_back(Event::Closed); break;
            case SDL_WINDOWEVENT:
                switch (event.window.event) {
                    case SDL_WINDOWEVENT_MINIMIZED: setMinimized(true); break;
                    case SDL_WINDOWEVENT_RESTORED:
                    case SDL_WINDOWEVENT_MAXIMIZED: setMinimized(false); break;
                    case SDL_WINDOWEVENT_FOCUS_GAINED:
                        // Some desktops bring a window back without saying that it was restored.
                        setMinimized(false);
                        events.push_back(Event::FocusGained);
                        break;
                    case SDL_WINDOWEVENT_FOCUS_LOST:
                        // The release may go to another window, so the press is called off here.
                        finger_.reset();
                        input.CancelPointer();
                        events.push_back(Event::FocusLost);
                        break;
                }
                break;
            case SDL_MOUSEBUTTONDOWN:
            case SDL_MOUSEBUTTONUP:
                if (finger_ || event.button.button != SDL_BUTTON_LEFT) break;
                // The press or release carries its own place. An earlier move, queued after the
                // loop, would otherwise drag the pointer back to where it was before.
                movedTo.reset();
                if (event.type == SDL_MOUSEBUTTONDOWN) {
                    input.QueuePointerDown(mouse(event.button.x, event.button.y));
                } else {
                    input.QueuePointerUp(mouse(event.button.x, event.button.y));
                }
                break;
            case SDL_MOUSEMOTION:
                if (!finger_) movedTo = mouse(event.motion.x, event.motion.y);
                break;
            case SDL_MOUSEWHEEL: input.QueueWheel(event.wheel.preciseY); break;
            case SDL_FINGERDOWN:
                if (finger_ || IsTouchpad(event.tfinger.touchId)) break;
                finger_ = event.tfinger.fingerId;
                movedTo.reset();
                input.QueuePointerDown(ToScreen({event.tfinger.x, event.tfinger.y}));
                break;
            case SDL_FINGERMOTION:
                // An empty finger_ equals no id, so a finger that was not taken up does nothing.
                if (finger_ != event.tfinger.fingerId) break;
                movedTo = ToScreen({event.tfinger.x, event.tfinger.y});
                break;
            case SDL_FINGERUP:
                if (finger_ != event.tfinger.fingerId) break;
                finger_.reset();
                movedTo.reset();
                input.QueuePointerUp(ToScreen({event.tfinger.x, event.tfinger.y}));
                break;
            case SDL_KEYDOWN:
                // A held Escape must not close one popup after another.
                if (event.key.repeat && event.key.keysym.sym != SDLK_BACKSPACE) break;
                input.QueueKey(SDL_GetKeyName(event.key.keysym.sym));
                break;
            case SDL_TEXTINPUT: input.QueueText(event.text.text); break;
        }
    }
    if (movedTo) input.QueuePointerMove(*movedTo);
    return events;
}

void Window::Wait(float seconds) {
    // With nowhere to put it, the event stays queued for Poll. Less than a millisecond is cut to 0
    // and does not wait.
    SDL_WaitEventTimeout(nullptr, static_cast<int>(seconds * 1000));
}

Rect Window::Letterbox(Vec2 area) const {
    // An area of 1080 by 960 at aspect 1.78 leaves 540 by 960, with bars of 270 on the left and
    // right.
    Vec2 size{std::min(area.x, std::round(area.y / aspect_)), std::min(area.y, std::round(area.x * aspect_))};
    // What is only the rounding of the window's size gets no bar.
    if (area.x - size.x <= 2 && area.y - size.y <= 2) size = area;
    const Vec2 corner{std::floor((area.x - size.x) / 2), std::floor((area.y - size.y) / 2)};
    return {corner, corner + size};
}

Vec2 Window::ToScreen(Vec2 fraction) const {
    const Vec2 area = WindowSize(SDL_GetWindowFromID(id_));
    const Rect box = Letterbox(area);
    const Vec2 point = fraction * area - box.min;
    // The fraction's y runs down, the result's up from the bottom, and a point on a bar falls
    // outside the screen's range. With the bars of 270 above, fraction (0.5, 0.25) gives 0.5
    // across and 0.75 times the aspect up, in units of the screen width.
    return Vec2{point.x / box.Size().x, (1 - point.y / box.Size().y) * aspect_} * World::kScreenWidth;
}

}  // namespace engine
