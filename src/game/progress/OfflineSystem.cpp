/*
 * Measures the time since the saved leave time and pays for it in coins and weapons. Coins are
 * worked out from whole minutes, together with those carried over from earlier absences, and
 * handed to the offline popup; weapons go straight onto the field. Both payments read the same
 * leave time, which is therefore moved to now only after them.
 */
#include "game/progress/OfflineSystem.h"

#include <algorithm>

#include "device/Device.h"
#include "game/battle/GameSystem.h"
#include "game/data/ValueTable.h"
#include "game/field/PlatformGroup.h"
#include "game/field/WeaponGroup.h"
#include "game/foundation/ResourceStation.h"
#include "game/foundation/UIStation.h"
#include "game/popups/PopupOffline.h"
#include "game/progress/PlayerDataSystem.h"
#include "game/progress/PlayerPrefsSystem.h"
#include "game/progress/Saturate.h"
#include "game/progress/ValueSystem.h"
#include "game/tutorial/TutorialSystem.h"

namespace game {
namespace {

// Not `Usefull::Now`: the developer setting must not make absences up.
DateTime TrustworthyNow() {
    return device::Device::Current().Clock().Now();
}

TimeSpan TimeAway() {
    return TrustworthyNow() - PlayerDataSystem::Instance().GetLeaveStageTime();
}

}  // namespace

void OfflineSystem::Initialize() {
    // The limits must be loaded first, since settling the absence uses them.
    SetOfflineLimit();
    MathOffline();
}

void OfflineSystem::SetOfflineLimit() {
    const ValueTable& values = ResourceStation::LoadJson<ValueTable>();
    OFFLINE_TIME_MIN = values.OfflineMin_Minute();
    OFFLINE_TIME_LIMIT = values.OfflineMax_Minute();
}

void OfflineSystem::MathOffline() {
    // While offline pay is not open the leave time is left alone.
    if (!TutorialSystem::Instance().OpenOffline() || !IsEnough()) return;
    OfflineMoney();
    OfflineWeapon();
    // A run that ends in a crash writes no leave time, and the next start would find this absence again.
    PlayerDataSystem::Instance().SetLeaveStageTime(TrustworthyNow());
}

bool OfflineSystem::IsEnough() const {
    // A clock that was set back gives a negative span, which pays nothing and keeps the leave
    // time.
    return TimeAway() > TimeSpan();
}

int OfflineSystem::OfflineMinutes() const {
    // Only whole minutes count: 3 minutes 50 seconds gives 3. A span too long for an int is held
    // at its limit.
    return Saturate(TimeAway().Ticks() / TimeSpan::TicksPerMinute);
}

void OfflineSystem::OfflineMoney() {
    float total = PlayerPrefsSystem::OfflineSaveMin() + static_cast<float>(OfflineMinutes());
    // With a minimum of 3, an absence of 2 minutes is only stored; another of 2 makes 4, and all 4
    // are paid.
    if (total < static_cast<float>(OFFLINE_TIME_MIN)) return PlayerPrefsSystem::SetOfflineSaveMin(total);

    // The cap applies to the sum, so stored minutes cannot lift the pay above the limit.
    total = std::min(total, OFFLINE_TIME_LIMIT);
    Log::Info("Final Total Min:{0}", total);
    // During a lesson the minutes are kept for a later absence, already capped, and no popup
    // appears.
    if (TutorialSystem::Instance().IsTeaching()) return PlayerPrefsSystem::SetOfflineSaveMin(total);

    PlayerPrefsSystem::SetOfflineSaveMin(0);
    ShowOffline(total);
}

void OfflineSystem::ShowOffline(float totalMin) {
    BigValue coins = GameSystem::Instance().PlatformGroup().MagicNumberX * totalMin;
    // The equipment bonus is a percentage, so 100 doubles the coins. The daily bonus below is a
    // plain fraction and multiplies the result.
    coins *= PlayerDataSystem::Instance().CharacterPropertyData().OfflineCoin / 100 + 1;
    if (TutorialSystem::Instance().OpenDaily())
        coins *= ResourceStation::LoadJson<ValueTable>().Plus_Bonus_Offline() + 1;
    coins = coins.Floor();
    // Less than one coin leaves any amount still waiting as it was.
    if (coins.IsZero()) return;

    // Stored before the popup is queued, because the queued call reads it from there.
    ValueSystem::Instance().ResetOfflineMoney(coins);
    if (UIStation::IsOpen(eUI::Offline)) {
        UIStation::Canvas<PopupOffline>().RefreshValue(coins);
    } else {
        // The amount is read when the popup's turn comes, since another absence may replace it while it waits.
        UIStation::Instance().AddToLine(eUI::Offline,
                                        [] { PopupOffline::PopShow(ValueSystem::Instance().OfflineMoney()); });
    }
}

void OfflineSystem::OfflineWeapon() {
    WeaponGroup& field = GameSystem::Weapon_Group();
    const int freePlaces = PlayerDataSystem::Instance().PlaceCount() - field.WeaponCountNow();
    // One weapon for every 21 minutes of this absence, without the stored ones: 100 minutes earn
    // 4, but with 3 free places only 3 are made.
    const int count = std::min(OfflineMinutes() / CLONE_BOX_NEED_MIN, freePlaces);
    // Also covers a field that holds more weapons than it has places.
    if (count <= 0) return;
    for (int made = 0; made < count; ++made) field.CloneWeapon();
    // One save after the loop covers all the new weapons.
    field.SaveWeapon();
}

}  // namespace game
