/*
 * Keeps the list of tweens and moves them on by the frame time. `Step` advances each running
 * tween, which either shows a point along its way or finishes, and only afterwards removes those
 * that are over. Killing merely marks a tween, so callbacks can kill others while the list is
 * being walked.
 */
#include "engine/tween/TweenRunner.h"

#include <utility>

namespace engine {
namespace {

// Summed frame times may fall just short of a duration that is a whole number of frames.
constexpr float kDurationTolerance = 1e-5f;

}  // namespace

void TweenState::Advance(float seconds) {
    elapsed += seconds;
    const float moving = elapsed - delay;
    if (moving < 0) return;
    // A tween without length finishes at its first step after the delay, which also keeps the
    // divisions below from dividing by 0.
    if (duration <= 0 || (loops >= 0 && moving + kDurationTolerance >= duration * static_cast<float>(loops))) {
        return Finish();
    }
    const int round = static_cast<int>(moving / duration);
    Show(round, moving / duration - static_cast<float>(round));
    // Keeps an endless tween's clock small enough to stay precise.
    if (loops < 0 && round >= 2) elapsed -= 2 * duration;
}

void TweenState::Kill(bool complete) {
    if (!IsRunning()) return;
    // An endless tween has no end to jump to, so it just stops, without its completion.
    if (complete && loops >= 0) return Finish();
    isOver = true;
}

void TweenState::Show(int round, float time) {
    if (!apply) apply = begin();
    // Mirrors the time before the ease, so the way back retraces the way there.
    if (loop == Loop::Yoyo && round % 2 == 1) time = 1 - time;
    apply(curve ? curve->Evaluate(time) : Evaluate(ease, time));
}

void TweenState::Finish() {
    // Set first, so that a `Kill` from within the callbacks finds the tween over and cannot finish
    // it again.
    isOver = true;
    // The last round decides where it ends: a yoyo of two plays ends at its start value.
    Show(loops - 1, 1);
    if (onComplete) onComplete();
}

Tween TweenRunner::Add(Tracked* target, float seconds, std::function<TweenState::Apply()> begin) {
    const auto& state = tweens_.emplace_back(std::make_shared<TweenState>());
    state->begin = std::move(begin);
    state->target = target;
    state->hasTarget = target != nullptr;
    state->duration = seconds;
    return Tween(state);
}

void TweenRunner::Step(float seconds, const TakesPart& takesPart) {
    // Tweens that callbacks add start in the next frame.
    const std::size_t count = tweens_.size();
    // Goes by index because callbacks may add tweens and make the list reallocate. `state` refers
    // to the object behind the pointer, which does not move then.
    for (std::size_t index = 0; index < count; ++index) {
        TweenState& state = *tweens_[index];
        if (state.IsRunning() && (!takesPart || takesPart(state.target.Get()))) state.Advance(seconds);
    }
    std::erase_if(tweens_, [](const auto& state) { return !state->IsRunning(); });
}

void TweenRunner::Kill(const Tracked& target, bool complete) {
    const std::size_t count = tweens_.size();
    for (std::size_t index = 0; index < count; ++index) {
        if (tweens_[index]->target.Get() == &target) tweens_[index]->Kill(complete);
    }
}

void TweenRunner::Clear() {
    // Empties the list before the old tweens are destroyed; no completion runs.
    std::exchange(tweens_, {});
}

}  // namespace engine
