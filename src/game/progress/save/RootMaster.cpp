/*
 * Keeps the save text under two preference keys and, for a connected player, in a cloud saved
 * game. `LoadData` opens the cloud game first and fetches its text only when its played time is
 * longer than the local total; a failure on that path ends in the local `Load`. `SaveData` raises
 * that total, writes the keys through `Save` and then hands the record to the cloud.
 * `SavedGameMetadata` links the two directions: the handle that loading receives is what uploading
 * uses while it is open.
 */
#include "game/progress/save/RootMaster.h"

#include <type_traits>

#include "device/Device.h"
#include "game/progress/PlayerPrefsSystem.h"
#include "game/progress/save/SaveText.h"
#include "game/services/GooglePlayServicesManager.h"

namespace game {

using device::SavedGame;
using device::SavedGameStatus;

/// Shared with the callbacks, because an answer may come after the load has stopped waiting for it.
struct CloudAnswers {
    std::optional<SavedGameStatus> openStatus;
    SavedGame game;
    std::optional<SavedGameStatus> loadStatus;
    std::string text;
};

namespace {

device::Preferences& SaveKeys() {
    return device::Device::Current().Preferences();
}

// The callback holds its own share of the answers, so they stay alive even when the waiting
// routine has ended.
std::shared_ptr<CloudAnswers> RequestOpen() {
    auto answers = std::make_shared<CloudAnswers>();
    GooglePlayServicesManager::Instance().OpenSaveGame([answers](SavedGameStatus status, const SavedGame& game) {
        Log::Info("Open Request:" + device::ToText(status));
        answers->openStatus = status;
        answers->game = game;
    });
    return answers;
}

void RequestData(const std::shared_ptr<CloudAnswers>& answers) {
    GooglePlayServicesManager::Instance().LoadFromCloud(answers->game,
                                                        [answers](SavedGameStatus status, const std::string& data) {
                                                            Log::Info("Load Request:" + device::ToText(status));
                                                            answers->loadStatus = status;
                                                            answers->text = data;
                                                        });
}

/// What a key holds, to be put back as it was.
using HeldValue = std::optional<device::Preferences::Value>;

// No value stands for a missing key, which `PutBack` deletes again instead of leaving an empty
// string there.
HeldValue HeldBy(std::string_view key) {
    const device::Preferences::Value* value = SaveKeys().Find(key);
    return value != nullptr ? HeldValue(*value) : std::nullopt;
}

void PutBack(std::string_view key, const HeldValue& held) {
    if (!held) return SaveKeys().DeleteKey(key);
    std::visit(
        [key]<typename T>(const T& value) {
            // Only the branch for the stored type is compiled for each `T`, so a value returns
            // with the type it had.
            if constexpr (std::is_same_v<T, int>) SaveKeys().SetInt(key, value);
            if constexpr (std::is_same_v<T, float>) SaveKeys().SetFloat(key, value);
            if constexpr (std::is_same_v<T, std::string>) SaveKeys().SetString(key, value);
        },
        *held);
}

}  // namespace

const char* RootMaster::UseKey() {
    return PlayerPrefsSystem::IsLoadBackupData() ? SaveKey2 : SaveKey1;
}

const char* RootMaster::UseKeyBackup() {
    return PlayerPrefsSystem::IsLoadBackupData() ? SaveKey1 : SaveKey2;
}

PlayerData RootMaster::Load() {
    return LoadCopy().Record;
}

SLMaster::Copy RootMaster::LoadCopy() {
    if (!SaveKeys().HasKey(SaveKey1) && !SaveKeys().HasKey(SaveKey2)) return {};

    const auto read = [this](const char* label, const char* key) {
        return [=, this] {
            const std::string text = SaveKeys().GetString(key);
            Log::Info(label + std::string(key));
            Log::Info(text);
            return ReadCopy(text);
        };
    };
    return ChooseCopy(read("Load Root ", UseKey()), read("Load Root Backup ", UseKeyBackup()));
}

Routine RootMaster::LoadData(Observer observer, std::stop_token cancellation) {
    const std::shared_ptr<CloudAnswers> answers = RequestOpen();
    float waited = 0;
    // With frames of 2 seconds the sum goes 2, 4, 6 and the loop ends after the third. An answer
    // that arrives in that third frame is still late, because 6 is above the limit of 5.
    while (!answers->openStatus && waited <= MaxWaitSeconds) {
        waited += DeltaTime();
        co_await NextFrame();
        if (cancellation.stop_requested()) co_return;
    }

    // An empty status differs from `Success` as well, so a timeout without an answer counts as
    // failed and logs both lines.
    const bool hasFailed = answers->openStatus != SavedGameStatus::Success;
    const bool isLate = waited > MaxWaitSeconds;
    if (hasFailed) Log::Info("Open Fail ,Use Local Save");
    if (isLate) Log::Info("Open Timeout ,Use Local Save");
    // The handle is stored even after a failure or a late answer; `HandOverToCloud` looks at
    // `isOpen` before using it.
    if (answers->openStatus) SavedGameMetadata = answers->game;
    if (hasFailed || isLate) {
        observer(Load());
        co_return;
    }

    Log::Info("Cloud TotalPlayTime:{0}", answers->game.playedTime);
    Log::Info("Local TotalPlayTime:{0}", PlayerPrefsSystem::TotalPlayTime());
    // Equal times favour the local save: at 60 minutes on both sides nothing is fetched.
    if (answers->game.playedTime <= PlayerPrefsSystem::TotalPlayTime()) {
        Log::Info("TimeSapn less or same, Use Local Save");
        observer(Load());
        co_return;
    }

    RequestData(answers);
    while (!answers->loadStatus) {
        co_await NextFrame();
        if (cancellation.stop_requested()) co_return;
    }
    if (answers->loadStatus == SavedGameStatus::Success) {
        Log::Info("Use Cloud Save");
        observer(ReadCloudCopy(answers->text));
    } else {
        Log::Info("Load Fail ,Use Local Save");
        observer(Load());
    }
}

// A longer cloud copy that holds a game replaces the local save, repaired or not, once the local copies are kept: the
// next save writes the cloud's game over them.
PlayerData RootMaster::ReadCloudCopy(const std::string& text) {
    Log::Info("Cloud Save:");
    Log::Info(text);
    Log::Info("=========================================");
    std::optional<PlayerData> cloud = ReadLongerCloudCopy(text);
    if (!cloud) {
        Log::Error("Errorrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrr");
        return Load();
    }
    // Local text equal to the cloud's needs no file, and one failed keep is enough to stay with
    // the local save.
    if (!KeepLocalCopies(text)) {
        Log::Error("The local save could not be kept aside, Use Local Save");
        return Load();
    }
    return *std::move(cloud);
}

void RootMaster::Save(const PlayerData& playerData) {
    device::Preferences& keys = SaveKeys();
    const std::string text = WriteSaveText(playerData);
    const char* const order[] = {UseKey(), UseKeyBackup()};
    const std::string first = keys.GetString(order[0]), second = keys.GetString(order[1]);
    const std::vector<bool> allowed = MayWriteOver({first, second}, text, Kept::Damaged);
    // Each key is judged alone, so one can take the new text while the other still guards a text
    // that could not be kept.
    for (std::size_t copy = 0; copy < 2; ++copy) {
        if (allowed[copy]) keys.SetString(order[copy], text);
    }
    // Read back after the writes, so a refused key is reported with the text it still holds.
    Wrote(text, {keys.GetString(SaveKey1), keys.GetString(SaveKey2)});
    // After a full save the other key is read first next time; with one key refused, the order
    // stays.
    if (allowed[0] && allowed[1]) PlayerPrefsSystem::SetIsLoadBackupData(!PlayerPrefsSystem::IsLoadBackupData());
}

void RootMaster::SaveData(const PlayerData& playerData, bool SkipCloudSave) {
    // Comes before the upload, which sends this total as the played time that a later `LoadData`
    // compares.
    PlayerPrefsSystem::SetTotalPlayTime(PlayerPrefsSystem::TotalPlayTime() +
                                        TimeSpan::FromSeconds(World::Current().GameTime()));
    Save(playerData);
    if (!SkipCloudSave && PlayerPrefsSystem::IsConnectGPS() && !GooglePlayServicesManager::IsSyncingGPS())
        HandOverToCloud(playerData);
}

bool RootMaster::KeepLocalCopies(std::string_view replacement) {
    // `Kept::Replaced` sends even an admitted text to a file, because here another game may take
    // its place.
    const std::vector<bool> kept =
        MayWriteOver({SaveKeys().GetString(SaveKey1), SaveKeys().GetString(SaveKey2)}, replacement, Kept::Replaced);
    return kept[0] && kept[1];
}

// Committed at once, so that a success means the text is on the disk. A failed commit would try again with the next
// frame's, so the keys are put back as they were: the replacement happens now or not at all.
bool RootMaster::SaveDataString(const std::string& dataString) {
    device::Preferences& keys = SaveKeys();
    if (!KeepLocalCopies(dataString)) return false;
    // Taken before the first `SetString`, since afterwards the old values are gone.
    const HeldValue first = HeldBy(SaveKey1), second = HeldBy(SaveKey2);
    keys.SetString(UseKey(), dataString);
    keys.SetString(UseKeyBackup(), dataString);
    if (keys.Commit()) {
        // Reported only after the commit, so that a failed restore does not drop the admission of
        // the texts that are put back.
        Wrote(dataString, {dataString, dataString});
        return true;
    }
    Log::Error("The given save could not be written, the local one stays");
    PutBack(SaveKey1, first);
    PutBack(SaveKey2, second);
    return false;
}

void RootMaster::DeleteSave() {
    SaveKeys().DeleteKey(SaveKey1);
    SaveKeys().DeleteKey(SaveKey2);
    PlayerPrefsSystem::SetIsDelete(true);
}

// Uploads at once through an open handle, otherwise opens the game and uploads from the callback.
// Without a sign-in the cloud is left alone; `SaveData` has already written the local save by
// then.
void RootMaster::HandOverToCloud(const PlayerData& playerData) {
    GooglePlayServicesManager& services = GooglePlayServicesManager::Instance();
    if (services.GoogleSignInNow() != eGoogleSignIn::SignInSuccess) {
        Log::Info("Do Save but not SignInSuccess");
    } else if (SavedGameMetadata && SavedGameMetadata->isOpen) {
        Upload(playerData);
    } else {
        services.OpenSaveGame([this, &playerData](SavedGameStatus status, const SavedGame& game) {
            Log::Info("Save Do Open Request:" + device::ToText(status));
            if (status != SavedGameStatus::Success) return;
            if (!SavedGameMetadata) Log::Info("SavedGameMetadata:" + game.name);
            SavedGameMetadata = game;
            Upload(playerData);
        });
    }
}

void RootMaster::Upload(const PlayerData& playerData) {
    const auto keepHandle = [this](SavedGameStatus status, const SavedGame& game) {
        // Replaced whatever the status says; the new handle's `isOpen` decides whether the next
        // upload has to open the game again.
        SavedGameMetadata = game;
        Log::Info("Save Request:" + device::ToText(status));
    };
    GooglePlayServicesManager::Instance().SaveToCloud(*SavedGameMetadata, WriteSaveText(playerData),
                                                      PlayerPrefsSystem::TotalPlayTime(), keepHandle);
}

}  // namespace game
