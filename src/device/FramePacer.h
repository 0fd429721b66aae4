#pragma once

#include <algorithm>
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
        /// Whether it is drawn and shown.
        bool isShown = true;
    };

    explicit FramePacer(Instant now) : previous_(now), lastShown_(now) {}

    /// A pacer whose first frame is due at once, as long as any other: nothing has been waited for yet.
    static FramePacer DueAt(Instant now) { return FramePacer(now - kPeriod); }

    Frame Next(Instant now) {
        // A frame that is only a little late keeps its place in the beat, and the next one sleeps less.
        const Instant due = previous_ + kPeriod;
        const Instant start = now > due + kPeriod / 2 ? now : due;
        const std::chrono::duration<float> length = start - previous_;
        previous_ = start;
        lastShown_ = start;
        return {start, length.count()};
    }

    /// A frame for a time when each frame does a step of some work, as while the game loads: it follows the last one
    /// almost at once, and only those that fall on the beat are shown.
    Frame Hurried(Instant now) {
        const Instant start = std::max(now, previous_ + kHurriedPeriod);
        const std::chrono::duration<float> length = start - previous_;
        previous_ = start;
        const bool isShown = start >= lastShown_ + kPeriod;
        if (isShown) lastShown_ = start;
        return {start, length.count(), isShown};
    }

private:
    static constexpr std::chrono::nanoseconds kPeriod{1'000'000'000 / 60};
    /// Short enough to add little to a load, and long enough that a step which waits leaves the processor alone.
    static constexpr std::chrono::nanoseconds kHurriedPeriod{1'000'000'000 / 1000};

    Instant previous_;
    Instant lastShown_;
};

}  // namespace device
