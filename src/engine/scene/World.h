#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Signal.h"
#include "engine/scene/Node.h"
#include "engine/scene/Project.h"

namespace engine {

class EventSystem;
class Scheduler;
class TweenRunner;

/// The progress of a scene that is being loaded in the background.
struct SceneLoad {
    /// Rises to 0.9 and stays there until the scene may be activated; 1 once it is.
    float progress = 0;
    bool allowActivation = true;
    bool isDone = false;
};

/// The running game: the scene tree, the frame's order of work, time, and every object that lives for the whole run.
/// There is one at a time, and nothing outlives it, so a test can start the game afresh. It neither draws nor knows a
/// window.
class World {
public:
    static constexpr float kScreenWidth = 1080;
    static constexpr float kFixedStep = 0.02f;

    /// `aspect` is the screen's height over its width.
    World(Project project, float aspect);
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    static World& Current() { return *current_; }

    const Project& GetProject() const { return project_; }
    /// In screen pixels: always 1080 wide, with the origin at the bottom left.
    Vec2 ScreenSize() const { return screenSize_; }

    /// Runs one frame of `seconds` (at most a third of a second counts as game time): queued input, `afterInput`, first
    /// frames, fixed steps, per-frame callbacks, tweens, routines, late callbacks, end-of-frame routines, clean-up.
    void Frame(float seconds, const Action& afterInput = {});
    /// Runs one frame of the nodes that run while the game is paused (`Node::SetRunsWhilePaused`): queued input, then
    /// their callbacks, tweens and routines in the order of `Frame`. The rest of the world waits, and game time and
    /// real time stand still, so what runs counts its time by `DeltaTime` alone.
    void PausedFrame(float seconds);
    void NotifyPause(bool isPaused);
    void NotifyFocus(bool hasFocus);
    void NotifyQuit();

    float DeltaTime() const { return deltaTime_; }
    double GameTime() const { return gameTime_; }
    double RealTime() const { return realTime_; }
    std::int64_t FrameCount() const { return frameCount_; }

    /// Replaces the scene at the start of the next frame. The children of its template become the top-level nodes.
    void LoadScene(std::string_view name);
    std::shared_ptr<SceneLoad> LoadSceneAsync(int index);
    const std::string& SceneName() const { return sceneName_; }

    /// The invisible parent of the top-level nodes.
    Node& Root() const { return *root_; }
    /// The first `T` on an active node, or null. It walks the whole scene: keep the answer.
    template <class T>
    T* FindComponent() const {
        for (T* component : root_->GetAllBelow<T>()) {
            if (component->GetNode().IsActive()) return component;
        }
        return nullptr;
    }

    /// The world's one object of type `T`, made on first use and freed with the world: what a static variable would
    /// be in a program that starts only once.
    template <class T>
    T& Global() {
        static const std::size_t slot = NewGlobalSlot();
        if (slot >= globalSlots_.size() || !globalSlots_[slot]) AddGlobal(slot, std::make_shared<T>());
        return *static_cast<T*>(globalSlots_[slot]);
    }

    /// Keeps `object` alive until the end of the frame, so that it may be replaced from inside one of its own calls.
    void FreeAtEndOfFrame(std::shared_ptr<void> object) { garbage_.push_back(std::move(object)); }

    EventSystem& Events() const { return *events_; }
    Scheduler& Routines() const { return *routines_; }
    TweenRunner& Tweens() const { return *tweens_; }

private:
    friend class Component;

    static std::size_t NewGlobalSlot();
    void AddGlobal(std::size_t slot, std::shared_ptr<void> object);
    void Schedule(Component& component);
    void AdvanceSceneLoad();
    void OpenScene(const std::string& name);
    /// The work of a frame after its input, for what takes part in it.
    void RunFrame(const TakesPart& takesPart);
    void RunFirstFrames(const TakesPart& takesPart);
    void CleanUp();
    /// Adds what runs while the game is paused at and below `node`: nodes and their components.
    static void CollectRunningWhilePaused(const Node& node, bool isRunning,
                                          std::unordered_set<const Tracked*>& running);
    void ForEachRunning(const std::function<void(Component&)>& call);

    static inline World* current_ = nullptr;

    Project project_;
    Vec2 screenSize_;
    std::unique_ptr<Node> root_;
    std::unique_ptr<EventSystem> events_;
    std::unique_ptr<Scheduler> routines_;
    std::unique_ptr<TweenRunner> tweens_;
    std::vector<Component*> scheduled_;
    std::vector<std::shared_ptr<void>> garbage_;
    std::vector<std::shared_ptr<void>> globals_;
    std::vector<void*> globalSlots_;
    std::string sceneName_;
    std::string nextScene_;
    std::shared_ptr<SceneLoad> sceneLoad_;
    float deltaTime_ = 0;
    double gameTime_ = 0;
    double realTime_ = 0;
    double fixedTime_ = 0;
    std::int64_t frameCount_ = 0;
};

/// The length of the current frame in seconds of game time.
inline float DeltaTime() {
    return World::Current().DeltaTime();
}

}  // namespace engine
