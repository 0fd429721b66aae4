#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/AnimatorController.h"
#include "engine/animation/ChannelBinding.h"
#include "engine/scene/Component.h"

namespace engine {

/// A component beside an animator that hears the events of its clips.
class AnimationEventHandler {
public:
    virtual void OnEvent(float parameter) = 0;

protected:
    ~AnimationEventHandler() = default;
};

/// Plays the states of a controller on its node and that node's descendants. It starts the default state whenever its
/// node is activated; disabling the component only freezes it. A property that some clip of the controller moves is
/// put back to the template's value by the clips that don't.
class Animator final : public Component {
public:
    /// Shows in the very next query. An unknown state does nothing; the running one restarts only when a time (0 to 1)
    /// is given.
    void Play(std::string_view state, std::optional<float> normalizedTime = std::nullopt);

    /// Both are empty while no state plays.
    const std::string& StateName() const;
    const std::string& ClipName() const;
    /// Of the current clip, in seconds.
    float ClipLength() const;

    const AnimatorController& Controller() const { return *controller_; }

    void Describe(Fields& fields) override;

private:
    void OnWired() override;
    void OnEnable() override;
    void OnDeactivated() override { needsRestart_ = true; }
    void OnLateFrame() override;
    void Enter(const AnimatorState* state, double time);
    void Pose();
    void FireEvents(double from, double to);

    const AnimatorController* controller_ = nullptr;
    std::vector<ChannelBinding> bindings_;
    const AnimatorState* state_ = nullptr;
    double time_ = 0;
    int entries_ = 0;
    bool isFresh_ = false;
    bool isSettled_ = false;
    bool needsRestart_ = true;
};

}  // namespace engine
