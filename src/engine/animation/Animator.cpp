/*
 * Writes the current state's clip to the node's bound properties. `Describe` makes one binding for
 * each controller channel in the same order, because tracks find theirs by index. `Enter` switches
 * states and poses at once; each late frame then advances the time, poses, fires the events passed
 * and moves on to the next state or settles.
 */
#include "engine/animation/Animator.h"

#include "engine/core/Format.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Fields.h"
#include "engine/scene/World.h"

namespace engine {
namespace {

const std::string kNoStateName;

}  // namespace

REGISTER_COMPONENT(Animator);

void Animator::Describe(Fields& fields) {
    fields.Require("controller", controller_);
    if (!controller_) fields.Fail("controller", "must name an animator");
    for (const AnimatedChannel& channel : controller_->Channels()) {
        if (!bindings_.emplace_back(GetNode(), channel).IsValid()) {
            fields.Fail("controller", Format("{0} moves {1}:{2}, which is not here", controller_->Name(), channel.path,
                                             EnumName(channel.property)));
        }
    }
}

void Animator::OnWired() {
    for (ChannelBinding& binding : bindings_) binding.Remember();
}

void Animator::OnEnable() {
    if (needsRestart_) Enter(controller_->DefaultState(), 0);
}

void Animator::Play(std::string_view state, std::optional<float> normalizedTime) {
    const AnimatorState* next = controller_->FindState(state);
    if (!next || (next == state_ && !normalizedTime && !needsRestart_)) return;
    // A normalized 0.25 in a 2-second clip starts at 0.5 seconds.
    Enter(next, normalizedTime.value_or(0) * next->clip->length);
}

const std::string& Animator::StateName() const {
    return state_ ? state_->name : kNoStateName;
}

const std::string& Animator::ClipName() const {
    return state_ ? state_->clip->name : kNoStateName;
}

float Animator::ClipLength() const {
    return state_ ? state_->clip->length : 0;
}

void Animator::Enter(const AnimatorState* state, double time) {
    const AnimatorState* previous = std::exchange(state_, state);
    time_ = time;
    // Lets `OnLateFrame` notice a handler's switch even when it enters the same state again.
    ++entries_;
    isFresh_ = true;
    isSettled_ = false;
    // A state entered on an inactive node is posed, but the next activation still starts the
    // default state.
    needsRestart_ = !GetNode().IsActive();

    if (previous) {
        const auto isStillMoved = [state](std::size_t channel) {
            return state && std::ranges::count(state->clip->tracks, channel, &AnimationTrack::channel) > 0;
        };
        // Going from a clip that moves x and alpha to one that moves only x restores alpha.
        for (const AnimationTrack& track : previous->clip->tracks) {
            if (!isStillMoved(track.channel)) bindings_[track.channel].Restore();
        }
    }
    if (state_) Pose();
}

void Animator::OnLateFrame() {
    if (!state_) return;
    const AnimatorState& state = *state_;
    const double from = time_;
    time_ += DeltaTime() * state.speed;
    if (isSettled_) return;

    // An event's handler may play another state, which then stands.
    const int entry = entries_;
    // A looping clip is over after its first lap too, so with a `next` it plays just once.
    const bool isOver = time_ >= state.clip->length;
    Pose();
    FireEvents(from, time_);
    // Leaves the flags as `Enter` set them, so the new state's events at its start are still
    // heard.
    if (entry != entries_) return;

    isFresh_ = false;
    if (isOver && state.next) {
        Enter(state.next, 0);
    } else {
        isSettled_ = isOver && !state.clip->loops;
    }
}

void Animator::Pose() {
    const AnimationClip& clip = *state_->clip;
    // At 5 seconds a looping 2-second clip shows second 1; any other holds its end.
    const double time = clip.loops ? std::fmod(time_, clip.length) : std::min<double>(time_, clip.length);
    for (const AnimationTrack& track : clip.tracks) {
        bindings_[track.channel].Write(track.Sample(static_cast<float>(time)));
    }
}

void Animator::FireEvents(double from, double to) {
    const AnimationClip& clip = *state_->clip;
    if (clip.events.empty()) return;
    // Read before any handler runs, since a handler that plays a state sets the flag again.
    const bool includesStart = isFresh_;
    const double lapStart = clip.loops ? std::floor(from / clip.length) * clip.length : 0;

    // A copy, since a handler may change the clip's events.
    for (const AnimationEvent& event : std::vector(clip.events)) {
        const auto isPassed = [&](double time) {
            return (time > from || (includesStart && time == from)) && time <= to;
        };
        const double time = lapStart + std::min(event.time, clip.length);
        // The second test covers the next lap: in a 2-second loop going from 1.9 to 2.1, an event
        // at 0.05 counts as 2.05 and fires.
        if (!isPassed(time) && !(clip.loops && isPassed(time + clip.length))) continue;
        if (auto* handler = GetNode().Get<AnimationEventHandler>()) handler->OnEvent(event.parameter);
    }
}

}  // namespace engine
