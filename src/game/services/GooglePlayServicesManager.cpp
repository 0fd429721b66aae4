/*
 * Forwards sign-in, saved games and achievements to the device's game services. The sign-in result
 * is kept here for callers to poll, while the other answers go straight to the callback that the
 * caller hands in. Reading and writing a saved game both need its handle.
 */
#include "game/services/GooglePlayServicesManager.h"

#include <exception>

#include "device/Device.h"

namespace game {
namespace {

device::GameServices& PlayerAccount() {
    return device::Device::Current().GameServices();
}

}  // namespace

void GooglePlayServicesManager::Signin() {
    // The lambda keeps the count as it stood when the sign-in began. If that was 0 and
    // `AbandonSignin` has since made it 1, the late answer no longer matches and the stored result
    // stays as it is.
    PlayerAccount().SignIn([this, abandoned = abandoned_](bool success) {
        if (abandoned == abandoned_) SingInCallBack(success);
    });
}

void GooglePlayServicesManager::SingInCallBack(bool success) {
    signIn_ = success ? eGoogleSignIn::SignInSuccess : eGoogleSignIn::SignInFail;
    Log::Error("Sing In:{0}", success);
}

void GooglePlayServicesManager::SignOut() {
    PlayerAccount().SignOut();
}

void GooglePlayServicesManager::OpenSaveGame(device::GameServices::SavedGameCallback callback) {
    // An exception from the service ends here as a log line. Nothing in this handler runs the
    // callback or tells the caller, who has to rely on a time limit.
    try {
        PlayerAccount().Open(PlayerAccount().UserName(), std::move(callback));
    } catch (const std::exception& error) {
        Log::Error(error.what());
    }
}

void GooglePlayServicesManager::LoadFromCloud(const device::SavedGame& handle,
                                              device::GameServices::DataCallback callback) {
    PlayerAccount().Read(handle, std::move(callback));
}

void GooglePlayServicesManager::SaveToCloud(const device::SavedGame& handle, std::string bytes, TimeSpan totalPlayTime,
                                            device::GameServices::SavedGameCallback callback) {
    // The description carries the device clock's time at the moment of the commit, not the time
    // when the bytes were made.
    std::string description = Format("Save game at:{0}", device::Device::Current().Clock().DeviceNow());
    PlayerAccount().Commit(handle, std::move(bytes), totalPlayTime, std::move(description), std::move(callback));
}

void GooglePlayServicesManager::ShowAchievementUI() {
    PlayerAccount().ShowAchievements();
}

void GooglePlayServicesManager::FinishAchievement(const std::string& id,
                                                  device::GameServices::ResultCallback callback) {
    PlayerAccount().UnlockAchievement(id, std::move(callback));
}

void GooglePlayServicesManager::AddAchievementProgress(const std::string& id,
                                                       device::GameServices::ResultCallback callback) {
    PlayerAccount().IncrementAchievement(id, std::move(callback));
}

}  // namespace game
