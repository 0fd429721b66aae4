#pragma once

#include <chrono>

namespace device {

/// Keeps the frames at sixty a second, whatever the display's rate. A late frame is longer; none is ever made up for.
class FramePacer {
public:
    using Instant = std::chrono::steady_clock::time_point;

    struct Frame {
        /// Sleep until then before running it.
        Instant start;
        float seconds = 0;
    };

    explicit FramePacer(Instant now) : previous_(now) {}

    /// A pacer whose first frame is due at once, as long as any other: nothing has been waited for yet.
    static FramePacer DueAt(Instant now) { return FramePacer(now - kPeriod); }

    Frame Next(Instant now) {
        // A frame that is only a little late keeps its place in the beat, and the next one sleeps less.
        const Instant due = previous_ + kPeriod;
        const Instant start = now > due + kPeriod / 2 ? now : due;
        const std::chrono::duration<float> length = start - previous_;
        previous_ = start;
        return {start, length.count()};
    }

private:
    static constexpr std::chrono::nanoseconds kPeriod{1'000'000'000 / 60};

    Instant previous_;
};

}  // namespace device
