#pragma once

#include <coroutine>
#include <memory>
#include <utility>

#include "engine/core/Signal.h"

namespace engine {

struct RoutineTask;

/// What a routine waits for; made by the functions below.
struct Wait {
    enum class Kind { Frame, GameTime, RealTime, FixedStep, EndOfFrame };
    Kind kind = Kind::Frame;
    float seconds = 0;
};

inline Wait NextFrame() {
    return {Wait::Kind::Frame};
}
/// Always waits at least until the next frame.
inline Wait Seconds(float seconds) {
    return {Wait::Kind::GameTime, seconds};
}
inline Wait RealSeconds(float seconds) {
    return {Wait::Kind::RealTime, seconds};
}
inline Wait FixedStep() {
    return {Wait::Kind::FixedStep};
}
inline Wait EndOfFrame() {
    return {Wait::Kind::EndOfFrame};
}

/// A frame-stepped routine: a coroutine that may `co_await` a `Wait` or another `Routine`, which then runs to its end
/// as part of it. It does nothing until it is started or awaited.
///
/// Write routines as free or member functions, never as capturing lambdas, and take arguments by value unless they
/// outlive the routine. Build strings and callbacks in a statement of their own, not inside a `co_await` expression:
/// GCC 12 destroys some such temporaries twice.
class [[nodiscard]] Routine {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    struct promise_type {
        RoutineTask* task = nullptr;

        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { throw; }
        std::suspend_always await_transform(Wait wait);
        std::suspend_always await_transform(Routine inner);
    };

    Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    Routine& operator=(Routine&& other) noexcept {
        std::swap(handle_, other.handle_);
        return *this;
    }
    ~Routine() {
        if (handle_) handle_.destroy();
    }

private:
    friend class Scheduler;
    explicit Routine(Handle handle) : handle_(handle) {}
    Handle handle_;
};

/// Refers to a started routine. Dropping the handle does not stop it.
class RoutineHandle {
public:
    RoutineHandle() = default;

    bool IsRunning() const;
    /// The routine takes no further step. Safe from inside it, on a finished one and on an empty handle.
    void Stop() const;

private:
    friend class Scheduler;
    explicit RoutineHandle(std::weak_ptr<RoutineTask> task) : task_(std::move(task)) {}
    std::weak_ptr<RoutineTask> task_;
};

/// Starts a routine that nothing owns. Its first step runs at once.
RoutineHandle Launch(Routine routine);

/// Calls `action` once, after `seconds` of game time.
RoutineHandle After(float seconds, Action action);
/// Calls `action` once, in the next frame.
RoutineHandle OnNextFrame(Action action);
/// Calls `action` in every frame from the next one on, until stopped.
RoutineHandle EveryFrame(Action action);

}  // namespace engine
