#pragma once

#include "game/battle/InitialObserver.h"
#include "game/foundation/Prelude.h"

namespace game {

class PreLoadSystem;

/// The loading screen. It runs the steps of the start-up one frame at a time, loads the main scene beside the preload,
/// and goes on covering that scene until it has initialised itself. No step can keep the game from starting.
class SceneLoader final : public Component, public IInitialObserver {
public:
    void OnInitialEnd() override;

    /// The loader hears of each change of scene, and has nothing to do about it.
    static void SceneLoaded(const std::string& /*scene*/) {}
    static void SceneUnloaded(const std::string& /*scene*/) {}
    static void ActiveSceneChanged(const std::string& /*from*/, const std::string& /*to*/) {}

    void Describe(Fields& fields) override;

private:
    void OnCreated() override;
    void OnFirstFrame() override;
    Routine StartUp();
    Routine WaitForSignIn();
    Routine LoadMainScene();
    void AddProgress(float amount);

    Slider* slider = nullptr;
    PreLoadSystem* preLoadSystem = nullptr;
    Canvas* CanvasScaler = nullptr;
    Image* ImageBlockStart = nullptr;
};

}  // namespace game
