/*
 * Keeps the started routines and resumes those whose wait is over. Each task is a stack of
 * coroutines of which only the innermost is resumed, and Step runs it until it meets a Wait or the
 * whole stack has ended. Ended and stopped tasks stay in the list until DropFinished.
 */
#include "engine/routine/Scheduler.h"

#include "engine/scene/World.h"

namespace engine {
namespace {

// Frame times are floats: without this, sixty sixtieths could fall just short of a second.
constexpr double kTimeTolerance = 1e-5;

}  // namespace

RoutineHandle Scheduler::Add(Routine routine, const Tracked* owner) {
    const auto& task = tasks_.emplace_back(std::make_shared<RoutineTask>());
    task->stack.push_back(std::move(routine));
    task->owner = owner;
    return RoutineHandle(task);
}

void Scheduler::Begin(const RoutineHandle& handle) {
    // The locked pointer lives until Step returns, so the task outlasts its first step.
    Step(*handle.task_.lock());
}

template <class Predicate>
void Scheduler::StepWhere(Predicate isReady, const TakesPart& takesPart) {
    // Routines started meanwhile have had their first step already.
    const std::size_t count = tasks_.size();
    for (std::size_t index = 0; index < count; ++index) {
        // The list may grow during a step, but the task itself does not move, since the list holds
        // pointers.
        RoutineTask& task = *tasks_[index];
        if (!task.isStopped && (!takesPart || takesPart(task.owner)) && isReady(task)) Step(task);
    }
}

void Scheduler::RunFixedStep() {
    StepWhere([](const RoutineTask& task) { return task.wait.kind == Wait::Kind::FixedStep; });
}

void Scheduler::RunEndOfFrame(const TakesPart& takesPart) {
    StepWhere([](const RoutineTask& task) { return task.wait.kind == Wait::Kind::EndOfFrame; }, takesPart);
}

void Scheduler::RunDue(const TakesPart& takesPart) {
    const auto isDue = [this](const RoutineTask& task) {
        // At most one step per frame from here: Seconds(0) is due at once by the clock, yet waits
        // for the next frame.
        if (task.waitingSinceFrame == world_.FrameCount()) return false;
        switch (task.wait.kind) {
            case Wait::Kind::Frame: return true;
            case Wait::Kind::GameTime: return world_.GameTime() + kTimeTolerance >= task.dueTime;
            case Wait::Kind::RealTime: return world_.RealTime() + kTimeTolerance >= task.dueTime;
            default: return false;
        }
    };
    StepWhere(isDue, takesPart);
}

void Scheduler::Step(RoutineTask& task) {
    while (!task.isStopped) {
        const std::size_t depth = task.stack.size();
        const Routine::Handle innermost = task.stack.back().handle_;
        // A routine just pushed has no task yet, and its await_transform writes through this
        // pointer.
        innermost.promise().task = &task;
        innermost.resume();
        if (innermost.done()) {
            // The loop then resumes the routine that awaited this one, in the same step.
            task.stack.pop_back();
            if (task.stack.empty()) task.isStopped = true;
        } else if (task.stack.size() == depth) {
            const double now = task.wait.kind == Wait::Kind::RealTime ? world_.RealTime() : world_.GameTime();
            task.dueTime = now + task.wait.seconds;
            task.waitingSinceFrame = world_.FrameCount();
            return;
        }
    }
}

void Scheduler::DropFinished() {
    std::erase_if(tasks_, [](const auto& task) { return task->isStopped; });
}

void Scheduler::Clear() {
    // The list is already empty when the old tasks are destroyed, so destructors in their frames
    // cannot meet a half-cleared one.
    std::exchange(tasks_, {});
}

}  // namespace engine
