#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/AnimationClip.h"
#include "engine/assets/Asset.h"
#include "engine/core/Json.h"

namespace engine {

struct AnimatorState {
    std::string name;
    const AnimationClip* clip = nullptr;
    /// The state that follows by itself when the clip has played once, or null.
    const AnimatorState* next = nullptr;
    float speed = 1;
};

/// The states and clips that animators share, described in JSON (see docs/content.md).
class AnimatorController final : public Asset {
public:
    /// Throws `ContentError` for a faulty source.
    AnimatorController(std::string name, const Json& source);

    /// Each is null when there is none.
    const AnimatorState* FindState(std::string_view name) const;
    const AnimationClip* FindClip(std::string_view name) const;
    const AnimatorState* DefaultState() const { return default_; }

    /// Everything that any of its clips moves; tracks refer to these by index.
    const std::vector<AnimatedChannel>& Channels() const { return channels_; }

private:
    void ReadClip(const std::string& name, const Json& source);
    void ReadStates(const Json& states);

    std::vector<AnimatedChannel> channels_;
    std::vector<AnimationClip> clips_;
    std::vector<AnimatorState> states_;
    const AnimatorState* default_ = nullptr;
};

}  // namespace engine
