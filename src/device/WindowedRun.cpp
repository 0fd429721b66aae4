/*
 * Runs the game in a real window from start to exit. Packages are checked on another thread while
 * the window, sound, clock and application are built in turn, and the result is collected before
 * the first frame. The loop then paces, updates the clock, takes in window events, runs the game
 * and draws, until an exit is pending or a signal has set the flag. The desktop entry point turns
 * a restart request into a new process and an exception into a message and status 1.
 */
#include "device/WindowedRun.h"

#include <malloc.h>

#include <csignal>
#include <future>
#include <ostream>
#include <thread>

#include "device/Application.h"
#include "device/Desktop.h"
#include "device/DeviceError.h"
#include "device/FramePacer.h"
#include "device/SystemClock.h"
#include "engine/assets/Archive.h"
#include "engine/assets/Sprite.h"
#include "engine/audio/AudioDevice.h"
#include "engine/core/Files.h"
#include "engine/draw/Renderer.h"
#include "engine/draw/Window.h"

namespace device {
namespace {

using engine::Window;

// How soon a minimised game notices a signal.
constexpr float kPausedWaitSeconds = 0.25f;

// A signal handler may do little more than set a flag of this type, so the frame loop polls it and
// does the quitting.
volatile std::sig_atomic_t wasSignalled = 0;

void CatchSignals() {
    for (const int number : {SIGINT, SIGTERM}) std::signal(number, [](int) { wasSignalled = 1; });
}

/// Left to adapt its threshold, the allocator keeps the space of decoded pictures for good, once for each thread.
void ReturnLargeBlocksToTheSystem() {
#ifdef M_MMAP_THRESHOLD
    // Setting the threshold also stops glibc from moving it. Blocks of 512 << 10 = 524288 bytes or
    // more then normally get their own mapping, which is given back when freed.
    mallopt(M_MMAP_THRESHOLD, 512 << 10);
#endif
}

void HandleWindowEvents(Window& window, Application& application) {
    for (const Window::Event event : window.Poll(application.GetWorld().Events())) {
        switch (event) {
            case Window::Event::Minimized: application.SetPaused(true); break;
            case Window::Event::Restored: application.SetPaused(false); break;
            case Window::Event::FocusGained: application.SetFocus(true); break;
            case Window::Event::FocusLost: application.SetFocus(false); break;
            case Window::Event::Closed: application.GetDevice().RequestQuit(); break;
        }
    }
}

ExitRequest RunFrames(Window& window, SystemClock& clock, Application& application) {
    const auto now = std::chrono::steady_clock::now;
    engine::Renderer renderer(window);
    // The first frame has waited for the window and the packages already.
    FramePacer pacer = FramePacer::DueAt(now());
    Device& device = application.GetDevice();
    while (device.PendingExit() == ExitRequest::None && !wasSignalled) {
        if (application.IsPaused()) {
            window.Wait(kPausedWaitSeconds);
            // Starting afresh from now leaves the old schedule behind, so the pause is not
            // measured as frame time.
            pacer = FramePacer(now());
        }
        const bool isLoading = application.IsLoading();
        const FramePacer::Frame frame = isLoading ? pacer.Hurried(now()) : pacer.Next(now());
        std::this_thread::sleep_until(frame.start);
        UpdateClock(clock, application);
        HandleWindowEvents(window, application);
        if (application.IsPaused()) continue;
        application.Frame(frame.seconds);
        // The game has already advanced: a frame that is not shown skips the drawing, unless a
        // screenshot needs it.
        if (!frame.isShown && !application.WantsScreenshot()) continue;
        application.Draw(renderer);
        renderer.SetWaitsForDisplay(!isLoading);
        renderer.Present();
    }
    application.Quit();
    // A signal wins over a pending restart, so Ctrl+C ends the game for good.
    return wasSignalled ? ExitRequest::Quit : device.PendingExit();
}

/// Reads every package through to its end, with archives of its own, while the window opens.
std::future<void> VerifyPackages(const engine::Project& project) {
    // The thread works on copies of the folder and the names, not on the project. An exception
    // waits in the future, whose destructor also waits for the thread if the start fails earlier.
    return std::async(std::launch::async, [folder = engine::PackagesDirectory(), names = project.packages] {
        for (const std::string& name : names) engine::Archive(folder / name).Verify();
    });
}

}  // namespace

void UpdateClock(SystemClock& clock, Application& application) {
    const bool wasPaused = application.IsPaused();
    // The pause must come before Update, while Now still leaves out the sleep. The last line
    // restores the earlier state, so a game that was already paused stays paused.
    if (clock.HasSlept()) application.SetPaused(true);
    clock.Update();
    application.SetPaused(wasPaused);
}

ExitRequest RunInWindow(const engine::Project& project, const Settings& settings,
                        const engine::Action& beforeFirstFrame) {
    if (settings.dataDir.empty()) throw DeviceError("Cannot make a folder for the save; name one with --data-dir");
    CatchSignals();
    ReturnLargeBlocksToTheSystem();
    std::future<void> verified = VerifyPackages(project);
    const ScreenSize size = settings.size.value_or(ScreenSize{0, 0});
    Window window({.title = project.title, .width = size.width, .height = size.height});
    const auto audio = engine::AudioDevice::Open();
    SystemClock clock(settings.dataDir);
    Application application(
        {.project = project, .settings = settings, .aspect = window.Aspect(), .opener = OpenOnDesktop}, clock);
    // Rethrows what the check found, so a damaged package stops the start before a frame runs.
    verified.get();
    if (const auto* icon = application.GetAssets().Find<engine::Sprite>(project.icon)) window.SetIcon(*icon);
    if (beforeFirstFrame) beforeFirstFrame();
    return RunFrames(window, clock, application);
}

int RunFromDesktop(const engine::Project& project, const Settings& settings, char* const* argv, std::ostream& errors,
                   const ErrorBox& box) {
    try {
        if (RunInWindow(project, settings) == ExitRequest::Restart) RestartProcess(argv);
        return 0;
    } catch (const std::exception& error) {
        // Written first, since the box waits for the player.
        errors << "twinforge: " << error.what() << std::endl;
        box(project.title, error.what());
        return 1;
    }
}

}  // namespace device
