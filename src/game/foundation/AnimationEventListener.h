#pragma once

#include <map>
#include <string_view>

#include "engine/animation/Animator.h"
#include "game/foundation/Prelude.h"

namespace game {

/// Runs an action when its node's animator passes a moment of a clip. The event sits on the clip, which all animators
/// share, but only a listener with an action for that moment answers it.
class AnimationEventListener final : public Component, public AnimationEventHandler {
public:
    /// The node's listener, added when it has none.
    static AnimationEventListener& Get(Node& go);
    /// `time` is in seconds. A second action for the same time replaces the first.
    static void Add(Node& go, std::string_view clipName, float time, Action action);
    /// Removes all events of the clip and all actions of the node.
    static void Remove(Node& go, std::string_view clipName);

    void OnEvent(float parameter) override;

private:
    std::map<float, Action> events;
};

}  // namespace game
