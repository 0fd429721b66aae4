/*
 * Runs the game frame by frame on a virtual clock, queues input for it and reads the screen back.
 * Input, waiting and gestures go through a single step, which advances the clock, runs a frame and
 * then carries out a quit or restart that the game asked for. The application may therefore be
 * gone or replaced after any step, and longer gestures check that it still runs. Settings, clock
 * and data folder outlast a run; the application and the display do not.
 */
#include "playtest/Driver.h"

#include <cstdlib>

#include "engine/core/Files.h"
#include "engine/draw/Renderer.h"
#include "engine/draw/Window.h"
#include "engine/input/EventSystem.h"
#include "engine/scene/Camera.h"
#include "game/GameProject.h"
#include "game/progress/save/SLMaster.h"

namespace playtest {
namespace {

using engine::TimeSpan;
using engine::Vec2;

constexpr device::ScreenSize kDefaultWindow{540, 960};
constexpr std::uint64_t kDefaultSeed = 1;
constexpr int kDragFrames = 8;
// Reading the screen costs far more than a frame does.
constexpr int kFramesBetweenLooks = 6;

// Thrown by `Step` to leave the steps of `WithinRun`. It does not derive from std::exception, so
// steps that catch those let it through.
struct RunEnded {};

// Rounds to the nearest frame: 0.02 s is one frame, and 0.008 s is none.
int FramesIn(double seconds) {
    return static_cast<int>(std::lround(seconds * Driver::kFramesPerSecond));
}

}  // namespace

struct Driver::Display {
    explicit Display(Vec2 size)
        : window({.width = static_cast<int>(size.x), .height = static_cast<int>(size.y), .isHidden = true}) {}

    engine::Window window;
    engine::Renderer renderer{window};
};

struct Driver::ThrowAwayFolder {
    ThrowAwayFolder() {
        // mkdtemp writes the name it chose over the X's in `path`, which from here on names the
        // real folder.
        if (!mkdtemp(path.data())) throw DriverError("Cannot make a temporary folder");
    }
    ~ThrowAwayFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(path, ignored);
    }

    std::string path = std::filesystem::temp_directory_path() / "twinforge-play-XXXXXX";
};

Driver::Driver(device::Settings settings)
    : Driver(std::move(settings), game::MakeProject(), engine::PackagesDirectory()) {}

Driver::Driver(device::Settings settings, engine::Project project, std::filesystem::path packagesFolder)
    : settings_(std::move(settings)),
      project_(std::move(project)),
      packagesFolder_(std::move(packagesFolder)),
      clock_(settings_.now.value_or(device::VirtualClock::DefaultStart())) {
    if (settings_.dataDir.empty()) {
        throwAwayFolder_ = std::make_unique<ThrowAwayFolder>();
        settings_.dataDir = throwAwayFolder_->path;
    }
    settings_.seed = settings_.seed.value_or(kDefaultSeed);
    Start();
}

// Defined here because the nested types are complete only in this file. Members go in reverse
// order of declaration: the display, the application, and after them the folder that holds the
// game's data.
Driver::~Driver() = default;

void Driver::Frames(int count) {
    // Called for its check alone: asking for frames between runs is an error, but a game that
    // quits on the way just ends the loop.
    App();
    for (int frame = 0; frame < count && IsRunning(); ++frame) Step();
}

void Driver::Wait(double seconds) {
    Frames(FramesIn(seconds));
}

bool Driver::WaitUntil(const std::function<bool()>& condition, double seconds) {
    // The condition is tested before the first frame and after each one: 0.05 s gives up to three
    // frames and four tests.
    for (int left = FramesIn(seconds); !condition(); --left) {
        if (left <= 0 || !IsRunning()) return false;
        Step();
    }
    return true;
}

bool Driver::WaitFor(std::string_view name, double seconds) {
    // Ten frames mean looks after 0, 6 and 10 of them, the last batch being cut short. Whether the
    // game runs is checked before each look, as `Find` throws between runs.
    for (int left = FramesIn(seconds); IsRunning(); left -= kFramesBetweenLooks) {
        if (Find(name)) return true;
        if (left <= 0) break;
        Frames(std::min(left, kFramesBetweenLooks));
    }
    return false;
}

void Driver::WithinRun(const std::function<void()>& steps) {
    // The outer mark is put back on every way out, so that calls can be nested.
    const std::optional<int> outer = std::exchange(stepsRun_, runs_);
    try {
        steps();
    } catch (const RunEnded&) {
    } catch (...) {
        stepsRun_ = outer;
        throw;
    }
    stepsRun_ = outer;
}

void Driver::Away(double seconds) {
    // The time passes on the clock without frames, so `SecondsPlayed` does not include it.
    App().SetPaused(true);
    clock_.Advance(TimeSpan::FromSeconds(seconds));
    App().SetPaused(false);
    Step();
}

void Driver::Down(Vec2 position) {
    // Kept because `Up` takes no position and releases where the pointer was last.
    pointer_ = ToScreen(position);
    GetWorld().Events().QueuePointerDown(pointer_);
    Step();
}

void Driver::Move(Vec2 position) {
    pointer_ = ToScreen(position);
    GetWorld().Events().QueuePointerMove(pointer_);
    Step();
}

void Driver::Up() {
    GetWorld().Events().QueuePointerUp(pointer_);
    Step();
}

void Driver::Key(std::string key) {
    GetWorld().Events().QueueKey(std::move(key));
    Step();
}

void Driver::Type(std::string text) {
    GetWorld().Events().QueueText(std::move(text));
    Step();
}

void Driver::Tap(Vec2 position) {
    Down(position);
    // The press may have ended the run, and `Up` would then throw. The last step does nothing in
    // that case.
    if (IsRunning()) Up();
    Step();
}

void Driver::Drag(Vec2 from, Vec2 to) {
    Down(from);
    // The eighth move has the fraction 1 and so lands on `to`. With a still frame before the
    // release and one after it, a full drag takes 12 frames, a fifth of a second.
    for (int frame = 1; frame <= kDragFrames && IsRunning(); ++frame) {
        Move(Lerp(from, to, static_cast<float>(frame) / kDragFrames));
    }
    Step();
    if (IsRunning()) Up();
    Step();
}

std::vector<ScreenNode> Driver::Tree() {
    App();
    return ReadScreen(WindowSize());
}

std::optional<ScreenNode> Driver::Find(std::string_view name) {
    const std::vector<ScreenNode> screen = Tree();
    const ScreenNode* found = FindOnScreen(screen, name);
    return found ? std::optional(*found) : std::nullopt;
}

Vec2 Driver::Locate(std::string_view name) {
    const std::optional<ScreenNode> found = Find(name);
    if (!found) throw DriverError("Nothing on the screen is called " + std::string(name));
    return found->rect.Center();
}

Vec2 Driver::WorldToWindow(Vec2 point) {
    const Vec2 scaled = engine::Camera::MainWorldToScreen().Point(point) * (WindowSize().x / GetWorld().ScreenSize().x);
    return {scaled.x, WindowSize().y - scaled.y};
}

void Driver::Shot(const std::filesystem::path& file) {
    Draw();
    if (!display_->renderer.SavePng(std::filesystem::absolute(file)))
        throw DriverError("Cannot write " + file.string());
}

std::optional<device::Preferences::Value> Driver::Pref(std::string_view key) {
    const device::Preferences::Value* value = GetDevice().Preferences().Find(key);
    return value ? std::optional(*value) : std::nullopt;
}

void Driver::Quit() {
    App().Quit();
    Crash();
}

void Driver::Crash() {
    display_.reset();
    application_.reset();
}

void Driver::Start() {
    if (IsRunning()) throw DriverError("The game is running already");
    const device::ScreenSize size = settings_.size.value_or(kDefaultWindow);
    windowSize_ = {static_cast<float>(size.width), static_cast<float>(size.height)};
    device::Application::Options options{.project = project_,
                                         .settings = settings_,
                                         .aspect = windowSize_.y / windowSize_.x,
                                         .packagesFolder = packagesFolder_};
    // A restarted game does not draw the same numbers again.
    if (options.settings.seed) *options.settings.seed += runs_;
    // `options` has its own copy of the settings, so the seed counts up from the given one: 7, 8,
    // 9 over three runs. The run is counted only once the application exists.
    application_ = std::make_unique<device::Application>(std::move(options), clock_);
    ++runs_;
}

void Driver::Restart(double secondsAway) {
    if (IsRunning()) Quit();
    clock_.Advance(TimeSpan::FromSeconds(secondsAway));
    Start();
}

void Driver::StartFrom(const std::string& saveText) {
    // Not `Quit`, which would let the old run save. The text is then handed over before the new
    // run's first frame.
    Crash();
    Start();
    game::SLMaster::GetSLMaster()->SaveDataString(saveText);
}

device::Application& Driver::App() {
    if (!IsRunning()) throw DriverError("The game is not running");
    return *application_;
}

void Driver::Step() {
    if (!IsRunning()) return;
    // A frame is no whole number of ticks; counting from the start keeps sixty of them at exactly a second.
    const auto ticksAt = [](std::int64_t frame) { return frame * TimeSpan::TicksPerSecond / kFramesPerSecond; };
    clock_.Advance(TimeSpan::FromTicks(ticksAt(frames_ + 1) - ticksAt(frames_)));
    ++frames_;

    application_->Frame(1.f / kFramesPerSecond);
    // Drawing comes before the exit, which destroys the application. The exit in turn waits until
    // `Frame` has returned, as it would destroy what is still running.
    if (application_->WantsScreenshot()) Draw();
    switch (application_->GetDevice().PendingExit()) {
        case device::ExitRequest::Quit: Quit(); break;
        case device::ExitRequest::Restart: Restart(); break;
        case device::ExitRequest::None: break;
    }
    // A listener may find the game gone after a quit, so it must ask `IsRunning` before it uses
    // the application.
    afterFrame();
    if (stepsRun_ && (!IsRunning() || *stepsRun_ != runs_)) throw RunEnded();
}

void Driver::Draw() {
    device::Application& application = App();
    if (!display_) display_ = std::make_unique<Display>(WindowSize());
    application.Draw(display_->renderer);
}

Vec2 Driver::ToScreen(Vec2 position) const {
    // Flips y and scales by the width alone: in a 540 x 960 window, (270, 0) lands halfway across
    // kScreenWidth, at the top, where screen y is largest.
    return Vec2{position.x, WindowSize().y - position.y} * (engine::World::kScreenWidth / WindowSize().x);
}

}  // namespace playtest
