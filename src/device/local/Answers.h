#pragma once

#include <functional>
#include <vector>

#include "device/Clock.h"
#include "device/Faults.h"

namespace device {

/// The services' answers on their way to the game. They arrive in the order they were posted, unless a fault holds one
/// up, and whatever an answer posts waits for the next delivery.
class Answers {
public:
    explicit Answers(const Clock& clock) : clock_(clock) {}

    void Post(std::function<void()> answer);
    /// Delays or loses the answer as the fault says, and tells it whether to fail.
    void Post(const Fault& fault, std::function<void(bool fail)> answer);
    /// Whether any answer was due.
    bool Deliver();

private:
    struct Pending {
        engine::DateTime due;
        std::function<void()> answer;
    };

    const Clock& clock_;
    std::vector<Pending> pending_;
};

/// Calls a callback unless it is empty. It is taken by value because it may replace itself while it runs.
template <typename... Parameters, typename... Args>
void Tell(std::function<void(Parameters...)> callback, const Args&... args) {
    if (callback) callback(args...);
}

}  // namespace device
