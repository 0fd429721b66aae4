// The steps in which one item of a box is presented. A state that is ended early stops what it was waiting for.
#pragma once

#include "game/foundation/StateContext.h"

namespace game {

// Only declared here, because the popup's header includes this one and holds the state context by
// value.
class PopupPowerUPinfo;

// The values follow the order of the presentation; Idle is both the popup's initial value and the
// end of the chain.
enum class ePowerUpStateNow { Idle, Start, ShowItem, AddCount, LevelUp, ShowInfo, ShowButton };

// Both hooks are empty by default, so a state overrides only what it needs: StateStart begins its
// work, and StateEnd stops work that could otherwise enter the next state late.
class IPowerUpState {
public:
    virtual ~IPowerUpState() = default;
    virtual void StateStart() {}
    virtual void StateEnd() {}

protected:
    IPowerUpState(game::PopupPowerUPinfo& popup, ePowerUpStateNow state);

    // A reference that is not owned, so the popup must outlive its states.
    game::PopupPowerUPinfo& PopupPowerUPinfo;
};

using PowerUpStateContext = StateContext<IPowerUpState>;

// Does nothing on entry and starts no transition, so the chain rests here until something else
// sets a state.
class PowerUpStateIdle final : public IPowerUpState {
public:
    explicit PowerUpStateIdle(game::PopupPowerUPinfo& popup) : IPowerUpState(popup, ePowerUpStateNow::Idle) {}
};

class PowerUpStateStart final : public IPowerUpState {
public:
    explicit PowerUpStateStart(game::PopupPowerUPinfo& popup) : IPowerUpState(popup, ePowerUpStateNow::Start) {}
    void StateStart() override;
};

class PowerUpStateShowItem final : public IPowerUpState {
public:
    explicit PowerUpStateShowItem(game::PopupPowerUPinfo& popup) : IPowerUpState(popup, ePowerUpStateNow::ShowItem) {}
    void StateStart() override;
    void StateEnd() override { WaitEndShowCoroutine.Stop(); }

private:
    // Kept so that StateEnd can stop the wait; left running, it would push the popup into AddCount
    // after the state had ended.
    RoutineHandle WaitEndShowCoroutine;
};

class PowerUpStateAddCount final : public IPowerUpState {
public:
    explicit PowerUpStateAddCount(game::PopupPowerUPinfo& popup) : IPowerUpState(popup, ePowerUpStateNow::AddCount) {}
    void StateStart() override;
    void StateEnd() override { filling_.Kill(); }

private:
    // Its completion callback picks the next state, which is why ending the state kills it.
    Tween filling_;
};

// Entered only from AddCount, and only if the old and new level numbers differ.
class PowerUpStateLevelUp final : public IPowerUpState {
public:
    explicit PowerUpStateLevelUp(game::PopupPowerUPinfo& popup) : IPowerUpState(popup, ePowerUpStateNow::LevelUp) {}
    void StateStart() override;
    void StateEnd() override { CoroutineWaitGridLoop.Stop(); }

private:
    RoutineHandle CoroutineWaitGridLoop;
};

class PowerUpStateShowInfo final : public IPowerUpState {
public:
    explicit PowerUpStateShowInfo(game::PopupPowerUPinfo& popup) : IPowerUpState(popup, ePowerUpStateNow::ShowInfo) {}
    void StateStart() override;
    void StateEnd() override { growing_.Kill(); }

private:
    // Its completion enters ShowButton, so it must not outlast the state.
    Tween growing_;
};

// Drops the presented result and goes straight on to Idle, so it has nothing to stop.
class PowerUpStateShowButton final : public IPowerUpState {
public:
    explicit PowerUpStateShowButton(game::PopupPowerUPinfo& popup)
        : IPowerUpState(popup, ePowerUpStateNow::ShowButton) {}
    void StateStart() override;
};

}  // namespace game
