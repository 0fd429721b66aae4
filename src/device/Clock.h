#pragma once

#include "engine/core/DateTime.h"

namespace device {

/// The two answers to "what time is it", both as local times.
class Clock {
public:
    virtual ~Clock() = default;

    /// The trustworthy time: setting the device's clock does not move it, and it never goes back.
    virtual engine::DateTime Now() const = 0;
    /// What the device's clock shows.
    virtual engine::DateTime DeviceNow() const = 0;
};

}  // namespace device
