/*
 * Puts timed events on animation clips and runs a node's own action when one fires. `Add` writes
 * the moment to the shared clip and the action to the node's listener; `OnEvent` later looks the
 * action up. The time itself is the link between the two.
 */
#include "game/foundation/AnimationEventListener.h"

namespace game {

namespace {

const AnimationClip* ClipOfNode(const Node& node, std::string_view clipName) {
    const Animator* animator = node.Get<Animator>();
    return animator ? animator->Controller().FindClip(clipName) : nullptr;
}

}  // namespace

AnimationEventListener& AnimationEventListener::Get(Node& go) {
    auto* listener = go.Get<AnimationEventListener>();
    return listener ? *listener : go.Add<AnimationEventListener>();
}

void AnimationEventListener::Add(Node& go, std::string_view clipName, float time, Action action) {
    AnimationEventListener& listener = Get(go);
    const AnimationClip* clip = ClipOfNode(go, clipName);
    if (!clip) return Log::Error("clip {0} is not exist!!!", clipName);
    // One event serves every listener; a second would run each action twice.
    if (std::ranges::count(clip->events, time, &AnimationEvent::time) == 0) clip->events.push_back({time, time});
    // The event carries its own time as the parameter, so the lookup in `OnEvent` matches exactly:
    // `Add` at 0.5 stores the key 0.5, and the event reports 0.5.
    listener.events[time] = std::move(action);
}

void AnimationEventListener::Remove(Node& go, std::string_view clipName) {
    auto* listener = go.Get<AnimationEventListener>();
    const AnimationClip* clip = ClipOfNode(go, clipName);
    if (!listener || !clip) return;
    clip->events.clear();
    listener->events.clear();
}

void AnimationEventListener::OnEvent(float parameter) {
    const auto found = events.find(parameter);
    if (found == events.end()) return;
    // A copy, since the action may remove itself.
    if (const Action action = found->second) action();
}

}  // namespace game
