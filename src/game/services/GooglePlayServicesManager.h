#pragma once

#include <string>

#include "device/GameServices.h"
#include "game/foundation/Singleton.h"

namespace game {

enum class eGoogleSignIn { Idle, SignInSuccess, SignInFail };

/// The game's side of the game services: sign-in, the one cloud saved game and achievements. When to use them is for
/// its callers to decide. An answer may never come, so whoever waits for one needs a time limit.
class GooglePlayServicesManager final : public Singleton<GooglePlayServicesManager> {
public:
    /// Forgets the last sign-in's result.
    void Init() { signIn_ = eGoogleSignIn::Idle; }
    void Signin();
    /// Ignores the answer to a sign-in that is still under way.
    void AbandonSignin() { ++abandoned_; }
    void SignOut();
    /// `Idle` until the sign-in is answered.
    eGoogleSignIn GoogleSignInNow() const { return signIn_; }

    /// A manual connect is running; saves are not uploaded meanwhile.
    static bool IsSyncingGPS() { return Instance().isSyncing_; }
    static void SetIsSyncingGPS(bool isSyncing) { Instance().isSyncing_ = isSyncing; }

    /// Opens the saved game that is named after the player.
    void OpenSaveGame(device::GameServices::SavedGameCallback callback);
    void LoadFromCloud(const device::SavedGame& handle, device::GameServices::DataCallback callback);
    void SaveToCloud(const device::SavedGame& handle, std::string bytes, TimeSpan totalPlayTime,
                     device::GameServices::SavedGameCallback callback);

    void ShowAchievementUI();
    void FinishAchievement(const std::string& id, device::GameServices::ResultCallback callback);
    void AddAchievementProgress(const std::string& id, device::GameServices::ResultCallback callback);

private:
    void SingInCallBack(bool success);

    eGoogleSignIn signIn_ = eGoogleSignIn::Idle;
    int abandoned_ = 0;
    bool isSyncing_ = false;
};

}  // namespace game
