// The states of a platform in normal play, and the bases that they share with the tutorial's.
#pragma once

#include "game/field/IPlatformState.h"

namespace game {

/// Three hits while the triple strike runs, two during the double strike, otherwise one.
int StrikesPerAttack();

/// Attacks once per delay. The countdown stays at its start while there is nothing to hit.
class PlatformCommonAttack : public IPlatformState {
public:
    using IPlatformState::IPlatformState;
    void StateStart() override;
    void StateEnd() override;
    void ResetCD() override { NowDelay = 0; }

protected:
    /// Ends the attack routine at its next step.
    bool pause = false;

private:
    static bool CanAttack();
    Routine Attack();

    RoutineHandle EnumeratorAttack;
    float AttackDelay = 0;
    float NowDelay = 0;
};

class PlatformCommonIdle : public IPlatformState {
public:
    using IPlatformState::IPlatformState;
    void StateStart() override;
    void StateEnd() override {}
};

class PlatformStateIdle final : public PlatformCommonIdle {
public:
    explicit PlatformStateIdle(game::Platform& platform) : PlatformCommonIdle(platform, ePlatformStateNow::Idle) {}
};

class PlatformStateAttack final : public PlatformCommonAttack {
public:
    explicit PlatformStateAttack(game::Platform& platform)
        : PlatformCommonAttack(platform, ePlatformStateNow::Attack) {}
    void StateOnClick(PointerEvent& event) override;
    void StateOnBeginDrag(PointerEvent& event) override;
};

/// The weapon's image follows the pointer. The weapon still belongs to the platform, also in the save.
class PlatformStateDrag final : public IPlatformState {
public:
    explicit PlatformStateDrag(game::Platform& platform) : IPlatformState(platform, ePlatformStateNow::Drag) {}
    void StateStart() override;
    void StateEnd() override;
    void StateOnUp(PointerEvent& event) override;
    void StateOnDrag(PointerEvent& event) override;
};

/// Decides what the drop of the platform's weapon means. It is over within its own start.
class PlatformStateCheck final : public IPlatformState {
public:
    explicit PlatformStateCheck(game::Platform& platform) : IPlatformState(platform, ePlatformStateNow::Check) {}
    void StateStart() override;
    void StateEnd() override {}

private:
    void Check();
    /// Whether the image was let go inside the field.
    bool IsLimitPos() const;
    void DropOn(game::Platform& target);
    void DropOnField();

    /// Of the field.
    Vec2 Center;
    Vec2 Extents;
};

class PlatformStateLocked final : public IPlatformState {
public:
    explicit PlatformStateLocked(game::Platform& platform) : IPlatformState(platform, ePlatformStateNow::Locked) {}
    void StateStart() override;
    void StateEnd() override;
};

}  // namespace game
