#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/routine/Routine.h"
#include "engine/scene/Ref.h"

namespace engine {

class World;

/// A started routine with the routines that it is awaiting, innermost last.
struct RoutineTask {
    std::vector<Routine> stack;
    Wait wait;
    double dueTime = 0;
    std::int64_t waitingSinceFrame = 0;
    /// The component that started it, if any.
    const Tracked* owner = nullptr;
    bool isStopped = false;
};

/// Steps the world's routines in the order in which they were started. Stopping only marks a routine; its frame is
/// freed at the end of the world's frame, so nothing is ever destroyed while it runs.
class Scheduler {
public:
    explicit Scheduler(const World& world) : world_(world) {}

    /// Takes a routine in; `Begin` then runs its first step.
    RoutineHandle Add(Routine routine, const Tracked* owner = nullptr);
    void Begin(const RoutineHandle& handle);

    void RunFixedStep();
    /// Steps the routines that wait for a frame or for a time that has come, of the owners that take part.
    void RunDue(const TakesPart& takesPart = {});
    void RunEndOfFrame(const TakesPart& takesPart = {});
    void DropFinished();
    void Clear();

private:
    template <class Predicate>
    void StepWhere(Predicate isReady, const TakesPart& takesPart = {});
    void Step(RoutineTask& task);

    const World& world_;
    std::vector<std::shared_ptr<RoutineTask>> tasks_;
};

}  // namespace engine
