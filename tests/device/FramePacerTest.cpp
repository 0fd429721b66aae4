#include "device/FramePacer.h"

#include <gtest/gtest.h>

namespace device {
namespace {

TEST(FramePacerTest, RunsSixtyFramesASecondWhateverTheDisplayWaitsFor) {
    using namespace std::chrono;
    for (const int refreshRate : {60, 75, 144, 1000}) {
        const nanoseconds refresh(1'000'000'000 / refreshRate);
        FramePacer::Instant now;
        FramePacer pacer(now);
        int frames = 0;
        for (; now.time_since_epoch() < 10s; ++frames) {
            const auto drawn = std::max(now, pacer.Next(now).start) + 2ms;
            now = FramePacer::Instant((drawn.time_since_epoch() / refresh + 1) * refresh);
        }
        EXPECT_NEAR(frames, 600, 2) << refreshRate;
    }
}

TEST(FramePacerTest, ALateFrameIsLongerAndNotMadeUpFor) {
    FramePacer pacer({});
    const FramePacer::Instant late(std::chrono::milliseconds(200));
    EXPECT_FLOAT_EQ(pacer.Next(late).seconds, 0.2f);
    EXPECT_NEAR(std::chrono::duration<float>(pacer.Next(late).start - late).count(), 1.f / 60, 1e-5);
}

TEST(FramePacerTest, AFirstFrameDueAtOnceIsAsLongAsTheOthers) {
    const FramePacer::Instant now(std::chrono::seconds(3));
    FramePacer pacer = FramePacer::DueAt(now);
    const FramePacer::Frame first = pacer.Next(now);
    EXPECT_EQ(first.start, now);
    EXPECT_NEAR(first.seconds, 1.f / 60, 1e-5);
    EXPECT_NEAR(std::chrono::duration<float>(pacer.Next(now).start - now).count(), 1.f / 60, 1e-5);
}

}  // namespace
}  // namespace device
