#pragma once

#include <vector>

#include "engine/routine/Routine.h"
#include "engine/scene/Ref.h"

namespace engine {

class Fields;
class Node;

/// A behaviour attached to a node. The engine calls the `On…` functions; a component overrides the ones it needs.
/// A component that templates may name lists its fields in `Describe` and is registered with `REGISTER_COMPONENT`.
class Component : public Tracked {
public:
    virtual ~Component() = default;

    Node& GetNode() const { return *node_; }
    bool IsEnabled() const { return isEnabled_; }
    void SetEnabled(bool enabled);
    /// Enabled, and on an active node.
    bool IsRunning() const { return isRunning_; }

    /// Starts a routine that belongs to this component: it stops when the node becomes inactive or is destroyed, and
    /// does not start at all on an inactive node.
    RoutineHandle StartRoutine(Routine routine);
    void StopAllRoutines();

    /// Reads the component's fields from its template. Every node of the template exists by then, but no callback has
    /// run; this must do nothing but read, since the packer calls it too.
    virtual void Describe(Fields&) {}

    /// What it is to the walk that puts the scene in drawing order, which runs too often to ask by casting.
    enum class DrawRole { None, Graphic, Canvas, Collider, Mask, Button };
    virtual DrawRole GetDrawRole() const { return DrawRole::None; }

protected:
    /// Once, when every component of its template has read its fields, active or not. Like `Describe` it keeps to its
    /// own template.
    virtual void OnWired() {}
    /// Once, when its node is active for the first time.
    virtual void OnCreated() {}
    /// Whenever it starts and stops running.
    virtual void OnEnable() {}
    virtual void OnDisable() {}
    /// Whenever its node becomes inactive, also while the component is disabled.
    virtual void OnDeactivated() {}
    /// Once, before its first `OnFrame`.
    virtual void OnFirstFrame() {}
    /// Every frame while it runs. The default takes the component off the list, so overrides must not call it.
    virtual void OnFrame() { wantsFrames_ = false; }
    /// Like `OnFrame`, but after tweens and routines: the place for animators, particles and layout.
    virtual void OnLateFrame() { wantsLateFrames_ = false; }
    virtual void OnPause(bool /*isPaused*/) {}
    virtual void OnFocus(bool /*hasFocus*/) {}
    virtual void OnQuit() {}
    /// When its node is destroyed during the run. The end of the run frees everything without callbacks.
    virtual void OnDestroy() {}

private:
    friend class Node;
    friend class TemplateBuilder;
    friend class World;

    /// Brings the callbacks up to date with the node's activity and the enabled flag.
    void Refresh();

    Node* node_ = nullptr;
    std::vector<RoutineHandle> routines_;
    bool isEnabled_ = true;
    bool isRunning_ = false;
    bool isCreated_ = false;
    bool hadFirstFrame_ = false;
    bool wantsFrames_ = true;
    bool wantsLateFrames_ = true;
    bool isScheduled_ = false;
};

}  // namespace engine
