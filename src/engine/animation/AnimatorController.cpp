/*
 * Builds clips, states and the list of moved channels from one JSON object, and rejects names that
 * lead nowhere. Clips are read first because states point to them. States also point to one
 * another, so both vectors must have stopped growing before addresses of their elements are kept.
 */
#include "engine/animation/AnimatorController.h"

#include "engine/assets/Sprite.h"
#include "engine/scene/Fields.h"
#include "engine/tween/Keyframes.h"

namespace engine {
namespace {

template <class T>
T ReadAs(const Json& json, const std::string& place) {
    // `Fields` reads by key, so the bare value is wrapped in an object to be read like a described
    // field.
    const Json holder = Json::Object({{"value", json}});
    T value{};
    Fields(holder, place).Read("value", value);
    return value;
}

AnimatedValue ReadAnimatedValue(AnimatedProperty property, const Json& json, const std::string& place) {
    switch (property) {
        case AnimatedProperty::position:
        case AnimatedProperty::offset:
        case AnimatedProperty::scale:
        case AnimatedProperty::size: return AnimatedValue::Of(ReadAs<Vec2>(json, place));
        case AnimatedProperty::color: return AnimatedValue::Of(ReadAs<Color>(json, place));
        case AnimatedProperty::sprite: return {.sprite = ReadAs<const Sprite*>(json, place)};
        // Stored as 1 or 0, so that an on-or-off value fits the same numbers as the rest.
        case AnimatedProperty::active: return AnimatedValue::Of(json.AsBool() ? 1.f : 0.f);
        default: return AnimatedValue::Of(json.AsFloat());
    }
}

// Gives the first match or null. The pointer leads into the vector and holds only until that
// grows.
template <class T>
const T* FindNamed(const std::vector<T>& items, std::string_view name) {
    const auto found = std::ranges::find(items, name, &T::name);
    return found == items.end() ? nullptr : &*found;
}

}  // namespace

AnimatorController::AnimatorController(std::string name, const Json& source) : Asset(std::move(name)) {
    Json clips;
    // Starts as an empty object, so a source without "states" passes the check below.
    Json states = Json::Object();
    std::optional<std::string> defaultState;
    Fields fields(source, Name());
    fields.Require("clips", clips);
    fields.Read("states", states);
    fields.Read("default", defaultState);
    fields.CheckAllRead();
    if (!clips.IsObject() || !states.IsObject()) fields.Fail("clips", "and \"states\" must be objects");

    for (const auto& [clipName, clip] : clips.Members()) ReadClip(clipName, clip);
    ReadStates(states);
    // Without a "default" the pointer stays null, and an animator plays nothing until `Play` is
    // called.
    if (defaultState) {
        default_ = FindState(*defaultState);
        if (!default_) fields.Fail("default", "names no state: " + *defaultState);
    }
}

void AnimatorController::ReadClip(const std::string& name, const Json& source) {
    const std::string place = Name() + " clip " + name;
    // The reference is good for this call only, since adding the next clip may move the vector.
    AnimationClip& clip = clips_.emplace_back(AnimationClip{.name = name});
    Json tracks = Json::Object();
    Fields fields(source, place);
    fields.Require("length", clip.length);
    fields.Read("loop", clip.loops);
    fields.Read("tracks", tracks);
    fields.CheckAllRead();
    if (clip.length <= 0) fields.Fail("length", "must be above 0");
    if (!tracks.IsObject()) fields.Fail("tracks", "must be an object");

    for (const auto& [target, keys] : tracks.Members()) {
        // The last colon splits the target: "arm:x" gives the path "arm" and the property x.
        // Without a colon, `npos + 1` wraps to 0, so the whole text is the property and the path
        // is empty.
        const std::size_t colon = target.rfind(':');
        const auto property = ParseEnum<AnimatedProperty>(target.substr(colon + 1));
        if (!property) fields.Fail(target, "names no property that can be animated");
        const AnimatedChannel channel{colon == std::string::npos ? "" : target.substr(0, colon), *property};

        AnimationTrack& track = clip.tracks.emplace_back();
        // For a new channel the index equals the size, and the push below makes it valid. Clips
        // that move the same property share one index, by which `Animator` tells what the next
        // clip still moves.
        track.channel = std::ranges::find(channels_, channel) - channels_.begin();
        if (track.channel == channels_.size()) channels_.push_back(channel);
        // There is nothing between on and off, so this property is given a step instead of a
        // smooth ease.
        const Ease ease = *property == AnimatedProperty::active ? Ease::Step : Ease::InOutSine;
        try {
            track.keys = ReadKeys<AnimationTrack::Key>(
                keys, ease, [&](const Json& value) { return ReadAnimatedValue(*property, value, place); });
        } catch (const JsonError& error) {
            fields.Fail(target, "cannot use " + keys.Dump() + ": " + error.what());
        }
    }
}

void AnimatorController::ReadStates(const Json& states) {
    std::vector<std::string> nextNames;
    for (const auto& [name, source] : states.Members()) {
        AnimatorState& state = states_.emplace_back(AnimatorState{.name = name});
        // A state that names no clip plays the one with its own name.
        std::string clipName = name;
        Fields fields(source, Name() + " state " + name);
        fields.Read("clip", clipName);
        // Adds an entry even when there is no "next", which keeps `nextNames` in step with
        // `states_`.
        fields.Read("next", nextNames.emplace_back());
        fields.Read("speed", state.speed);
        fields.CheckAllRead();
        state.clip = FindClip(clipName);
        if (!state.clip) fields.Fail("clip", "names no clip: " + clipName);
    }
    for (const AnimationClip& clip : clips_) {
        // A clip gets a state of its own name unless some state plays it or already has that name.
        const bool hasState = std::ranges::find(states_, &clip, &AnimatorState::clip) != states_.end();
        if (!hasState && !FindState(clip.name)) states_.push_back({.name = clip.name, .clip = &clip});
    }
    // Only now do the states keep their addresses.
    for (std::size_t index = 0; index < nextNames.size(); ++index) {
        // The described states come first in `states_`, so the indices match; those added for
        // clips have no `next`. An empty name means that nothing follows.
        states_[index].next = FindState(nextNames[index]);
        if (!states_[index].next && !nextNames[index].empty()) {
            Fields(states, Name()).Fail(states_[index].name, "leads to no state: " + nextNames[index]);
        }
    }
}

const AnimatorState* AnimatorController::FindState(std::string_view name) const {
    return FindNamed(states_, name);
}

const AnimationClip* AnimatorController::FindClip(std::string_view name) const {
    return FindNamed(clips_, name);
}

}  // namespace engine
