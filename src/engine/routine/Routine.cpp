/*
 * Connects coroutines to the scheduler. A co_await only notes in the shared task what was awaited
 * and suspends; the scheduler then decides when, and with which frame, to go on. The launch
 * helpers wrap an action in a small coroutine.
 */
#include "engine/routine/Routine.h"

#include "engine/routine/Scheduler.h"
#include "engine/scene/World.h"

namespace engine {
namespace {

Routine CallAfter(Wait wait, Action action) {
    co_await wait;
    action();
}

Routine CallEveryFrame(Action action) {
    while (true) {
        // Waiting comes first, so the action does not run in the launching call.
        co_await NextFrame();
        action();
    }
}

}  // namespace

std::suspend_always Routine::promise_type::await_transform(Wait wait) {
    task->wait = wait;
    return {};
}

std::suspend_always Routine::promise_type::await_transform(Routine inner) {
    // The deeper stack tells Scheduler::Step to run the inner routine at once.
    task->stack.push_back(std::move(inner));
    return {};
}

bool RoutineHandle::IsRunning() const {
    const auto task = task_.lock();
    // A finished routine is also marked as stopped, even before its task is freed.
    return task && !task->isStopped;
}

void RoutineHandle::Stop() const {
    if (const auto task = task_.lock()) task->isStopped = true;
}

RoutineHandle Launch(Routine routine) {
    Scheduler& scheduler = World::Current().Routines();
    RoutineHandle handle = scheduler.Add(std::move(routine));
    scheduler.Begin(handle);
    return handle;
}

RoutineHandle After(float seconds, Action action) {
    return Launch(CallAfter(Seconds(seconds), std::move(action)));
}

RoutineHandle OnNextFrame(Action action) {
    return Launch(CallAfter(NextFrame(), std::move(action)));
}

RoutineHandle EveryFrame(Action action) {
    return Launch(CallEveryFrame(std::move(action)));
}

}  // namespace engine
