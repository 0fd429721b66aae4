// The daily-login operations of `PlayerDataSystem`.
#include "device/Device.h"
#include "game/data/DailyTable.h"
#include "game/data/ItemTable.h"
#include "game/data/ValueTable.h"
#include "game/foundation/ResourceStation.h"
#include "game/popups/PopupDaily.h"
#include "game/progress/PlayerDataSystem.h"
#include "game/progress/ValueSystem.h"
#include "game/tutorial/TutorialSystem.h"

namespace game {

int PlayerDataSystem::CONTINUOUS_DAY() const {
    return ResourceStation::LoadJson<ValueTable>().Continuous_Days();
}

int PlayerDataSystem::CROSSING_HOUR() const {
    return ResourceStation::LoadJson<ValueTable>().Crossing_Hour();
}

// Earlier days of the run count as collected because the day moves on only after its reward was
// taken. On day 3, days 1 and 2 are collected, and day 3 depends on today's flag.
bool PlayerDataSystem::IsGotDailyReward(int day) const {
    return day < LogineDays() || (day == LogineDays() && IsGotTodayReward());
}

void PlayerDataSystem::DailyLogin() {
    const DateTime now = device::Device::Current().Clock().DeviceNow();
    if (now < TomorrowTime()) return;
    // The new deadline lies after now, so further calls before it return early.
    SetTomorrowTime(GetTomorrowTime(now));
    // A day whose reward was not taken is offered again. However long the absence, the run moves
    // by one day at most and is not reset.
    if (IsGotTodayReward()) AddLoginDays();
    SetIsGotDailyReward(false);
}

// The next crossing strictly after now. With a crossing hour of 5, 03:00 on the 10th gives 05:00
// on the 10th, and 05:00 on the 10th gives 05:00 on the 11th.
DateTime PlayerDataSystem::GetTomorrowTime(DateTime now) const {
    const DateTime crossing(now.Year(), now.Month(), now.Day(), CROSSING_HOUR());
    return now.Hour() >= CROSSING_HOUR() ? crossing.AddDays(1) : crossing;
}

void PlayerDataSystem::AddLoginDays() {
    // With a run of 7 days, day 6 leads to 7 and day 7 back to 1.
    playerData_->LoginDays = LogineDays() < CONTINUOUS_DAY() ? LogineDays() + 1 : 1;
}

void PlayerDataSystem::GetDailyReward() {
    if (IsGotTodayReward()) return;
    // Marked before the reward is given, so a second call finds it taken.
    SetIsGotDailyReward(true);
    GetDailyReward(LogineDays());
}

void PlayerDataSystem::GetDailyReward(int day) {
    const sDailyData reward = ResourceStation::LoadJson<DailyTable>().Data(day);
    if (reward.ItemID == FreeGemItemID) {
        // Once OpenDaily() holds the gems are doubled: 50 become 100.
        ValueSystem::Instance().AddFreeGem(reward.Count * (TutorialSystem::Instance().OpenDaily() ? 2 : 1));
    } else if (reward.ItemID == ItemData::FREE_GACHA_ITEMID) {
        PopupDaily::DailyGacha(reward);
    }
}

bool PlayerDataSystem::IsTodayGetGem() const {
    return ResourceStation::LoadJson<DailyTable>().Data(LogineDays()).ItemID == FreeGemItemID;
}

}  // namespace game
