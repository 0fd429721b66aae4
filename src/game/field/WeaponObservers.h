// The two kinds of news about the field: how many weapons lie there, and whether there is room for another.
#pragma once

namespace game {

class IWeaponCountObserver {
public:
    virtual void RefreshWeaponCount() = 0;

protected:
    ~IWeaponCountObserver() = default;
};

class IWeaponCountSubject {
public:
    virtual void RegisterWeaponCount(IWeaponCountObserver& observer) = 0;
    virtual void NotifyWeaponCount() = 0;

protected:
    ~IWeaponCountSubject() = default;
};

class IWeaponClonerObserver {
public:
    virtual void DoFull(bool isFull) = 0;

protected:
    ~IWeaponClonerObserver() = default;
};

class IWeaponClonerSubject {
public:
    virtual void RegisterWeaponCloner(IWeaponClonerObserver& weaponClonerObserver) = 0;
    virtual void NotifyWeaponCloner(bool isFull) = 0;

protected:
    ~IWeaponClonerSubject() = default;
};

}  // namespace game
