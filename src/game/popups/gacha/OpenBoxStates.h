// The steps by which a reward box arrives and opens. Each waits for an animation and then sets the next.
#pragma once

#include "game/foundation/StateContext.h"

namespace game {

// Declared only, because PopupOpenBox.h includes this header and the states here need no more than
// a reference.
class PopupOpenBox;

enum class eOpenBoxStateNow { Idle, Ready, ShowBack, ShowBox, Open };

class IOpenBoxState {
public:
    virtual ~IOpenBoxState() = default;
    virtual void StateStart() {}
    virtual void StateEnd() {}

protected:
    IOpenBoxState(game::PopupOpenBox& popup, eOpenBoxStateNow state);

    // The popup owns the context that holds the state, so the reference stays good for the state's
    // life.
    game::PopupOpenBox& PopupOpenBox;
};

using OpenBoxStateContext = StateContext<IOpenBoxState>;

// Both hooks stay empty, so entering Idle does no more than end the state before it.
class OpenBoxStateIdle final : public IOpenBoxState {
public:
    explicit OpenBoxStateIdle(game::PopupOpenBox& popup) : IOpenBoxState(popup, eOpenBoxStateNow::Idle) {}
};

class OpenBoxStateReady final : public IOpenBoxState {
public:
    explicit OpenBoxStateReady(game::PopupOpenBox& popup) : IOpenBoxState(popup, eOpenBoxStateNow::Ready) {}
    void StateStart() override;
};

class OpenBoxStateShowBack final : public IOpenBoxState {
public:
    explicit OpenBoxStateShowBack(game::PopupOpenBox& popup) : IOpenBoxState(popup, eOpenBoxStateNow::ShowBack) {}
    void StateStart() override;
    // A wait that runs out calls `SetState` itself and so is stopped from within. Keep that call
    // the last statement of the coroutine.
    void StateEnd() override { WaitBackAnimatorEndCoroutine.Stop(); }

private:
    // Kept so that leaving the state early, as on `Hide`, cancels the wait; otherwise it would
    // later push the popup into the next step.
    RoutineHandle WaitBackAnimatorEndCoroutine;
};

class OpenBoxStateShowBox final : public IOpenBoxState {
public:
    explicit OpenBoxStateShowBox(game::PopupOpenBox& popup) : IOpenBoxState(popup, eOpenBoxStateNow::ShowBox) {}
    void StateStart() override;
    void StateEnd() override { WaitBoxCanTouchCoroutine.Stop(); }

private:
    RoutineHandle WaitBoxCanTouchCoroutine;
};

class OpenBoxStateOpen final : public IOpenBoxState {
public:
    explicit OpenBoxStateOpen(game::PopupOpenBox& popup) : IOpenBoxState(popup, eOpenBoxStateNow::Open) {}
    void StateStart() override;
    /// Hands the results on, unless the popup has been hidden.
    void StateEnd() override;

private:
    RoutineHandle WaitOpenCoroutine;
};

}  // namespace game
