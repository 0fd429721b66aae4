// News about the values on the two bars. Coins and gems are told as they are displayed, which may lag behind the
// balance.
#pragma once

#include "game/field/WeaponObservers.h"
#include "game/foundation/Prelude.h"

namespace game {

class IMoneyObserver {
public:
    virtual void OnMoney(const BigValue& money) = 0;

protected:
    ~IMoneyObserver() = default;
};

class IMoneySubject {
public:
    virtual void RegisterMoney(IMoneyObserver& observer) = 0;
    virtual void UnRegisterMoney(IMoneyObserver& observer) = 0;
    virtual void NotifyMoney() = 0;

protected:
    ~IMoneySubject() = default;
};

class IGemObserver {
public:
    virtual void OnGem(int gem) = 0;

protected:
    ~IGemObserver() = default;
};

class IGemSubject {
public:
    virtual void RegisterGem(IGemObserver& observer) = 0;
    virtual void UnRegisterGem(IGemObserver& observer) = 0;
    virtual void NotifyGem() = 0;

protected:
    ~IGemSubject() = default;
};

class IExpObserver {
public:
    virtual void OnExp(float exp) = 0;

protected:
    ~IExpObserver() = default;
};

class IExpSubject {
public:
    virtual void RegisterExp(IExpObserver& observer) = 0;
    virtual void UnRegisterExp(IExpObserver& observer) = 0;
    virtual void NotifyExp() = 0;

protected:
    ~IExpSubject() = default;
};

}  // namespace game
