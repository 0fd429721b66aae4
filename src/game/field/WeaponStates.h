// The states of a field weapon in normal play, and the bases that they share with the tutorial's.
#pragma once

#include <string_view>

#include "game/field/IPlatformState.h"
#include "game/field/IWeaponState.h"

namespace game {

class CommonIdle : public IWeaponState {
public:
    using IWeaponState::IWeaponState;
    void StateStart() override {}
    void StateUpdate() override {}
    void StateEnd() override {}
};

/// Follows the pointer, while its twins and the platform under it light up.
class CommonDrag : public IWeaponState {
public:
    using IWeaponState::IWeaponState;
    void StateStart() override;
    void StateUpdate() override {}
    void StateEnd() override;
    void StateOnDrag(PointerEvent& event) override;

protected:
    virtual std::string_view DragingLayer() const = 0;
};

/// Decides what a drop means. It is over within its own start.
class CommonCheck : public IWeaponState {
public:
    using IWeaponState::IWeaponState;
    void StateStart() override;
    void StateUpdate() override {}
    void StateEnd() override {}

protected:
    virtual void Check() {}
    /// The state in which a platform receives the weapon.
    virtual ePlatformStateNow WeaponState() const { return ePlatformStateNow::Idle; }

    /// Each of these three takes the weapon off the field.
    void Merge(Platform& platform);
    void Equip(Platform& platform);
    void Change(Platform& platform) { Equip(platform); }
    void LockLimitPos();
    /// The nearest overlapping weapon in that state that this one merges with, or null.
    game::Weapon* FindTwin(eWeaponStateNow state) const;

    /// Of the field.
    Vec2 Center;
    Vec2 Extents;
};

/// Turns the weapon and its partner into the next weapon. Without a partner, the twin came from a platform.
class CommonMerge : public IWeaponState {
public:
    CommonMerge(game::Weapon& weapon, eWeaponStateNow value, game::Weapon* weaponOther)
        : IWeaponState(weapon, value), WeaponOther(weaponOther) {}
    void StateStart() override;
    void StateUpdate() override {}
    void StateEnd() override {}

protected:
    /// Takes both off the field and gives the point between them. The pool may hand either out again at once.
    Vec2 Reincarnation();

    game::Weapon* WeaponOther;
};

class WeaponStateIdle final : public CommonIdle {
public:
    explicit WeaponStateIdle(game::Weapon& weapon) : CommonIdle(weapon, eWeaponStateNow::Idle) {}
    void StateStart() override;
    void StateOnBeginDrag(PointerEvent& event) override;
};

class WeaponStateDrag final : public CommonDrag {
public:
    explicit WeaponStateDrag(game::Weapon& weapon) : CommonDrag(weapon, eWeaponStateNow::Drag) {}
    void StateEnd() override;
    void StateOnUp(PointerEvent& event) override;

private:
    std::string_view DragingLayer() const override;
};

class WeaponStateCheck final : public CommonCheck {
public:
    explicit WeaponStateCheck(game::Weapon& weapon) : CommonCheck(weapon, eWeaponStateNow::Check) {}

private:
    void Check() override;
    ePlatformStateNow WeaponState() const override { return ePlatformStateNow::Attack; }
    void DropOn(Platform& platform);
    void DropOnField();
};

class WeaponStateMerge final : public CommonMerge {
public:
    explicit WeaponStateMerge(game::Weapon& weapon, game::Weapon* weaponOther = nullptr)
        : CommonMerge(weapon, eWeaponStateNow::Merge, weaponOther) {}
    void StateStart() override;
};

/// On its way to its twin; it cannot be picked up.
class WeaponStateAutoMerge final : public IWeaponState {
public:
    explicit WeaponStateAutoMerge(game::Weapon& weapon) : IWeaponState(weapon, eWeaponStateNow::AutoMerge) {}
    void StateStart() override {}
    void StateUpdate() override {}
    void StateEnd() override {}
};

}  // namespace game
