// News from the timers. `type` is the class of the timer that speaks: compare it with `typeid(SpeedUpSystem)` and the
// like.
#pragma once

#include <typeindex>

namespace game {

using CoolDownType = std::type_index;

class ICoolDownObserver {
public:
    /// The timer has begun or stopped counting.
    virtual void OnCD(bool isCD, CoolDownType type) = 0;

protected:
    ~ICoolDownObserver() = default;
};

class ICoolDownSubject {
public:
    virtual void RegisterCD(ICoolDownObserver& observer) = 0;
    virtual void UnRegisterCD(ICoolDownObserver& observer) = 0;
    virtual void NotifyCDChange(bool isCD) = 0;

protected:
    ~ICoolDownSubject() = default;
};

class ICoolDownTimeObserver {
public:
    /// The seconds left, once a frame while the timer counts. They may dip just below zero before the final 0.
    virtual void OnCDTime(double second, CoolDownType type) = 0;

protected:
    ~ICoolDownTimeObserver() = default;
};

class ICoolDownTimeSubject {
public:
    virtual void RegisterCDTime(ICoolDownTimeObserver& observer) = 0;
    virtual void UnRegisterCDTime(ICoolDownTimeObserver& observer) = 0;
    virtual void NotifyCDTimeChange(double second) = 0;

protected:
    ~ICoolDownTimeSubject() = default;
};

}  // namespace game
