#pragma once

#include <string>

#include "game/foundation/Prelude.h"
#include "game/foundation/eLanguage.h"

namespace game {

/// The settings and counters that have preference keys of their own, beside the save, and two flags that last one run.
class PlayerPrefsSystem {
public:
    PlayerPrefsSystem() = delete;

    /// Once set, nothing more is saved in this run.
    static bool IsDelete();
    static void SetIsDelete(bool isDelete);
    /// The run began in the loading scene.
    static bool IsLoading();
    static void SetIsLoading(bool isLoading);

    /// The second copy of the save is the one read first.
    static bool IsLoadBackupData();
    static void SetIsLoadBackupData(bool isLoadBackupData);
    /// Grows faster than real play time; it only serves to tell the newer of two copies.
    static TimeSpan TotalPlayTime();
    static void SetTotalPlayTime(TimeSpan totalPlayTime);
    static bool IsMuteBGM();
    static void SetIsMuteBGM(bool isMute);
    static bool IsMuteSound();
    static void SetIsMuteSound(bool isMute);
    static eLanguage NowLanguage();
    static void SetNowLanguage(eLanguage language);
    /// The player has connected the cloud save.
    static bool IsConnectGPS();
    static void SetIsConnectGPS(bool isConnect);
    /// Minutes of absence that wait to be added to the next one.
    static float OfflineSaveMin();
    static void SetOfflineSaveMin(float minutes);

    /// The store's last price texts, shown until it answers again.
    static std::string IAP_Prcie_gem1kel();
    static void SetIAP_Prcie_gem1kel(std::string price);
    static std::string IAP_Prcie_gem2kel();
    static void SetIAP_Prcie_gem2kel(std::string price);
    static std::string IAP_Prcie_gem3kel();
    static void SetIAP_Prcie_gem3kel(std::string price);

    /// Forgets everything but the save and the language, and sets `IsDelete`.
    static void DeleteAll();
};

}  // namespace game
