/*
 * Keeps settings and counters as separate keys in the device's preferences, and two run flags in
 * the current World. Nothing is cached here: a getter reads its key and a setter writes it on the
 * spot, so the text of a key has to stay the same in the getter, the setter and DeleteAll.
 * DeleteAll ends by raising the flag that IsDelete reports.
 */
#include "game/progress/PlayerPrefsSystem.h"

#include "device/Device.h"
#include "engine/core/EnumNames.h"

namespace game {
namespace {

struct RunFlags {
    bool isDelete = false;
    bool isLoading = false;
};

// Looked up in the current World at each call and kept out of the preferences, so DeleteAll leaves
// isLoading as it was.
RunFlags& Flags() {
    return World::Current().Global<RunFlags>();
}

device::Preferences& Prefs() {
    return device::Device::Current().Preferences();
}

}  // namespace

bool PlayerPrefsSystem::IsDelete() {
    return Flags().isDelete;
}

void PlayerPrefsSystem::SetIsDelete(bool isDelete) {
    Flags().isDelete = isDelete;
}

bool PlayerPrefsSystem::IsLoading() {
    return Flags().isLoading;
}

void PlayerPrefsSystem::SetIsLoading(bool isLoading) {
    Flags().isLoading = isLoading;
}

bool PlayerPrefsSystem::IsLoadBackupData() {
    return Prefs().GetInt("IsLoadBackupData") != 0;
}

void PlayerPrefsSystem::SetIsLoadBackupData(bool isLoadBackupData) {
    Prefs().SetInt("IsLoadBackupData", isLoadBackupData ? 1 : 0);
}

TimeSpan PlayerPrefsSystem::TotalPlayTime() {
    return TimeSpan::FromSeconds(Prefs().GetFloat("TotalPlayTime"));
}

// A float counts whole seconds exactly only up to 16,777,216, about 194 days; past that the stored
// total moves in steps of two seconds or more.
void PlayerPrefsSystem::SetTotalPlayTime(TimeSpan totalPlayTime) {
    Prefs().SetFloat("TotalPlayTime", static_cast<float>(totalPlayTime.TotalSeconds()));
}

bool PlayerPrefsSystem::IsMuteBGM() {
    return Prefs().GetInt("IsMuteBGM") != 0;
}

void PlayerPrefsSystem::SetIsMuteBGM(bool isMute) {
    Prefs().SetInt("IsMuteBGM", isMute ? 1 : 0);
}

bool PlayerPrefsSystem::IsMuteSound() {
    return Prefs().GetInt("IsMuteSound") != 0;
}

void PlayerPrefsSystem::SetIsMuteSound(bool isMute) {
    Prefs().SetInt("IsMuteSound", isMute ? 1 : 0);
}

// The language is stored by its enumerator's name, so the enum may be reordered, but text that
// matches no name, as after a renaming, reads as ZH_TW.
eLanguage PlayerPrefsSystem::NowLanguage() {
    return ParseEnum<eLanguage>(Prefs().GetString("NowLanguage")).value_or(eLanguage::ZH_TW);
}

void PlayerPrefsSystem::SetNowLanguage(eLanguage language) {
    Prefs().SetString("NowLanguage", std::string(EnumName(language)));
}

bool PlayerPrefsSystem::IsConnectGPS() {
    return Prefs().GetInt("IsConnectGPS") != 0;
}

void PlayerPrefsSystem::SetIsConnectGPS(bool isConnect) {
    Prefs().SetInt("IsConnectGPS", isConnect ? 1 : 0);
}

float PlayerPrefsSystem::OfflineSaveMin() {
    return Prefs().GetFloat("OfflineSaveMin");
}

void PlayerPrefsSystem::SetOfflineSaveMin(float minutes) {
    Prefs().SetFloat("OfflineSaveMin", minutes);
}

std::string PlayerPrefsSystem::IAP_Prcie_gem1kel() {
    return Prefs().GetString("IAP_Prcie_gem1kel");
}

void PlayerPrefsSystem::SetIAP_Prcie_gem1kel(std::string price) {
    Prefs().SetString("IAP_Prcie_gem1kel", std::move(price));
}

std::string PlayerPrefsSystem::IAP_Prcie_gem2kel() {
    return Prefs().GetString("IAP_Prcie_gem2kel");
}

void PlayerPrefsSystem::SetIAP_Prcie_gem2kel(std::string price) {
    Prefs().SetString("IAP_Prcie_gem2kel", std::move(price));
}

std::string PlayerPrefsSystem::IAP_Prcie_gem3kel() {
    return Prefs().GetString("IAP_Prcie_gem3kel");
}

void PlayerPrefsSystem::SetIAP_Prcie_gem3kel(std::string price) {
    Prefs().SetString("IAP_Prcie_gem3kel", std::move(price));
}

void PlayerPrefsSystem::DeleteAll() {
    // IsDefeatBoss has no accessor here, while NowLanguage and IsLoadBackupData are left out and
    // keep their values. A new key is forgotten only once it is added to this list.
    for (const char* key : {"TotalPlayTime", "IsMuteBGM", "IsMuteSound", "IsConnectGPS", "IsDefeatBoss",
                            "OfflineSaveMin", "IAP_Prcie_gem1kel", "IAP_Prcie_gem2kel", "IAP_Prcie_gem3kel"}) {
        Prefs().DeleteKey(key);
    }
    SetIsDelete(true);
    Log::Info("All preferences were deleted");
}

}  // namespace game
