#pragma once

#include <concepts>
#include <string_view>

#include "game/foundation/ObserverList.h"
#include "game/foundation/Singleton.h"
#include "game/progress/Saturate.h"
#include "game/progress/ValueObservers.h"

namespace game {

/// The coins, gems, experience and level of the running game. Every change goes straight into the save record. Beside
/// each balance it keeps the number on display (the "fake" one), which catches up in a short roll when asked to.
class ValueSystem final : public Singleton<ValueSystem>,
                          public IMoneySubject,
                          public IGemSubject,
                          public IExpSubject,
                          public IWeaponCountSubject {
public:
    /// Takes the values from the save and credits the level-up gems that were still pending.
    void InitValue();

    const BigValue& Money() const { return money; }
    void SetMoney(const BigValue& value);
    /// Amounts count without their sign, and floats without their fraction. Text that is no number counts as zero.
    void AddMoney(const BigValue& addend);
    void AddMoney(std::floating_point auto addend) { AddMoney(BigValue(std::floor(static_cast<double>(addend)))); }
    void AddMoney(std::string_view addend);
    /// The caller has checked that the balance covers the amount.
    void SubMoney(const BigValue& subtracted);
    void SubMoney(std::floating_point auto subtracted) {
        SubMoney(BigValue(std::floor(static_cast<double>(subtracted))));
    }
    void SubMoney(std::string_view subtracted);

    /// Coins earned while away and not yet collected.
    const BigValue& OfflineMoney() const { return offlineMoney; }
    void SetOfflineMoney(const BigValue& value);
    /// Credits the pending offline coins and makes `targetMoney` the new pending amount.
    void ResetOfflineMoney(BigValue targetMoney);

    const BigValue& MoneyFake() const { return moneyFake; }
    /// Rolls the display up to the balance; a target that is not above the display is shown at once.
    void SetMoneyFake(const BigValue& targetMoney);
    /// Writes `MoneyFake` without a roll.
    void ShowMoneyFake(const BigValue& value);

    int FreeGem() const { return freeGem; }
    void SetFreeGem(int value);
    void AddFreeGem(int count) { SetFreeGem(SaturatingAdd(freeGem, count)); }
    int BuyGem() const { return buyGem; }
    void SetBuyGem(int value);
    void AddBuyGem(int count) { SetBuyGem(SaturatingAdd(buyGem, count)); }
    int TotalGem() const { return SaturatingAdd(freeGem, buyGem); }
    /// The caller has checked that `TotalGem` covers the cost, and rolls the display afterwards.
    void MinusGem(int minusGem);

    /// Gems earned by levelling up and not yet collected.
    int LevelUpGem() const { return levelUpGem; }
    void SetLevelUpGem(int value);
    void AddLevelUpGem();

    int GemFake() const { return gemFake; }
    /// Like `SetMoneyFake`.
    void SetGemFake(int targetGem);
    /// Writes `GemFake` without a roll.
    void ShowGemFake(int value);

    int Exp() const { return exp; }
    void SetExp(int value);
    int Level() const { return level; }
    void SetLevel(int value);
    /// Gains at most one level. With `delay` the experience is only stored, for a later call to act on.
    void AddExp(int addExp, bool delay);
    void LevelUp();
    /// The experience table has no row for this level, so there is no next one.
    bool IsTopLevel() const;
    /// How full the experience bar is, from 0 to 1; full at the top level.
    float ExpFill() const;

    void RegisterMoney(IMoneyObserver& observer) override { MoneyObservers.Add(observer); }
    void UnRegisterMoney(IMoneyObserver& observer) override { MoneyObservers.Remove(observer); }
    void NotifyMoney() override { MoneyObservers.Notify(&IMoneyObserver::OnMoney, moneyFake); }
    void RegisterGem(IGemObserver& observer) override { GemObservers.Add(observer); }
    void UnRegisterGem(IGemObserver& observer) override { GemObservers.Remove(observer); }
    void NotifyGem() override { GemObservers.Notify(&IGemObserver::OnGem, gemFake); }
    void RegisterExp(IExpObserver& observer) override { ExpObservers.Add(observer); }
    void UnRegisterExp(IExpObserver& observer) override { ExpObservers.Remove(observer); }
    void NotifyExp() override { ExpObservers.Notify(&IExpObserver::OnExp, static_cast<float>(exp)); }
    void RegisterWeaponCount(IWeaponCountObserver& observer) override { countObs.Add(observer); }
    void NotifyWeaponCount() override { countObs.Notify(&IWeaponCountObserver::RefreshWeaponCount); }

private:
    Routine RollMoney(BigValue difference);
    Routine RollGem(int difference);
    int ExpNeeded() const;

    BigValue money;
    BigValue offlineMoney;
    BigValue moneyFake;
    int freeGem = 0;
    int buyGem = 0;
    int gemFake = 0;
    int levelUpGem = 0;
    int exp = 0;
    int level = 0;
    RoutineHandle EnumeratorDelayAddMoney;
    RoutineHandle EnumeratorDelayAddGem;
    ObserverList<IMoneyObserver> MoneyObservers;
    ObserverList<IGemObserver> GemObservers;
    ObserverList<IExpObserver> ExpObservers;
    ObserverList<IWeaponCountObserver> countObs;
};

}  // namespace game
