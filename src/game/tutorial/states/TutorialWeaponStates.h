// A weapon during a lesson: it stays above the curtain, and goes only where the lesson allows.
#pragma once

#include "game/field/WeaponStates.h"

namespace game {

class TutorialIdle final : public CommonIdle {
public:
    explicit TutorialIdle(game::Weapon& weapon) : CommonIdle(weapon, eWeaponStateNow::TutorialIdle) {}
    void StateEnd() override;
    void StateOnBeginDrag(PointerEvent& event) override;
};

class TutorialDrag final : public CommonDrag {
public:
    explicit TutorialDrag(game::Weapon& weapon) : CommonDrag(weapon, eWeaponStateNow::TutorialDrag) {}
    void StateEnd() override;
    void StateOnUp(PointerEvent& event) override;

private:
    std::string_view DragingLayer() const override;
};

/// In the opening a drop saves nothing, since the script saves at the points that a restart can resume from.
class TutorialCheck final : public CommonCheck {
public:
    explicit TutorialCheck(game::Weapon& weapon) : CommonCheck(weapon, eWeaponStateNow::TutorialCheck) {}
    void StateEnd() override;

private:
    void Check() override;
    ePlatformStateNow WeaponState() const override;
    /// False when the platform leaves the drop to the field.
    bool DropOn(Platform& platform);
    void DropOnField();
    void PutBack();
};

class TutorialMerge final : public CommonMerge {
public:
    TutorialMerge(game::Weapon& weapon, game::Weapon& weaponOther)
        : CommonMerge(weapon, eWeaponStateNow::TutorialMerge, &weaponOther) {}
    void StateStart() override;
};

}  // namespace game
