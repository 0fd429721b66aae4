#pragma once

#include "device/Clock.h"

namespace device {

/// A clock that moves only when told to, so that a run can be fast and repeatable.
class VirtualClock final : public Clock {
public:
    static engine::DateTime DefaultStart() { return {2030, 1, 1, 12, 0, 0, engine::DateTime::Zone::Universal}; }

    explicit VirtualClock(engine::DateTime start = DefaultStart()) : now_(start.ToLocal()) {}

    engine::DateTime Now() const override { return now_; }
    engine::DateTime DeviceNow() const override { return now_ + deviceShift_; }

    void Advance(engine::TimeSpan span) { now_ += span; }
    /// What a player does who sets the device's clock.
    void ShiftDeviceClock(engine::TimeSpan span) { deviceShift_ += span; }

private:
    engine::DateTime now_;
    engine::TimeSpan deviceShift_;
};

}  // namespace device
