#pragma once

#include <string>
#include <vector>

#include "engine/core/DateTime.h"

namespace device {

struct Notification {
    int id = 0;
    engine::DateTime time;
    std::string title;
    std::string text;
    std::string profile;
    int badge = 0;
};

/// The scheduler of local notifications. What is scheduled outlasts the run.
class Notifications {
public:
    virtual ~Notifications() = default;

    /// Takes over what earlier runs scheduled.
    virtual void Initialize() = 0;
    /// Replaces a notification of the same id.
    virtual void Schedule(Notification notification) = 0;
    virtual void CancelAll() = 0;
    virtual const std::vector<Notification>& Scheduled() const = 0;

    virtual int Badge() const = 0;
    virtual void SetBadge(int badge) = 0;
};

}  // namespace device
