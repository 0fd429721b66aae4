#pragma once

#include <string>

#include "engine/core/Json.h"
#include "game/foundation/Prelude.h"

namespace game {

/// The events that the game reports to the analytics service. Each is sent at once, so callers go through
/// `SendAnalytics`, which keeps a developer's play out of the figures.
///
///     AnalyticsSystem::SendAnalytics([level] { AnalyticsSystem::LevelUp(level); });
class AnalyticsSystem {
public:
    AnalyticsSystem() = delete;

    static void SendAnalytics(const Action& analyticsCallBack);
    /// Tells the service who is playing, once in a run.
    static void Init();
    static bool IsInit();

    static void LevelUp(int level);
    static void NewWeapon(int weaponLevel) { Send(Format("NewWeapon_{0}", weaponLevel)); }
    static void ShareNewWeapon(int weaponLevel) { Send(Format("ShareNewWeapon_{0}", weaponLevel)); }
    static void ArriveStage(const std::string& nowStage) { Send("ArriveStage_" + nowStage); }

    static void Rate1(bool isRate) { Send("Rate1", "IsRate", isRate); }
    static void Rate2(bool isRate) { Send("Rate2", "IsRate", isRate); }
    static void Rate3(bool isRate) { Send("Rate3", "IsRate", isRate); }

    static void WatchAds_2X() { Send("WatchAds_2X"); }
    static void FinishAds_2X() { Send("FinishAds_2X"); }
    static void WatchAds_Offline() { Send("WatchAds_Offline"); }
    static void FinishAds_Offline() { Send("FinishAds_Offline"); }
    static void WatchAds_BonusGem() { Send("WatchAds_BonusGem"); }
    static void FinishAds_BonusGem() { Send("FinishAds_BonusGem"); }
    static void WatchAds_BonusCDZero() { Send("WatchAds_BonusCDZero"); }
    static void FinishAds_BonusCDZero() { Send("FinishAds_BonusCDZero"); }
    static void WatchAds_WheelDouble() { Send("WatchAds_WheelDouble"); }
    static void FinishAds_WheelDouble() { Send("FinishAds_WheelDouble"); }

    /// A pack larger than any on sale is reported as `Cheat_Gem` instead.
    static void ClickIAP_Gem(int gemCount) { SendPack("ClickIAP_Gem", gemCount); }
    static void BuyIAP_Gem(int gemCount) { SendPack("BuyIAP_Gem", gemCount); }
    static void Cheat_Gem(int gemCount) { Send("Cheat_Gem", "MyBad", gemCount); }

private:
    static void Send(const std::string& event);
    static void Send(const std::string& event, const std::string& parameter, Json value);
    static void SendPack(const std::string& event, int gemCount);
};

}  // namespace game
