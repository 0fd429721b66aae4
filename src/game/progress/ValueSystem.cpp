/*
 * Holds the player's coins, gems, experience and level in memory and passes each change on to
 * PlayerDataSystem. InitValue has to run first, or a change would start from unloaded amounts and
 * overwrite the stored ones. The displayed amounts, moneyFake and gemFake, are separate: changing
 * a balance leaves them alone until SetMoneyFake or SetGemFake jumps or rolls them to it.
 */
#include "game/progress/ValueSystem.h"

#include "game/battle/GameSystem.h"
#include "game/data/ExpTable.h"
#include "game/data/ValueTable.h"
#include "game/field/WeaponGroup.h"
#include "game/foundation/ResourceStation.h"
#include "game/foundation/UIStation.h"
#include "game/foundation/Usefull.h"
#include "game/popups/PopupLevelUp.h"
#include "game/progress/AmountBound.h"
#include "game/progress/PlayerDataSystem.h"
#include "game/tutorial/TutorialSystem.h"

namespace game {
namespace {

constexpr int kRollSteps = 10;
constexpr float kRollStepSeconds = 0.3f / kRollSteps;

}  // namespace

void ValueSystem::InitValue() {
    PlayerDataSystem& player = PlayerDataSystem::Instance();
    SetLevel(player.GetLevel());
    SetExp(player.GetExp());
    SetMoney(player.GetMoney());
    SetOfflineMoney(player.GetOfflineMoney());
    ShowMoneyFake(money);
    SetFreeGem(player.GetFreeGem());
    SetBuyGem(player.GetBuyGem());
    SetLevelUpGem(player.GetLevelUpGem());
    AddLevelUpGem();
    // The roll that this began would go on adding to the total.
    EnumeratorDelayAddGem.Stop();
    ShowGemFake(TotalGem());
    NotifyExp();
}

void ValueSystem::SetMoney(const BigValue& value) {
    money = BoundAmount(value);
    PlayerDataSystem::Instance().SetMoney(money);
}

// Signs are ignored here and in SubMoney: adding -5 to 100 gives 105.
void ValueSystem::AddMoney(const BigValue& addend) {
    SetMoney(money.Abs() + addend.Abs());
}

// Text that is not a number counts as zero.
void ValueSystem::AddMoney(std::string_view addend) {
    AddMoney(BigValue::Parse(addend).value_or(BigValue()));
}

void ValueSystem::SubMoney(const BigValue& subtracted) {
    SetMoney(money.Abs() - subtracted.Abs());
}

void ValueSystem::SubMoney(std::string_view subtracted) {
    SubMoney(BigValue::Parse(subtracted).value_or(BigValue()));
}

void ValueSystem::SetOfflineMoney(const BigValue& value) {
    offlineMoney = BoundAmount(value);
    PlayerDataSystem::Instance().SetOfflineMoney(offlineMoney);
}

// The old offline coins are paid out before they are replaced, and the save made by
// SetOfflineMoney then holds both changes. The target is a copy, so AddMoney cannot alter it.
void ValueSystem::ResetOfflineMoney(BigValue targetMoney) {
    AddMoney(offlineMoney);
    SetOfflineMoney(targetMoney);
}

// A fall shows at once and a rise rolls. The earlier roll is stopped first, or both would add to
// the display.
void ValueSystem::SetMoneyFake(const BigValue& targetMoney) {
    EnumeratorDelayAddMoney.Stop();
    if (targetMoney <= moneyFake) {
        ShowMoneyFake(targetMoney);
    } else {
        EnumeratorDelayAddMoney = Launch(RollMoney(targetMoney - moneyFake));
    }
}

void ValueSystem::ShowMoneyFake(const BigValue& value) {
    moneyFake = value.Floor();
    NotifyMoney();
}

// A difference of 57 gives nine steps of 5, and the last update adds the remaining 12. Below 10
// the step is zero and the display jumps. It ends on the balance itself, so changes made during
// the roll are included.
Routine ValueSystem::RollMoney(BigValue difference) {
    const BigValue step = (difference / kRollSteps).Floor();
    for (int done = 1; done < kRollSteps && !step.IsZero(); ++done) {
        ShowMoneyFake(moneyFake + step);
        co_await Seconds(kRollStepSeconds);
    }
    ShowMoneyFake(money);
}

void ValueSystem::SetFreeGem(int value) {
    freeGem = value;
    PlayerDataSystem::Instance().SetFreeGem(freeGem);
}

void ValueSystem::SetBuyGem(int value) {
    buyGem = value;
    PlayerDataSystem::Instance().SetBuyGem(buyGem);
}

// With 5 free and 10 bought gems, a cost of 7 paid from free gems first leaves 0 and 8. The rest
// is worked out before either count changes; it is negative if the cost exceeds the total, which
// is not checked here.
void ValueSystem::MinusGem(int minusGem) {
    const int rest = Saturate(std::int64_t{freeGem} + buyGem - minusGem);
    if (Usefull::IsCostFreeGemFirst) {
        if (freeGem > minusGem) return SetFreeGem(freeGem - minusGem);
        SetBuyGem(rest);
        SetFreeGem(0);
    } else {
        if (buyGem > minusGem) return SetBuyGem(buyGem - minusGem);
        SetFreeGem(rest);
        SetBuyGem(0);
    }
}

void ValueSystem::SetLevelUpGem(int value) {
    levelUpGem = value;
    PlayerDataSystem::Instance().SetLevelUpGem(levelUpGem);
}

void ValueSystem::AddLevelUpGem() {
    AddFreeGem(levelUpGem);
    SetLevelUpGem(0);
    SetGemFake(TotalGem());
}

void ValueSystem::SetGemFake(int targetGem) {
    EnumeratorDelayAddGem.Stop();
    if (targetGem <= gemFake) {
        ShowGemFake(targetGem);
    } else {
        EnumeratorDelayAddGem = Launch(RollGem(targetGem - gemFake));
    }
}

void ValueSystem::ShowGemFake(int value) {
    gemFake = value;
    NotifyGem();
}

Routine ValueSystem::RollGem(int difference) {
    const int step = difference / kRollSteps;
    for (int done = 1; done < kRollSteps && step > 0; ++done) {
        ShowGemFake(SaturatingAdd(gemFake, step));
        co_await Seconds(kRollStepSeconds);
    }
    ShowGemFake(TotalGem());
}

void ValueSystem::SetExp(int value) {
    exp = value;
    PlayerDataSystem::Instance().SetExp(exp);
}

void ValueSystem::SetLevel(int value) {
    level = value;
    PlayerDataSystem::Instance().SetLevel(level);
}

// With delay, only the experience is stored; a later call without it levels up and notifies. One
// call gains at most one level, and any surplus waits for the next.
void ValueSystem::AddExp(int addExp, bool delay) {
    SetExp(SaturatingAdd(exp, addExp));
    if (delay) return;
    if (!IsTopLevel() && exp >= ExpNeeded()) LevelUp();
    NotifyExp();
}

void ValueSystem::LevelUp() {
    const ValueTable& values = ResourceStation::LoadJson<ValueTable>();
    // Paid before the level rises, because ExpNeeded reads the current level: 130 points against a
    // need of 100 leave 30.
    SetExp(exp - ExpNeeded());
    SetLevel(level + 1);
    // The place comes before the gems, whose save then holds the whole level-up.
    PlayerDataSystem::Instance().AddPlaceCount(values.LevelUp_Reward_Space());
    SetLevelUpGem(SaturatingAdd(levelUpGem, values.LevelUp_Reward_Gem(level)));
    NotifyWeaponCount();
    GameSystem::Weapon_Group().NotifyWeaponCloner();
    // The level is captured by value, as it may have risen again when the queued popup opens.
    UIStation::Instance().AddToLine(eUI::LevelUp, [reached = level] { PopupLevelUp::PopShow(reached); });
    TutorialSystem::Instance().ActiveTipTask(Format("PlayerLv{0}", level));
}

int ValueSystem::ExpNeeded() const {
    return ResourceStation::LoadJson<ExpTable>().Exp(ToText(level));
}

bool ValueSystem::IsTopLevel() const {
    return ExpNeeded() <= 0;
}

// The top level needs zero or less, so it is answered before the division. Waiting surplus is
// clamped: 150 of 120 shows as 1.
float ValueSystem::ExpFill() const {
    return IsTopLevel() ? 1 : Clamp01(static_cast<float>(exp) / static_cast<float>(ExpNeeded()));
}

}  // namespace game
