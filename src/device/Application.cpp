/*
 * Stands between the host and the game's world: it passes on frames, drawing, pause, focus and
 * quitting, and keeps the preferences stored. The game's pause and focus depend on the host's
 * flags and on whether an advert covers the game. Each change therefore notes the combined state,
 * sets its flag, and lets the Tell methods notify the world only if the combined state has
 * changed. Two overlapping causes so give one notice, not two.
 */
#include "device/Application.h"

#include <utility>

#include "engine/audio/AudioDevice.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/draw/Renderer.h"
#include "engine/draw/ScreenCapture.h"
#include "engine/input/EventSystem.h"

namespace device {

Application::Application(Options options, Clock& clock)
    : assets_(options.packagesFolder, options.project.packages),
      device_(options.settings, clock, std::move(options.opener)),
      world_(options.project, options.aspect) {
    // A given seed makes a run repeatable; without one, each run draws its own.
    engine::Random::Seed(options.settings.seed ? *options.settings.seed : engine::Random::Entropy());
}

void Application::Frame(float seconds) {
    // While the host has paused the game, nothing moves on here, and a change of the advert is
    // noticed only at the first frame after the resume.
    if (isPaused_) return;
    FollowAdvert();
    // The services' answers wait for the game, as they would on a phone.
    if (isCovered_) {
        world_.PausedFrame(seconds);
    } else {
        world_.Frame(seconds, [this] { device_.Poll(); });
    }
    // Covered frames get here too, so changes made under an advert are stored as well.
    device_.Preferences().Commit();
}

void Application::Draw(engine::Renderer& renderer) {
    renderer.Draw();
    // The exchange empties the list before any file is written, so each request is tried once. One
    // that fails is logged and not repeated.
    for (const std::filesystem::path& file : std::exchange(engine::ScreenCapture::Pending(), {})) {
        if (!renderer.SavePng(file)) engine::Log::Error("Cannot write the screenshot {0}", file.string());
    }
}

bool Application::IsLoading() const {
    const std::vector<std::string>& scenes = world_.GetProject().scenes;
    // The first scene of the project counts as the loading one; a project without scenes is never
    // loading.
    return !scenes.empty() && world_.SceneName() == scenes.front();
}

bool Application::WantsScreenshot() const {
    return !engine::ScreenCapture::Pending().empty();
}

void Application::SetPaused(bool isPaused) {
    // Must be read before the flag changes, or TellPause would see no difference and stay silent.
    const bool wasPaused = IsGamePaused();
    isPaused_ = isPaused;
    TellPause(wasPaused);
}

void Application::SetFocus(bool hasFocus) {
    const bool hadFocus = GameHasFocus();
    hasFocus_ = hasFocus;
    TellFocus(hadFocus);
}

void Application::FollowAdvert() {
    const bool isCovered = device_.Adverts().IsShowing();
    if (isCovered == isCovered_) return;
    // Both old states are taken before the flag is set, since covering the game affects both.
    const bool wasPaused = IsGamePaused();
    const bool hadFocus = GameHasFocus();
    isCovered_ = isCovered;
    // As a phone does for another app's screen: the focus goes before the pause, and comes back after the resume.
    if (isCovered) TellFocus(hadFocus);
    TellPause(wasPaused);
    if (!isCovered) TellFocus(hadFocus);
}

void Application::TellPause(bool wasPaused) {
    const bool isPaused = IsGamePaused();
    if (isPaused == wasPaused) return;
    if (auto* audio = engine::AudioDevice::Current()) audio->SetPaused(isPaused);
    world_.NotifyPause(isPaused);
    // Runs after the world has been told, so that what the game writes in answer is saved too. It
    // does so on resuming as well as on pausing.
    FinishSaving();
}

void Application::TellFocus(bool hadFocus) {
    const bool hasFocus = GameHasFocus();
    if (hasFocus == hadFocus) return;
    world_.NotifyFocus(hasFocus);
    // A change of focus only commits locally; it does not wait for the services as a pause does.
    device_.Preferences().Commit();
}

void Application::Quit() {
    // A press still held is cancelled while the world is running, before it hears of the quit.
    // Saving comes last, to take in what the game writes on quitting.
    world_.Events().CancelPointer();
    world_.NotifyQuit();
    FinishSaving();
}

void Application::FinishSaving() {
    // The local save first: the cloud may keep us waiting. Its answers may change the preferences again.
    device_.Preferences().Commit();
    device_.Settle();
    device_.Preferences().Commit();
}

}  // namespace device
