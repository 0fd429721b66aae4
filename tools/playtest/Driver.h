#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "device/Application.h"
#include "device/VirtualClock.h"
#include "playtest/ScreenTree.h"

namespace playtest {

/// A command that cannot be carried out, such as a tap on a node that is not on the screen.
class DriverError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Plays the real game without a window, on a virtual clock, as fast as it can. Only one may exist at a time.
///
///     Driver game({.locale = "ja_JP", .seed = 7});
///     ASSERT_TRUE(game.WaitFor("ButtonShop"));
///     game.Tap("ButtonShop");
///     game.Restart();
///
/// Positions are window pixels from the top left; the window is 540 x 960 unless the settings give a size. A `name` is
/// a pattern as `FindOnScreen` takes it. When the game asks to restart or to quit, it does so after that frame.
class Driver {
public:
    static constexpr int kFramesPerSecond = 60;

    /// Starts the game but runs no frame yet, so preferences and faults can still be set. Without a data folder it
    /// gets a throw-away one that lasts across restarts; without a seed, always the same one.
    explicit Driver(device::Settings settings = {});
    /// The same for another project's packages.
    Driver(device::Settings settings, engine::Project project, std::filesystem::path packagesFolder);
    /// Like `Crash`.
    ~Driver();

    void Frames(int count);
    void Wait(double seconds);
    /// Runs frames until the condition holds; false when it still does not after `seconds`.
    [[nodiscard]] bool WaitUntil(const std::function<bool()>& condition, double seconds = 30);
    /// Until that node is on the screen.
    [[nodiscard]] bool WaitFor(std::string_view name, double seconds = 30);
    /// Takes the steps, but no more of them once the game has quit or restarted, which frees all they may have seen.
    void WithinRun(const std::function<void()>& steps);
    /// Pauses, lets the time pass, resumes and runs a frame.
    void Away(double seconds);

    /// Each runs one frame, in which the game hears of it.
    void Down(engine::Vec2 position);
    void Move(engine::Vec2 position);
    void Up();
    void Key(std::string key);
    void Type(std::string text);
    /// These take a few frames, as a finger does.
    void Tap(engine::Vec2 position);
    void Tap(std::string_view name) { Tap(Locate(name)); }
    void Drag(engine::Vec2 from, engine::Vec2 to);
    void Drag(std::string_view from, std::string_view to) { Drag(Locate(from), Locate(to)); }

    std::vector<ScreenNode> Tree();
    std::optional<ScreenNode> Find(std::string_view name);
    /// The centre of that node. Throws `DriverError` when it is not on the screen.
    engine::Vec2 Locate(std::string_view name);
    engine::Vec2 WorldToWindow(engine::Vec2 point);
    engine::Vec2 WindowSize() const { return windowSize_; }
    /// Writes a PNG of the screen. Nothing of the graphics system is started before the first.
    void Shot(const std::filesystem::path& file);
    std::optional<device::Preferences::Value> Pref(std::string_view key);

    /// Ends the run in order, letting the game save.
    void Quit();
    /// Ends the run with nothing more saved.
    void Crash();
    /// Begins a new run on the same data folder and clock; like the constructor, it runs no frame.
    void Start();
    /// `Quit`, when it is running, and `Start` after so much time.
    void Restart(double secondsAway = 0);
    /// Begins a new run with this text as the save, in place of all progress so far.
    void StartFrom(const std::string& saveText);
    bool IsRunning() const { return application_ != nullptr; }
    /// The time that all frames so far have taken, over all runs.
    double SecondsPlayed() const { return static_cast<double>(frames_) / kFramesPerSecond; }
    /// How many runs have begun, this one included.
    int Runs() const { return runs_; }

    /// These three throw `DriverError` between runs, as every command does.
    device::Application& App();
    device::Device& GetDevice() { return App().GetDevice(); }
    engine::World& GetWorld() { return App().GetWorld(); }
    device::VirtualClock& Clock() { return clock_; }
    /// Changes count from the next `Start`.
    device::Settings& Settings() { return settings_; }

    /// Called after every frame, also in the middle of a gesture.
    engine::Signal<> afterFrame;

private:
    struct Display;
    struct ThrowAwayFolder;

    /// Does nothing once the game has quit.
    void Step();
    void Draw();
    engine::Vec2 ToScreen(engine::Vec2 position) const;

    device::Settings settings_;
    engine::Project project_;
    std::filesystem::path packagesFolder_;
    device::VirtualClock clock_;
    std::unique_ptr<ThrowAwayFolder> throwAwayFolder_;
    std::unique_ptr<device::Application> application_;
    std::unique_ptr<Display> display_;
    engine::Vec2 windowSize_;
    engine::Vec2 pointer_;
    std::int64_t frames_ = 0;
    int runs_ = 0;
    /// The run that the steps under way belong to.
    std::optional<int> stepsRun_;
};

}  // namespace playtest
