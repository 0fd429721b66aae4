/*
 * Queues answers with the time they fall due, and on delivery runs those whose time has come.
 */
#include "device/local/Answers.h"

#include <utility>

namespace device {

void Answers::Post(std::function<void()> answer) {
    pending_.push_back({clock_.Now(), std::move(answer)});
}

void Answers::Post(const Fault& fault, std::function<void(bool fail)> answer) {
    if (fault.never) return;
    pending_.push_back({clock_.Now().AddSeconds(fault.delaySeconds), std::bind_front(std::move(answer), fault.fail)});
}

bool Answers::Deliver() {
    if (pending_.empty()) return false;
    const engine::DateTime now = clock_.Now();
    std::vector<Pending> due;
    // The queue is emptied and refilled before any answer runs, so one that posts another does not
    // disturb the walk over those due.
    for (Pending& pending : std::exchange(pending_, {}))
        (pending.due <= now ? due : pending_).push_back(std::move(pending));
    for (const Pending& pending : due) pending.answer();
    return !due.empty();
}

}  // namespace device
