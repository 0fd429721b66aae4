/*
 * Derives a component's running state from its enabled flag and its node's activity, and calls the
 * matching callbacks on a change.
 */
#include "engine/scene/Component.h"

#include "engine/routine/Scheduler.h"
#include "engine/scene/World.h"

namespace engine {

void Component::SetEnabled(bool enabled) {
    if (enabled == isEnabled_) return;
    isEnabled_ = enabled;
    Refresh();
}

RoutineHandle Component::StartRoutine(Routine routine) {
    if (!node_->IsActive()) return {};
    // Keeps the list from growing with routines that have ended.
    std::erase_if(routines_, [](const RoutineHandle& handle) { return !handle.IsRunning(); });
    // Recorded before its first step, which may already deactivate the node.
    Scheduler& scheduler = World::Current().Routines();
    // A copy, since the first step may clear the list.
    const RoutineHandle handle = routines_.emplace_back(scheduler.Add(std::move(routine), this));
    scheduler.Begin(handle);
    return handle;
}

void Component::StopAllRoutines() {
    for (const RoutineHandle& handle : routines_) handle.Stop();
    routines_.clear();
}

void Component::Refresh() {
    if (!node_->IsActive()) {
        StopAllRoutines();
        // Runs on each refresh with an inactive node, before any OnDisable.
        OnDeactivated();
    } else if (!std::exchange(isCreated_, true)) {
        OnCreated();
    }

    // Read afresh, since OnCreated may have disabled the component or deactivated the node.
    const bool shouldRun = isEnabled_ && node_->IsActive();
    if (shouldRun == isRunning_) return;
    isRunning_ = shouldRun;
    if (shouldRun) {
        World::Current().Schedule(*this);
        OnEnable();
    } else {
        OnDisable();
    }
}

}  // namespace engine
