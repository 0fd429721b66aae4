#pragma once

#include <cstddef>
#include <vector>

namespace pack {

/// A clip in memory, with the few measurements that the packer levels and judges it by. Samples are interleaved and
/// full scale is 1; levels are in decibels below full scale.
struct Waveform {
    static constexpr int Rate = 44100;

    std::size_t channels = 1;
    std::vector<float> samples;

    /// The number of samples, over all channels, that make up so much time.
    std::size_t SamplesIn(double seconds) const;
    double Seconds() const;
    double Peak() const;
    /// The mean level of the loudest stretch of the given length. Deep bass counts for less, as it does to the ear.
    double Loudness(double windowSeconds) const;
    /// The time before the first audible sample.
    double LeadingSilence() const;
    /// The level of the quietest moment near the point where the end meets the start.
    double SeamLevel() const;
    /// The jump from the last sample to the first, as a multiple of the largest step around it. A click is well
    /// above 1.
    double SeamStep() const;

    void Amplify(double decibels);
    /// Adds another clip with as many channels, growing to hold it.
    void Mix(const Waveform& other, double startSeconds);
    /// Rises evenly for the attack, then dies away to nothing at the end, like something struck.
    void Shape(double attackSeconds);
    void FadeOut(double seconds);
    void TrimLeadingSilence();
    /// Cuts to the length and lays what rang on past it over the start, where a second time round would have it.
    void FoldIntoLoop(double seconds);
};

/// Throws std::runtime_error if the clip clips or starts silent or, for a loop, has a gap or a click at its seam.
void CheckWaveform(const Waveform& clip, bool isLoop);

}  // namespace pack
