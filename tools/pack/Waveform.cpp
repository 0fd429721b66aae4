/*
 * Measures and edits clips of interleaved samples, and throws for one whose measurements leave
 * fixed limits. Levels are worked out as power and turned into decibels in one place; a loop is
 * judged on a copy in which its end runs on into its start. Times become counts of whole frames,
 * which keeps the channels aligned through the edits. The limits apply to the samples as they
 * stand, so the check belongs after the last edit.
 */
#include "pack/Waveform.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <sstream>
#include <stdexcept>

namespace pack {
namespace {

constexpr float Audible = 0.002F;
constexpr double BassCornerHertz = 150;
constexpr double MomentSeconds = 0.01;
constexpr std::size_t MomentsAroundSeam = 10;

constexpr double MaxPeak = -0.5;
constexpr double MaxLeadingSilence = 0.01;
constexpr double MinSeamLevel = -50;
constexpr double MaxSeamStep = 2;

// Takes a power: an amplitude of 0.5 goes in as 0.25 and gives about -6 dB. The floor keeps zero
// out of the logarithm, so pure silence gives -120 dB.
double PowerToDecibels(double power) {
    return 10 * std::log10(std::max(power, 1e-12));
}

std::size_t FirstAudibleFrame(const Waveform& clip) {
    const auto first = std::ranges::find_if(clip.samples, [](float sample) { return std::abs(sample) > Audible; });
    // The division drops the channel: in stereo, a first loud sample at index 7 lies in frame 3. A
    // clip with nothing audible gives its full number of frames.
    return static_cast<std::size_t>(first - clip.samples.begin()) / clip.channels;
}

// The end of the clip followed by its start: what is heard as it goes round.
std::vector<float> AroundSeam(const Waveform& clip, double secondsEachSide) {
    // A clip shorter than the wanted time is taken whole on both sides, so the seam stays in the
    // middle, where `SeamStep` looks for it.
    const auto count = static_cast<std::ptrdiff_t>(std::min(clip.SamplesIn(secondsEachSide), clip.samples.size()));
    std::vector<float> joined(clip.samples.end() - count, clip.samples.end());
    joined.insert(joined.end(), clip.samples.begin(), clip.samples.begin() + count);
    return joined;
}

void Require(bool isMet, const char* fault, double measured, const char* unit) {
    if (!isMet) {
        std::ostringstream message;
        message.precision(3);
        message << fault << ' ' << measured << ' ' << unit;
        throw std::runtime_error(message.str());
    }
}

}  // namespace

std::size_t Waveform::SamplesIn(double seconds) const {
    // Rounding comes before the multiplication, so the result is a multiple of the channel count:
    // 0.01 s is 441 frames, or 882 samples in stereo.
    return static_cast<std::size_t>(std::llround(seconds * Rate)) * channels;
}

double Waveform::Seconds() const {
    return static_cast<double>(samples.size()) / static_cast<double>(channels * Rate);
}

double Waveform::Peak() const {
    float peak = 0;
    for (const float sample : samples) {
        peak = std::max(peak, std::abs(sample));
    }
    return PowerToDecibels(peak * peak);
}

double Waveform::Loudness(double windowSeconds) const {
    const double follow = 1 - std::exp(-2 * std::numbers::pi * BassCornerHertz / Rate);
    // At least one frame, because the window is both a modulus and a divisor below.
    const std::size_t window = std::max(SamplesIn(windowSeconds), channels);
    std::vector<double> bass(channels);
    std::vector<double> recent(window);
    double energy = 0;
    double loudest = 0;
    for (std::size_t i = 0; i < samples.size(); ++i) {
        double& low = bass[i % channels];
        low += follow * (samples[i] - low);
        const double power = (samples[i] - low) * (samples[i] - low);
        // `recent` is a ring: the slot holds the power from one window ago, or zero at first, so
        // the sum is kept up without adding the window anew. A clip that fills half the window at
        // an even level reads 3 dB lower.
        energy += power - recent[i % window];
        recent[i % window] = power;
        loudest = std::max(loudest, energy);
    }
    return PowerToDecibels(loudest / static_cast<double>(window));
}

double Waveform::LeadingSilence() const {
    return static_cast<double>(FirstAudibleFrame(*this)) / Rate;
}

double Waveform::SeamLevel() const {
    const std::vector<float> seam = AroundSeam(*this, MomentsAroundSeam * MomentSeconds);
    const std::size_t moment = SamplesIn(MomentSeconds);
    double quietest = 1;
    for (std::size_t start = 0; start + moment <= seam.size(); start += moment) {
        double energy = 0;
        for (std::size_t i = start; i < start + moment; ++i) {
            energy += seam[i] * seam[i];
        }
        quietest = std::min(quietest, energy / static_cast<double>(moment));
    }
    return PowerToDecibels(quietest);
}

double Waveform::SeamStep() const {
    const std::vector<float> seam = AroundSeam(*this, MomentSeconds);
    const std::size_t middle = seam.size() / 2;
    float across = 0;
    float around = Audible;
    for (std::size_t i = channels; i < seam.size(); ++i) {
        // The first frame after the middle holds the jump over the seam; all other steps are its
        // surroundings. Those start at `Audible`, which avoids a division by zero and keeps tiny
        // steps in near silence from counting as clicks. A jump of 0.3 beside steps of 0.1 gives
        // 3, above the limit of 2.
        float& largest = i >= middle && i < middle + channels ? across : around;
        largest = std::max(largest, std::abs(seam[i] - seam[i - channels]));
    }
    return across / around;
}

void Waveform::Amplify(double decibels) {
    const auto factor = static_cast<float>(std::pow(10, decibels / 20));
    for (float& sample : samples) {
        sample *= factor;
    }
}

void Waveform::Mix(const Waveform& other, double startSeconds) {
    const std::size_t start = SamplesIn(startSeconds);
    samples.resize(std::max(samples.size(), start + other.samples.size()));
    for (std::size_t i = 0; i < other.samples.size(); ++i) {
        samples[start + i] += other.samples[i];
    }
}

void Waveform::Shape(double attackSeconds) {
    const auto attack = static_cast<double>(SamplesIn(attackSeconds));
    const auto end = static_cast<double>(samples.size());
    for (std::size_t i = 0; i < samples.size(); ++i) {
        const auto at = static_cast<double>(i);
        // Halfway through the decay the factor is 0.5 cubed, or 0.125. With no attack the first
        // branch is never taken, so nothing is divided by zero.
        samples[i] *= static_cast<float>(at < attack ? at / attack : std::pow((end - at) / (end - attack), 3));
    }
}

void Waveform::FadeOut(double seconds) {
    const std::size_t count = std::min(SamplesIn(seconds), samples.size());
    for (std::size_t i = 0; i < count; ++i) {
        const float left = static_cast<float>(i) / static_cast<float>(count);
        samples[samples.size() - 1 - i] *= left * left;
    }
}

void Waveform::TrimLeadingSilence() {
    samples.erase(samples.begin(), samples.begin() + static_cast<std::ptrdiff_t>(FirstAudibleFrame(*this) * channels));
}

void Waveform::FoldIntoLoop(double seconds) {
    const std::size_t length = SamplesIn(seconds);
    if (length == 0) {
        throw std::runtime_error("a loop cannot be empty");
    }
    for (std::size_t i = length; i < samples.size(); ++i) {
        // With a length of 100, sample 250 lands on 50. The length is made of whole frames, so
        // each channel is added to itself; a clip that is too short is filled up with silence
        // below.
        samples[i % length] += samples[i];
    }
    samples.resize(length);
}

void CheckWaveform(const Waveform& clip, bool isLoop) {
    const double peak = clip.Peak();
    const double silence = clip.LeadingSilence();
    // Comes first because a silent clip also starts silent, and would otherwise be reported as
    // that.
    Require(peak > PowerToDecibels(Audible * Audible), "it is silent: the peak is", peak, "dB");
    Require(peak <= MaxPeak, "it clips: the peak is", peak, "dB");
    Require(silence <= MaxLeadingSilence, "it starts silent for", silence, "s");
    if (isLoop) {
        const double level = clip.SeamLevel();
        const double step = clip.SeamStep();
        Require(level >= MinSeamLevel, "the loop has a gap: the level at its seam falls to", level, "dB");
        Require(step <= MaxSeamStep, "the loop clicks: its seam jumps", step, "times as far as the samples around it");
    }
}

}  // namespace pack
