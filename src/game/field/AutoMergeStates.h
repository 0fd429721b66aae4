// The states of the automatic merging: switched off, counting down, and flying a pair together.
#pragma once

#include "game/foundation/StateContext.h"

namespace game {

class AutoMerge;

enum class eAutoMergeStateNow { Idle, CD, Merge };

// Constructing a state writes its value into the owner at once, so one is made only when it is
// about to become the current state.
class IAutoMergeState {
public:
    IAutoMergeState(game::AutoMerge& autoMerge, eAutoMergeStateNow value);
    virtual ~IAutoMergeState() = default;

    virtual void StateStart() = 0;
    virtual void StateUpdate() = 0;
    virtual void StateEnd() = 0;

protected:
    game::AutoMerge& AutoMerge;
};

using AutoMergeStateContext = StateContext<IAutoMergeState>;

class AutoMergeStateIdle final : public IAutoMergeState {
public:
    explicit AutoMergeStateIdle(game::AutoMerge& autoMerge) : IAutoMergeState(autoMerge, eAutoMergeStateNow::Idle) {}
    void StateStart() override {}
    void StateUpdate() override {}
    void StateEnd() override {}
};

// Neither entering nor leaving touches the timer, so a countdown left early leaves its remainder
// in the owner.
class AutoMergeStateCD final : public IAutoMergeState {
public:
    explicit AutoMergeStateCD(game::AutoMerge& autoMerge) : IAutoMergeState(autoMerge, eAutoMergeStateNow::CD) {}
    void StateStart() override {}
    void StateUpdate() override { Timer(); }
    void StateEnd() override {}

private:
    void Timer();
};

// Does its work on entry and needs no update, since the flight's tween ends the state. Without a
// pair, StateStart itself asks for CD, so nothing after that call may rely on this state still
// being current.
class AutoMergeStateMerge final : public IAutoMergeState {
public:
    explicit AutoMergeStateMerge(game::AutoMerge& autoMerge) : IAutoMergeState(autoMerge, eAutoMergeStateNow::Merge) {}
    void StateStart() override { Merge(); }
    void StateUpdate() override {}
    void StateEnd() override;

private:
    void Merge();
};

}  // namespace game
