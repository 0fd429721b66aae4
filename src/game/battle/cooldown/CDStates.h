// The two states of a timer: idle, and counting down to an instant.
#pragma once

#include "game/foundation/StateContext.h"

namespace game {

class CoolDownSystem;

enum class eCoolDownStateNow { Idle, CD };

class ICDState {
public:
    explicit ICDState(game::CoolDownSystem& owner) : CoolDownSystem(owner) {}
    virtual ~ICDState() = default;

    virtual void StateStart() = 0;
    virtual void StateEnd() = 0;
    virtual void UpdateCD() { CDSecond = CDSecondMath(); }
    /// The seconds left by the clock; negative once the end has passed.
    double CDSecondMath() const;

protected:
    game::CoolDownSystem& CoolDownSystem;
    double CDSecond = 0;
};

using CDStateContext = StateContext<ICDState>;

class CDStateIdle : public ICDState {
public:
    explicit CDStateIdle(game::CoolDownSystem& owner);

    void StateStart() override {}
    void StateEnd() override {}
};

/// Counts on frame time, and asks the clock only at the start, at zero and when told to.
class CDStateCD : public ICDState {
public:
    explicit CDStateCD(game::CoolDownSystem& owner);
    ~CDStateCD() override { RunCDCoutoutine.Stop(); }

    void StateStart() override { RunCDCoutoutine = Launch(RunCD()); }
    void StateEnd() override { RunCDCoutoutine.Stop(); }

private:
    Routine RunCD();

    RoutineHandle RunCDCoutoutine;
};

/// The pair that tells the timer's observers of each change. Every timer uses it, under a name of its own.
class AnnouncedStateIdle final : public CDStateIdle {
public:
    using CDStateIdle::CDStateIdle;
    void StateStart() override;
};

class AnnouncedStateCD final : public CDStateCD {
public:
    using CDStateCD::CDStateCD;
    void StateStart() override;
};

}  // namespace game
