// The settings' cloud button: from the sign-in to one of its five messages.
#include "device/Device.h"
#include "game/battle/GameSystem.h"
#include "game/foundation/UIStation.h"
#include "game/foundation/Usefull.h"
#include "game/popups/AchievementSystem.h"
#include "game/popups/PopupInformation.h"
#include "game/popups/PopupLoading.h"
#include "game/popups/PopupOption.h"
#include "game/progress/PlayerDataSystem.h"
#include "game/progress/PlayerPrefsSystem.h"
#include "game/progress/save/SLMaster.h"
#include "game/services/GooglePlayServicesManager.h"

namespace game {
namespace {

// Shared by the sign-in, the open and the load. If signing in takes 6 seconds, the other two have
// 4 left between them.
constexpr float kConnectBudgetSeconds = 10;

bool IsSignInAt(eGoogleSignIn state) {
    return GooglePlayServicesManager::Instance().GoogleSignInNow() == state;
}

void ShowConnectMessage(const char* messageID, Action afterClose = {}) {
    UIStation::Canvas<PopupLoading>().Hide();
    UIStation::Canvas<PopupInformation>().Show(messageID, std::move(afterClose));
}

}  // namespace

// Signs in, opens the cloud save, compares play times, then keeps the local game or loads the
// cloud's. The steps return nothing; each leaves its result in the sign-in state or in a field,
// which is checked here before the next step.
Routine PopupOption::Connect() {
    GooglePlayServicesManager::SetIsSyncingGPS(true);
    // Must be cleared first: `OpenSave` takes a present value as its answer, so one left from an
    // earlier attempt would end the wait at once.
    SavedGameMetadata.reset();
    // Starting from a timeout means that a request without an answer counts as failed with no
    // further check.
    SavedGameRequestStatus_open = SavedGameRequestStatus_load = Status::TimeoutError;
    isLoadAnswered_ = false;
    loadFailure_ = "Info_Connect_LoadFail";
    TimeoutTimer = 0;
    UIStation::Canvas<PopupLoading>().Show();

    if (!PlayerPrefsSystem::IsConnectGPS() || !IsSignInAt(eGoogleSignIn::SignInSuccess)) co_await SignIn();
    if (!IsSignInAt(eGoogleSignIn::SignInSuccess)) co_return EndInFailure("Info_Connect_SignInFail");

    co_await OpenSave();
    if (SavedGameRequestStatus_open != Status::Success) {
        Log::Info("Connect Fail In Open Save");
        co_return EndInFailure("Info_Connect_OpenFail");
    }

    Log::Info("Cloud TotalPlayTime:{0}", SavedGameMetadata->playedTime);
    Log::Info("Local TotalPlayTime:{0}", PlayerPrefsSystem::TotalPlayTime());
    // Only a strictly longer cloud game is loaded. With 5 hours on both sides the local save is
    // kept and uploaded; with 6 in the cloud against 5 here, the cloud's is read.
    if (SavedGameMetadata->playedTime <= PlayerPrefsSystem::TotalPlayTime()) co_return KeepLocalSave();

    co_await LoadSave();
    if (SavedGameRequestStatus_load != Status::Success) {
        Log::Info("Connect Fail In Load Save");
        co_return EndInFailure(loadFailure_);
    }

    PlayerPrefsSystem::SetIsConnectGPS(true);
    Log::Info("PlayerPrefsSystem.IsConnectGPS:{0}", PlayerPrefsSystem::IsConnectGPS());
    // Unlike the other endings, this one leaves the sync flag set, so the cloud button stays
    // without effect until the restart that follows the message.
    ShowConnectMessage("Info_Connect_Restart", Restart);
}

Routine PopupOption::SignIn() {
    // Returns without touching the sign-in state, which `Connect` checks next and turns into the
    // failure message if there is no sign-in.
    if (!device::Device::Current().IsNetworkReachable()) {
        Log::Error("NotReachable");
        UIStation::Canvas<PopupLoading>().Hide();
        co_return;
    }

    GooglePlayServicesManager& services = GooglePlayServicesManager::Instance();
    services.Init();
    co_await NextFrame();
    services.Signin();
    Routine wait = WaitForAnswer("SingIn", [] { return !IsSignInAt(eGoogleSignIn::Idle); });
    co_await std::move(wait);
    // Still idle after the wait means that the budget ran out, as any answer would have changed
    // the state.
    if (IsSignInAt(eGoogleSignIn::Idle)) {
        Log::Error("GooglePlayServices SignIn 10s TimeOut");
        services.AbandonSignin();
    }
}

Routine PopupOption::OpenSave() {
    GooglePlayServicesManager::Instance().OpenSaveGame(
        [this, failures = failedConnects_](Status status, const device::SavedGame& game) {
            // Drops answers to an attempt that has already failed. A request made when the count
            // was 3 no longer matches once `EndInFailure` has raised it to 4, so it cannot write
            // into a newer attempt.
            if (failures != failedConnects_) return;
            Log::Info("Open Request:" + device::ToText(status));
            SavedGameRequestStatus_open = status;
            SavedGameMetadata = game;
        });
    // Waits for the metadata, not the status, because the callback stores it for failed answers
    // too and the status starts out as a timeout.
    Routine wait = WaitForAnswer("OpenSave", [this] { return SavedGameMetadata.has_value(); });
    co_await std::move(wait);
    if (!SavedGameMetadata) Log::Info("GooglePlayServices OpenSave 10s TimeOut");
}

Routine PopupOption::LoadSave() {
    GooglePlayServicesManager::Instance().LoadFromCloud(
        *SavedGameMetadata, [this, failures = failedConnects_](Status status, const std::string& text) {
            // Has to come before anything else here, since a late answer would otherwise still
            // replace the local save after the player was told that connecting failed.
            if (failures != failedConnects_) return;
            Log::Info("Load Request:" + device::ToText(status));
            isLoadAnswered_ = true;
            // A successful read is written at once. If it is refused, the reason goes to
            // `loadFailure_` and the status becomes an error, so `Connect` shows that message; a
            // failed read keeps the default one.
            const std::optional<const char*> refusal =
                status == Status::Success ? OverwriteLocalSave(text) : std::nullopt;
            if (refusal) loadFailure_ = *refusal;
            SavedGameRequestStatus_load = refusal ? Status::BadInputError : status;
        });
    Routine wait = WaitForAnswer("LoadSave", [this] { return isLoadAnswered_; });
    co_await std::move(wait);
    if (!isLoadAnswered_) Log::Info("GooglePlayServices LoadSave 10s TimeOut");
}

// `TimeoutTimer` runs on across the phases, while `elapsed` covers this phase and serves only the
// log. The condition is tested before the first frame, so an answer already there costs no wait,
// and a spent budget ends the phase at once. `isAnswered` is taken by value because the routine
// outlives the call that created it.
Routine PopupOption::WaitForAnswer(const char* phase, std::function<bool()> isAnswered) {
    float elapsed = 0;
    while (!isAnswered() && TimeoutTimer < kConnectBudgetSeconds) {
        co_await NextFrame();
        elapsed += DeltaTime();
        TimeoutTimer += DeltaTime();
        Log::Info("{0}:{1}", phase, elapsed);
    }
}

// The start's rule decides: a copy that holds a game replaces the local save, repaired or not. One that reads but holds
// no progress, such as "{}", would start the game anew: it is as unreadable as any other. The play time goes with the
// text in one commit, and the save is closed to this run only once both are written.
std::optional<const char*> PopupOption::OverwriteLocalSave(const std::string& text) const {
    if (!PlayerDataSystem::Instance().SLMaster->ReadLongerCloudCopy(text)) {
        Log::Error("The cloud save cannot be played");
        return "Info_Connect_LoadFail";
    }
    Log::Info("Overwrite local save");
    // Kept for the way back: with 2 hours here and 5 in the cloud, the total is set to 5 before
    // the write and returned to 2 if the write fails.
    const TimeSpan localPlayTime = PlayerPrefsSystem::TotalPlayTime();
    PlayerPrefsSystem::SetTotalPlayTime(SavedGameMetadata->playedTime);
    if (!PlayerDataSystem::Instance().SaveDataString(text)) {
        Log::Error("The local save stays, as the cloud save could not take its place");
        PlayerPrefsSystem::SetTotalPlayTime(localPlayTime);
        return "Info_Connect_SaveFail";
    }
    PlayerPrefsSystem::SetIsDelete(true);
    return std::nullopt;
}

void PopupOption::KeepLocalSave() {
    PlayerDataSystem& player = PlayerDataSystem::Instance();
    PlayerPrefsSystem::SetTotalPlayTime(PlayerPrefsSystem::TotalPlayTime() +
                                        TimeSpan::FromSeconds(World::Current().GameTime()));
    player.SetLeaveStageTime(Usefull::Now());
    player.SetAppVersion(device::Device::AppVersion());
    ShowConnectMessage("Info_Connect");
    PlayerPrefsSystem::SetIsConnectGPS(true);
    GameSystem::AchievementSystem().CheckAllAchievementIsFinish();
    // Cleared before saving, so the save that uploads the local game runs with the connection
    // marked as made and no longer syncing.
    GooglePlayServicesManager::SetIsSyncingGPS(false);
    player.Save(/*SkipCloudSave=*/false);
}

void PopupOption::EndInFailure(const char* messageID) {
    // Raised before anything else, so requests still open from this attempt are void from here on.
    ++failedConnects_;
    ShowConnectMessage(messageID);
    GooglePlayServicesManager::SetIsSyncingGPS(false);
}

void PopupOption::Restart() {
    device::Device& device = device::Device::Current();
    const TimeSpan sinceEpoch = device.Clock().DeviceNow() - DateTime::FromUnixTime({});
    // Dividing the ticks by a thousandth of `TicksPerSecond` gives milliseconds.
    Log::Error("alarm_manager set time {0}{1}", sinceEpoch.Ticks() / (TimeSpan::TicksPerSecond / 1000), 500);
    device.RequestRestart();
}

}  // namespace game
