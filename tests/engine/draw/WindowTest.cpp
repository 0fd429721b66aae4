/*
 * Pushes hand-made SDL events through a hidden window and checks what reaches the world's pointer
 * and what the window reports. Deliver queues the events, polls them into the world's event system
 * and runs one frame, so the pointer is up to date when it returns.
 */
#include "engine/draw/Window.h"

#include <SDL.h>

#include "engine/input/EventSystem.h"
#include "engine/scene/WorldTest.h"

namespace engine {
namespace {

using testing::ElementsAre;

class WindowTest : public WorldTest {
protected:
    // Takes up whatever already waits in the SDL queue, so that the first Deliver returns nothing
    // but its own events.
    WindowTest() { window.Poll(world.Events()); }

    static SDL_Event Finger(Uint32 type, SDL_FingerID finger, Vec2 fraction) {
        return {.tfinger = {.type = type, .fingerId = finger, .x = fraction.x, .y = fraction.y}};
    }
    static SDL_Event OfWindow(Uint8 event) { return {.window = {.type = SDL_WINDOWEVENT, .event = event}}; }

    std::vector<Window::Event> Deliver(std::vector<SDL_Event> events) {
        for (SDL_Event& event : events) SDL_PushEvent(&event);
        const std::vector<Window::Event> happened = window.Poll(world.Events());
        Run(1);
        return happened;
    }

    Window window{{.isHidden = true}};
    const PointerEvent& pointer = world.Events().Pointer();
};

TEST_F(WindowTest, OnlyTheFirstFingerIsThePointer) {
    Deliver({Finger(SDL_FINGERDOWN, 7, {0.1f, 0.1f}),
             Finger(SDL_FINGERDOWN, 8, {1, 1}),
             Finger(SDL_FINGERMOTION, 7, {0.5f, 0.25f}),
             Finger(SDL_FINGERMOTION, 8, {0.9f, 0.9f}),
             Finger(SDL_FINGERUP, 8, {0.9f, 0.9f}),
             {.motion = {.type = SDL_MOUSEMOTION}}});
    EXPECT_TRUE(pointer.isPressed);
    // Finger fractions run down from the top, pointer positions up from the bottom: (0.5, 0.25)
    // gives 0.5 * 1080 = 540 and 0.75 * 1920 = 1440.
    EXPECT_LT(Distance(pointer.position, {540, 1440}), 0.1f);

    Deliver({Finger(SDL_FINGERUP, 7, {0.5f, 0.25f})});
    EXPECT_FALSE(pointer.isPressed);
    // Finger 8 was passed over while 7 was down, but may take the free pointer now.
    Deliver({Finger(SDL_FINGERDOWN, 8, {1, 1})});
    EXPECT_TRUE(pointer.isPressed);
}

TEST_F(WindowTest, LosingFocusLetsGoButOnlyMinimisingPauses) {
    using enum Window::Event;
    // No finger-up is sent, so the loss of focus alone has to release the press.
    EXPECT_THAT(Deliver({Finger(SDL_FINGERDOWN, 7, {}), OfWindow(SDL_WINDOWEVENT_FOCUS_LOST)}), ElementsAre(FocusLost));
    EXPECT_FALSE(pointer.isPressed);

    EXPECT_THAT(Deliver({OfWindow(SDL_WINDOWEVENT_MINIMIZED), OfWindow(SDL_WINDOWEVENT_MINIMIZED)}),
                ElementsAre(Minimized));
    // Restored is expected first although the focus event is pushed first.
    EXPECT_THAT(Deliver({OfWindow(SDL_WINDOWEVENT_FOCUS_GAINED), OfWindow(SDL_WINDOWEVENT_RESTORED)}),
                ElementsAre(Restored, FocusGained));
}

}  // namespace
}  // namespace engine
