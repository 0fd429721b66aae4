#pragma once

#include <filesystem>

#include "device/Device.h"
#include "engine/assets/Assets.h"
#include "engine/core/Files.h"
#include "engine/scene/World.h"

namespace engine {
class Renderer;
}

namespace device {

/// One run of the game, from its start to its end: the packages, the device and the world. Whoever owns it supplies
/// time, input and a renderer, so a window and a script run the very same game.
///
/// The preferences are committed after each frame, pause and quit. Destroying it without `Quit` saves nothing more,
/// just as a crash would.
///
/// An advert pauses the game as leaving it does, from the frame after the one in which its card goes up until it goes
/// away, and then resumes it. Meanwhile only the card runs, and the game has lost the focus.
class Application {
public:
    struct Options {
        engine::Project project;
        Settings settings;
        /// The screen's height over its width.
        float aspect = 16.f / 9;
        std::filesystem::path packagesFolder = engine::PackagesDirectory();
        Device::Opener opener;
    };

    /// The first scene opens in the first frame. Throws `ContentError` or `DeviceError`, with the save untouched.
    Application(Options options, Clock& clock);

    /// Does nothing while paused, and runs only the advert while one is showing.
    void Frame(float seconds);
    /// Draws the frame, and writes the screenshots that it asked for.
    void Draw(engine::Renderer& renderer);
    /// True when the frame must be drawn even if nobody watches.
    bool WantsScreenshot() const;

    /// While the first scene, the one that loads the game, is open. Its frames are steps of that work, and need not
    /// wait for the display.
    bool IsLoading() const;
    /// Paused by the system, as when the window is minimised: no frame is to run.
    bool IsPaused() const { return isPaused_; }
    /// Telling the game what it knows already does nothing.
    void SetPaused(bool isPaused);
    void SetFocus(bool hasFocus);
    /// Lets the game save. No frame may follow.
    void Quit();

    engine::Assets& GetAssets() { return assets_; }
    Device& GetDevice() { return device_; }
    engine::World& GetWorld() { return world_; }

private:
    bool IsGamePaused() const { return isPaused_ || isCovered_; }
    bool GameHasFocus() const { return hasFocus_ && !isCovered_; }
    /// Pauses or resumes the game when an advert's card has gone up or away.
    void FollowAdvert();
    /// Tells the game of a change of these since they were as given.
    void TellPause(bool wasPaused);
    void TellFocus(bool hadFocus);
    /// No frame follows a pause or a quit, so the upload of what they saved is seen through here.
    void FinishSaving();

    engine::Assets assets_;
    Device device_;
    engine::World world_;
    bool isPaused_ = false;
    bool hasFocus_ = true;
    /// An advert covers the game.
    bool isCovered_ = false;
};

}  // namespace device
