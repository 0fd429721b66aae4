/*
 * Drives the pacer with made-up instants instead of a real clock, so that the results are exact
 * and nothing waits. Next gives the start and length of a frame on the sixty-a-second beat;
 * Hurried gives frames that follow almost at once, and marks those that should be shown.
 */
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
            // A frame starts when it is due, or now if that has passed, and takes 2 ms to draw.
            const auto drawn = std::max(now, pacer.Next(now).start) + 2ms;
            // Waits for the display's next refresh. At 75 Hz a refresh is 13.33 ms, so a frame
            // drawn at 18.67 ms is over at 26.67 ms.
            now = FramePacer::Instant((drawn.time_since_epoch() / refresh + 1) * refresh);
        }
        EXPECT_NEAR(frames, 600, 2) << refreshRate;
    }
}

TEST(FramePacerTest, ALateFrameIsLongerAndNotMadeUpFor) {
    FramePacer pacer({});
    const FramePacer::Instant late(std::chrono::milliseconds(200));
    // The 200 ms are twelve beats, given as one long frame. The next is due one beat later, so the
    // missed ones are not run.
    EXPECT_FLOAT_EQ(pacer.Next(late).seconds, 0.2f);
    EXPECT_NEAR(std::chrono::duration<float>(pacer.Next(late).start - late).count(), 1.f / 60, 1e-5);
}

TEST(FramePacerTest, AFirstFrameDueAtOnceIsAsLongAsTheOthers) {
    const FramePacer::Instant now(std::chrono::seconds(3));
    FramePacer pacer = FramePacer::DueAt(now);
    const FramePacer::Frame first = pacer.Next(now);
    EXPECT_EQ(first.start, now);
    EXPECT_NEAR(first.seconds, 1.f / 60, 1e-5);
    // Asked again at the same instant, the pacer moves on by one beat: only the first frame was
    // due at once.
    EXPECT_NEAR(std::chrono::duration<float>(pacer.Next(now).start - now).count(), 1.f / 60, 1e-5);
}

TEST(FramePacerTest, HurriedFramesFollowAtOnceAndAreShownOnTheBeat) {
    using namespace std::chrono;
    const FramePacer::Instant origin(seconds(1));
    FramePacer pacer(origin);
    FramePacer::Instant now = origin;
    int shown = 0;
    float total = 0;
    for (int frame = 0; frame < 100; ++frame) {
        // Every other step has work to do; the rest only wait.
        now += frame % 2 == 0 ? 3ms : 0ms;
        const FramePacer::Frame hurried = pacer.Hurried(now);
        EXPECT_GE(hurried.start - now, 0ms);
        EXPECT_LE(hurried.start - now, 1ms);
        shown += hurried.isShown;
        total += hurried.seconds;
        now = hurried.start;
    }
    const float elapsed = duration<float>(now - origin).count();
    EXPECT_NEAR(total, elapsed, 1e-3);
    // The fifty working steps take 150 ms and the hundred waits at most 1 ms each, so between 0.15
    // and 0.25 seconds pass and about 9 to 15 frames are shown.
    EXPECT_NEAR(shown, elapsed * 60, 1.5);

    // Back on the beat, the next frame is due a beat after the last hurried one.
    const FramePacer::Frame next = pacer.Next(now);
    EXPECT_TRUE(next.isShown);
    EXPECT_NEAR(duration<float>(next.start - now).count(), 1.f / 60, 1e-5);
}

}  // namespace
}  // namespace device
