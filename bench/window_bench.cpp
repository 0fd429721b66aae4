// The game in its window: the frame rate of a busy screen, and what it costs while minimised.

#include <SDL.h>
#include <fmt/core.h>

#include <thread>

#include "common/TemporaryFolder.h"
#include "harness/LateGame.h"
#include "harness/Meters.h"
#include "harness/Table.h"

namespace {

using namespace bench;
using namespace std::chrono_literals;

constexpr int kFrames = 1800;

engine::Routine MeasureFrameRate() {
    MakeBusy();
    std::vector<double> milliseconds;
    const double start = WallSeconds();
    const double workAtStart = ProcessorSeconds();
    for (int frame = 0; frame < kFrames; ++frame) {
        const double before = WallSeconds();
        co_await engine::NextFrame();
        milliseconds.push_back((WallSeconds() - before) * 1000);
    }
    const double rate = kFrames / (WallSeconds() - start);
    const double work = (ProcessorSeconds() - workAtStart) * 1000 / kFrames;
    PrintRow("frames a second, busy screen", std::round(rate), AtLeast(60),
             fmt::format("{:.1f}; {:.1f} ms of processor time a frame, all threads", rate, work));
    PrintRow("slowest 1% of those frames, ms", Quantile(milliseconds, 0.99), AtMost(33),
             fmt::format("the very slowest {:.0f} ms", Quantile(milliseconds, 1)));
}

/// What a desktop would send; a test display has no window manager to do it.
void SendWindowEvent(SDL_WindowEventID id) {
    SDL_Event event{.window = {.type = SDL_WINDOWEVENT, .event = static_cast<Uint8>(id)}};
    SDL_PushEvent(&event);
}

void WatchMinimized() {
    std::this_thread::sleep_for(1s);
    const double start = WallSeconds();
    const double workAtStart = ProcessorSeconds();
    std::this_thread::sleep_for(10s);
    PrintRow("minimised, % of a core", (ProcessorSeconds() - workAtStart) * 100 / (WallSeconds() - start), AtMost(1));
    SendWindowEvent(SDL_WINDOWEVENT_RESTORED);
}

engine::Routine Measure() {
    co_await MeasureFrameRate();
    SendWindowEvent(SDL_WINDOWEVENT_MINIMIZED);
    // No routine runs while the game is minimised.
    const std::jthread watcher(WatchMinimized);
    co_await engine::NextFrame();
}

}  // namespace

int main() {
    const TemporaryFolder folder;
    WriteLateSave(folder.Path());
    PlayInWindow(folder.Path(), Measure);
}
