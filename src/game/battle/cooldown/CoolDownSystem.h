#pragma once

#include <memory>

#include "game/battle/cooldown/CDStates.h"
#include "game/battle/cooldown/CoolDownObserver.h"
#include "game/foundation/ObserverList.h"

namespace game {

/// The timer of a feature that cannot be used all the time. It counts towards an instant kept in the save, so it goes
/// on while the game is closed. Observers hear each change between idle and counting, and the seconds left.
class CoolDownSystem : public ICoolDownSubject, public ICoolDownTimeSubject {
public:
    CoolDownSystem() = default;
    CoolDownSystem(const CoolDownSystem&) = delete;
    CoolDownSystem& operator=(const CoolDownSystem&) = delete;
    virtual ~CoolDownSystem() = default;

    void RegisterCD(ICoolDownObserver& observer) override { CoolDownObservers.Add(observer); }
    void UnRegisterCD(ICoolDownObserver& observer) override { CoolDownObservers.Remove(observer); }
    void NotifyCDChange(bool isCD) override;
    void RegisterCDTime(ICoolDownTimeObserver& observer) override { CoolDownTimeObservers.Add(observer); }
    void UnRegisterCDTime(ICoolDownTimeObserver& observer) override { CoolDownTimeObservers.Remove(observer); }
    void NotifyCDTimeChange(double second) override;

    /// What the timer counts towards at present.
    virtual DateTime EndTime() const = 0;
    /// The length of one use, in the timer's own unit.
    virtual int AddTime() const = 0;
    /// Entering `CD` while counting begins the count anew.
    virtual void SetState(eCoolDownStateNow state) = 0;
    /// Uses the feature.
    virtual void AdsCDCallBack() = 0;

    /// Uses the feature in return for an advert; inside the editor, at once.
    void DoCD();
    /// By the clock, up to and including the end.
    bool IsCD() const;
    /// Takes the first state from the save.
    void Init();
    /// Sets the count by the clock again, after a pause or when the end has moved.
    void UpdateCD() { CDStateContext.Call(&ICDState::UpdateCD); }
    /// What the observers are given to tell the timers apart.
    CoolDownType Type() const { return typeid(*this); }

    /// Written by the states.
    eCoolDownStateNow StateNow = eCoolDownStateNow::Idle;

protected:
    template <class IdleState, class CDState>
    void EnterState(eCoolDownStateNow state) {
        switch (state) {
            case eCoolDownStateNow::Idle: CDStateContext.SetState(std::make_unique<IdleState>(*this)); break;
            case eCoolDownStateNow::CD: CDStateContext.SetState(std::make_unique<CDState>(*this)); break;
        }
    }
    /// Shows an advert whose reward is `AdsCDCallBack`.
    void UseAfterAdvert();
    bool IsIdle() const { return StateNow == eCoolDownStateNow::Idle; }

private:
    game::CDStateContext CDStateContext;
    ObserverList<ICoolDownObserver> CoolDownObservers;
    ObserverList<ICoolDownTimeObserver> CoolDownTimeObservers;
};

}  // namespace game
