/*
 * Sells double speed for adverts: one analytics event goes out before the advert and another with
 * its reward, which starts the boost or lengthens it.
 */
#include "game/battle/cooldown/SpeedUpSystem.h"

#include <cmath>

#include "game/battle/GameSystem.h"
#include "game/data/ValueTable.h"
#include "game/foundation/ResourceStation.h"
#include "game/foundation/UIStation.h"
#include "game/foundation/Usefull.h"
#include "game/popups/AchievementSystem.h"
#include "game/popups/PopupSpeedUp.h"
#include "game/progress/PlayerDataSystem.h"
#include "game/services/AnalyticsSystem.h"
#include "game/tutorial/TutorialSystem.h"

namespace game {

void SpeedUpSystem::PlayAdsVideo() {
    AnalyticsSystem::SendAnalytics(AnalyticsSystem::WatchAds_2X);
    UseAfterAdvert();
}

DateTime SpeedUpSystem::EndTime() const {
    return PlayerDataSystem::Instance().GetSpeedUpEndTime();
}

int SpeedUpSystem::AddTime() const {
    const ValueTable& values = ResourceStation::LoadJson<ValueTable>();
    const int seconds =
        TutorialSystem::Instance().OpenDaily() ? values.Skill_2X_Plus_Sec() : values.Skill_2X_Keep_Sec();
    // Time2X is a percentage on top of the base: 100 gives a factor of 2, so 60 seconds become
    // 120. The result is rounded down to whole seconds.
    const float factor = PlayerDataSystem::Instance().CharacterPropertyData().Time2X / 100 + 1;
    return static_cast<int>(std::floor(factor * static_cast<float>(seconds)));
}

void SpeedUpSystem::AdsCDCallBack() {
    AnalyticsSystem::SendAnalytics(AnalyticsSystem::FinishAds_2X);
    GameSystem::AchievementSystem().AddProgress(eAchievementType::Use2X);
    PlayerDataSystem& player = PlayerDataSystem::Instance();
    if (IsIdle()) {
        player.SetSpeedUpEndTime(Usefull::Now().AddSeconds(AddTime()));
        UIStation::Instance().AddToLine(eUI::SpeedUp, [] { PopupSpeedUp::PopShow(); });
        SetState(eCoolDownStateNow::CD);
    } else {
        // Added to the saved end, not to now, so no time is lost: 40 seconds left plus 60 make
        // 100.
        player.SetSpeedUpEndTime(EndTime().AddSeconds(AddTime()));
        // Corrects the running count without a new state, so observers hear no second start.
        UpdateCD();
    }
}

}  // namespace game
