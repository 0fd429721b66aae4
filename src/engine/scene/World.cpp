/*
 * Drives the game frame by frame and owns what lives as long as the run. A normal frame advances
 * time, opens a requested scene and dispatches input before `RunFrame` calls components, tweens
 * and routines; a paused frame skips the clock and the scene change and filters who takes part.
 * Components stand in one shared list while they need calls, and `CleanUp` prunes it at the end.
 * Destroyed objects wait in `garbage_` until then, so pointers held during the frame stay valid.
 */
#include "engine/scene/World.h"

#include <stdexcept>

#include "engine/assets/Assets.h"
#include "engine/core/ContentError.h"
#include "engine/input/EventSystem.h"
#include "engine/routine/Scheduler.h"
#include "engine/scene/SceneEvents.h"
#include "engine/scene/Template.h"
#include "engine/tween/TweenRunner.h"

namespace engine {
namespace {

constexpr float kLongestFrame = 1.f / 3;
constexpr float kLoadedProgress = 0.9f;

bool TakesPartIn(const TakesPart& takesPart, const Tracked& object) {
    return !takesPart || takesPart(&object);
}

}  // namespace

// `current_` is set only in the body, so the constructors of the members above cannot use
// `World::Current`.
World::World(Project project, float aspect)
    : project_(std::move(project)),
      screenSize_{kScreenWidth, std::round(kScreenWidth * aspect)},
      root_(new Node("")),
      events_(std::make_unique<EventSystem>()),
      routines_(std::make_unique<Scheduler>(*this)),
      tweens_(std::make_unique<TweenRunner>()) {
    if (current_) throw std::logic_error("there can be only one world at a time");
    current_ = this;
    root_->isActive_ = true;
    // An empty `nextScene_` means that no change is due. The first scene thus opens in the first
    // `Frame`, not here.
    if (!project_.scenes.empty()) nextScene_ = project_.scenes.front();
}

// Whatever may point at something else goes before it.
World::~World() {
    routines_->Clear();
    tweens_->Clear();
    // Swapping the list out first lets destructors call `FreeAtEndOfFrame`, which then adds to a
    // fresh list.
    std::exchange(garbage_, {});
    root_.reset();
    // The newest global goes first. One that another asked for in its constructor was added
    // earlier and so outlives it. The slot is cleared before the object dies, and a global made
    // anew by a destructor is caught by this loop too.
    while (!globals_.empty()) {
        const std::shared_ptr<void> last = std::move(globals_.back());
        globals_.pop_back();
        std::ranges::replace(globalSlots_, last.get(), nullptr);
    }
    garbage_.clear();
    current_ = nullptr;
}

void World::Frame(float seconds, const Action& afterInput) {
    ++frameCount_;
    // A frame of 0.5 seconds adds a third of a second to game time but the full 0.5 to real time.
    deltaTime_ = std::min(seconds, kLongestFrame);
    gameTime_ += deltaTime_;
    realTime_ += seconds;

    AdvanceSceneLoad();
    events_->Dispatch();
    if (afterInput) afterInput();
    RunFrame({});
}

void World::PausedFrame(float seconds) {
    ++frameCount_;
    deltaTime_ = std::min(seconds, kLongestFrame);

    // Taken before input is dispatched, so a node made during this frame takes no part until the
    // next one.
    std::unordered_set<const Tracked*> running;
    CollectRunningWhilePaused(*root_, /*isRunning=*/false, running);
    events_->Dispatch();
    RunFrame([&running](const Tracked* object) { return running.contains(object); });
}

// Fixed steps catch up with game time and carry the remainder over: with frames of 0.05 seconds,
// the first runs two steps and the second three. A component made in a per-frame callback gets its
// first and late callbacks in this frame, but `OnFrame` only from the next.
void World::RunFrame(const TakesPart& takesPart) {
    RunFirstFrames(takesPart);
    // Game time stands still in a paused frame, so no fixed step falls due.
    for (; fixedTime_ + kFixedStep <= gameTime_; fixedTime_ += kFixedStep) routines_->RunFixedStep();
    // These walks go by index, since callbacks add to the list.
    for (std::size_t index = 0; index < scheduled_.size(); ++index) {
        Component& component = *scheduled_[index];
        if (component.wantsFrames_ && component.isRunning_ && component.hadFirstFrame_ &&
            TakesPartIn(takesPart, component)) {
            component.OnFrame();
        }
    }
    tweens_->Step(deltaTime_, takesPart);
    routines_->RunDue(takesPart);

    // Once more, so that nothing made during this frame is drawn before it has set itself up.
    RunFirstFrames(takesPart);
    for (std::size_t index = 0; index < scheduled_.size(); ++index) {
        Component& component = *scheduled_[index];
        if (component.wantsLateFrames_ && component.isRunning_ && TakesPartIn(takesPart, component)) {
            component.OnLateFrame();
        }
    }
    routines_->RunEndOfFrame(takesPart);
    CleanUp();
}

void World::RunFirstFrames(const TakesPart& takesPart) {
    for (std::size_t index = 0; index < scheduled_.size(); ++index) {
        Component& component = *scheduled_[index];
        // The exchange comes last, so a component that is asleep or sits this frame out keeps its
        // first frame for later.
        if (component.isRunning_ && TakesPartIn(takesPart, component) &&
            !std::exchange(component.hadFirstFrame_, true)) {
            component.OnFirstFrame();
        }
    }
}

void World::CleanUp() {
    // Must come before the garbage is freed, since the test reads every listed component. Clearing
    // `isScheduled_` lets `Schedule` add a dropped one again.
    std::erase_if(scheduled_, [](Component* component) {
        component->isScheduled_ = component->isRunning_ && (component->wantsFrames_ || component->wantsLateFrames_ ||
                                                            !component->hadFirstFrame_);
        return !component->isScheduled_;
    });
    routines_->DropFinished();
    std::exchange(garbage_, {});
}

void World::CollectRunningWhilePaused(const Node& node, bool isRunning, std::unordered_set<const Tracked*>& running) {
    // The flag is inherited: a descendant cannot opt out of it.
    isRunning = isRunning || node.runsWhilePaused_;
    if (isRunning) {
        running.insert(&node);
        for (const auto& component : node.components_) running.insert(component.get());
    }
    for (const auto& child : node.children_) CollectRunningWhilePaused(*child, isRunning, running);
}

void World::Schedule(Component& component) {
    // The flag keeps a component from being listed, and so called, twice.
    if (!std::exchange(component.isScheduled_, true)) scheduled_.push_back(&component);
}

void World::ForEachRunning(const std::function<void(Component&)>& call) {
    // Walks a copy, so callbacks may change the tree; whether a component runs is asked just
    // before its call.
    for (Component* component : root_->GetAllBelow<Component>()) {
        if (component->isRunning_) call(*component);
    }
}

void World::NotifyPause(bool isPaused) {
    // Whatever the player holds is put down first, so that it is part of what the pause saves.
    if (isPaused) events_->CancelPointer();
    ForEachRunning([isPaused](Component& component) { component.OnPause(isPaused); });
}

void World::NotifyFocus(bool hasFocus) {
    ForEachRunning([hasFocus](Component& component) { component.OnFocus(hasFocus); });
}

void World::NotifyQuit() {
    ForEachRunning([](Component& component) { component.OnQuit(); });
}

void World::LoadScene(std::string_view name) {
    nextScene_ = name;
    // Without a `SceneLoad` the next frame opens the scene at once. An earlier background request
    // is dropped, and its handle never becomes done.
    sceneLoad_.reset();
}

std::shared_ptr<SceneLoad> World::LoadSceneAsync(int index) {
    nextScene_ = project_.scenes.at(index);
    return sceneLoad_ = std::make_shared<SceneLoad>();
}

void World::AdvanceSceneLoad() {
    if (nextScene_.empty()) return;
    if (sceneLoad_) {
        // The first frame only raises the progress to 0.9; the scene opens in the second at the
        // earliest, or whenever activation is allowed.
        const bool wasLoaded = std::exchange(sceneLoad_->progress, kLoadedProgress) >= kLoadedProgress;
        if (!wasLoaded || !sceneLoad_->allowActivation) return;
        *std::exchange(sceneLoad_, nullptr) = {.progress = 1, .isDone = true};
    }
    // The request is cleared before opening, so a callback that asks for another scene has it
    // opened in the next frame.
    OpenScene(std::exchange(nextScene_, {}));
}

void World::OpenScene(const std::string& name) {
    const Template* scene = Assets::Current().Find<Template>(name);
    // Checked before anything is destroyed, so an unknown name leaves the old scene standing.
    if (!scene) throw ContentError("there is no scene " + name);

    // Gathered first because `Destroy` takes nodes out of the list being walked.
    std::vector<Node*> leaving;
    for (const auto& node : root_->Children()) {
        if (!node->isKept_) leaving.push_back(node.get());
    }
    for (Node* node : leaving) node->Destroy();

    const SceneEvents& events = Global<SceneEvents>();
    // Set before the signals, so `SceneName` already gives the new name to listeners of
    // `unloaded`.
    const std::string former = std::exchange(sceneName_, name);
    if (!former.empty()) events.unloaded(former);
    events.activeChanged(former, name);
    scene->InstantiateAsScene();
    events.loaded(name);
}

std::size_t World::NewGlobalSlot() {
    // Counts across all worlds, as each type keeps its slot for the whole program.
    static std::size_t count = 0;
    return count++;
}

void World::AddGlobal(std::size_t slot, std::shared_ptr<void> object) {
    // Only ever grows: slot 5 in a new world makes six entries, the unused ones null.
    globalSlots_.resize(std::max(globalSlots_.size(), slot + 1));
    globalSlots_[slot] = object.get();
    globals_.push_back(std::move(object));
}

}  // namespace engine
