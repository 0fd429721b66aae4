// The states of the cloner in normal play, and the bases that they share with the tutorial's.
#pragma once

#include "game/field/IWeaponClonerState.h"

namespace game {

/// Counts down; a tap takes a second off.
class ClonerCommonIdle : public IWeaponClonerState {
public:
    using IWeaponClonerState::IWeaponClonerState;
    void StateStart() override;
    void StateUpdate() override { Timer(); }
    void StateEnd() override {}
    void StateOnDown() override;
    void StateOnUp() override;

protected:
    /// The timer has run out.
    virtual void CheckWeapon() {}

private:
    void Timer();
};

/// Makes one weapon. The field's notice about that weapon ends the state, still within its start.
class WeaponCommonClone : public IWeaponClonerState {
public:
    using IWeaponClonerState::IWeaponClonerState;
    void StateStart() override;
    void StateUpdate() override {}
    void StateEnd() override;
};

/// Waits, greyed out, for room on the field.
class WeaponCommonFull : public IWeaponClonerState {
public:
    using IWeaponClonerState::IWeaponClonerState;
    void StateStart() override;
    void StateUpdate() override {}
    void StateEnd() override;
};

class WeaponClonerStateIdle final : public ClonerCommonIdle {
public:
    explicit WeaponClonerStateIdle(game::WeaponCloner& cloner)
        : ClonerCommonIdle(cloner, eWeaponClonerStateNow::Idle) {}
    void DoFull(bool full) override;

private:
    void CheckWeapon() override;
};

class WeaponClonerStateClone final : public WeaponCommonClone {
public:
    explicit WeaponClonerStateClone(game::WeaponCloner& cloner)
        : WeaponCommonClone(cloner, eWeaponClonerStateNow::Clone) {}
    void StateStart() override;
    void DoFull(bool full) override;
};

class WeaponClonerStateFull final : public WeaponCommonFull {
public:
    explicit WeaponClonerStateFull(game::WeaponCloner& cloner)
        : WeaponCommonFull(cloner, eWeaponClonerStateNow::Full) {}
    void DoFull(bool full) override;
};

}  // namespace game
