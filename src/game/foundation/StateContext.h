#pragma once

#include <functional>
#include <memory>
#include <utility>

#include "game/foundation/Prelude.h"

namespace game {

/// Holds the current state of a state machine. `State` has `StateStart` and `StateEnd`. A state may be replaced from
/// inside any of its own calls: it is only freed at the end of the frame, and the innermost change wins.
template <class State>
class StateContext {
public:
    /// Ends the old state, if there is one, then stores the new one and starts it.
    void SetState(std::unique_ptr<State> state) {
        if (state_) state_->StateEnd();
        if (state_) World::Current().FreeAtEndOfFrame(std::shared_ptr<State>(std::move(state_)));
        state_ = std::move(state);
        if (state_) state_->StateStart();
    }

    /// Null until the first state is set.
    State* Current() const { return state_.get(); }

    /// Calls a member function of the current state, if there is one: `Call(&IWeaponState::StateOnDown, event)`.
    template <class Function, class... Args>
    void Call(Function function, Args&&... args) const {
        if (state_) std::invoke(function, *state_, std::forward<Args>(args)...);
    }

    void StateUpdate() const {
        if (state_) state_->StateUpdate();
    }

private:
    std::unique_ptr<State> state_;
};

}  // namespace game
