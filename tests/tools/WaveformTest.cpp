/*
 * Tries loop folding on a hand-made clip and the final checks on pure tones, each tone chosen to
 * pass or to break one rule.
 */
#include "pack/Waveform.h"

#include <gmock/gmock.h>

#include <cmath>
#include <numbers>
#include <stdexcept>

namespace pack {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

Waveform OneSecondTone(double hertz, double amplitude) {
    Waveform tone;
    for (int i = 0; i < Waveform::Rate; ++i) {
        tone.samples.push_back(
            static_cast<float>(amplitude * std::sin(2 * std::numbers::pi * hertz * i / Waveform::Rate)));
    }
    return tone;
}

TEST(Waveform, FoldsTheTailOntoTheStart) {
    Waveform clip{.channels = 2, .samples = {1, 2, 3, 4, 10, 20}};
    // Two stereo frames stay; the third, 10 and 20, is added to the first: 1 + 10 = 11 and 2 + 20
    // = 22.
    clip.FoldIntoLoop(2.0 / Waveform::Rate);
    EXPECT_THAT(clip.samples, testing::ElementsAre(11, 22, 3, 4));
}

TEST(Waveform, FindsClippingAndAClickAtTheSeam) {
    EXPECT_NO_THROW(CheckWaveform(OneSecondTone(220, 0.5), /*isLoop=*/true));
    EXPECT_THAT([] { CheckWaveform(OneSecondTone(220, 1), /*isLoop=*/false); },
                ThrowsMessage<std::runtime_error>(HasSubstr("it clips")));
    // A quarter cycle is left over after one second, so the wave stands near its peak of 0.5 when
    // the loop jumps back to 0.
    EXPECT_THAT([] { CheckWaveform(OneSecondTone(220.25, 0.5), /*isLoop=*/true); },
                ThrowsMessage<std::runtime_error>(HasSubstr("the loop clicks")));
}

}  // namespace
}  // namespace pack
