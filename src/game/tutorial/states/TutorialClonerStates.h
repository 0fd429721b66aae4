// The cloner during the opening: it makes its weapons at fixed places and saves nothing.
#pragma once

#include "game/field/WeaponClonerStates.h"

namespace game {

/// Still making its entrance: taps count, time does not.
class ClonerTutorialWait final : public ClonerCommonIdle {
public:
    explicit ClonerTutorialWait(game::WeaponCloner& cloner)
        : ClonerCommonIdle(cloner, eWeaponClonerStateNow::TutorialWait) {}
    void StateUpdate() override {}
};

/// Hands over to the normal states when its timer runs out after the opening.
class ClonerTutorialIdle final : public ClonerCommonIdle {
public:
    explicit ClonerTutorialIdle(game::WeaponCloner& cloner)
        : ClonerCommonIdle(cloner, eWeaponClonerStateNow::TutorialIdle) {}
    void DoFull(bool full) override;

private:
    void CheckWeapon() override;
};

class WeaponTutorialClone final : public WeaponCommonClone {
public:
    explicit WeaponTutorialClone(game::WeaponCloner& cloner)
        : WeaponCommonClone(cloner, eWeaponClonerStateNow::TutorialClone) {}
    void StateStart() override;
    void DoFull(bool full) override;
};

class WeaponTutorialFull final : public WeaponCommonFull {
public:
    explicit WeaponTutorialFull(game::WeaponCloner& cloner)
        : WeaponCommonFull(cloner, eWeaponClonerStateNow::TutorialFull) {}
    void DoFull(bool full) override;
};

}  // namespace game
