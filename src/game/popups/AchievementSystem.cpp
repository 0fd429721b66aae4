/*
 * Moves each achievement from Processing to Achieved to Completed. `AddProgress` raises the
 * counter of a kind and takes the first step; `GetReward` pays and takes the second. Both go
 * through `SetRewardState`, which keeps the cached state, the player's data and the observers in
 * step. `Init` loads the table and the states, and has to run before a reward can be reached or
 * collected.
 */
#include "game/popups/AchievementSystem.h"

#include <limits>

#include "game/data/AchievementTable.h"
#include "game/foundation/ResourceStation.h"
#include "game/popups/PopupKit.h"
#include "game/progress/PlayerDataSystem.h"
#include "game/progress/PlayerPrefsSystem.h"
#include "game/progress/ValueSystem.h"
#include "game/services/GooglePlayServicesManager.h"

namespace game {

namespace {

constexpr int kProfitTypeCoins = 1;
constexpr int kProfitTypeGems = 101;

}  // namespace

void AchievementSystem::Init() {
    AchievementTable = &ResourceStation::LoadJson<game::AchievementTable>();
    for (const eAchievementType type : EnumMembers<eAchievementType>()) ProgressOf(type);
    for (const std::string& id : AchievementTable->GetListID()) {
        AchievementRewardStates[id] = PlayerDataSystem::Instance().GetAchievementRewardState(id);
    }
    // Reads the states loaded just above, so it can't come earlier.
    CheckAllAchievementIsFinish();
}

void AchievementSystem::AddProgress(eAchievementType achievementType) {
    AchievementProgressData& record = ProgressOf(achievementType);
    // It stops at its limit rather than wrap round.
    if (record.Progress < std::numeric_limits<std::int64_t>::max()) ++record.Progress;
    // Restoring the field at start-up can count an action before `Init`; the next one catches up.
    if (!AchievementTable) return;

    for (const std::string& id : AchievementTable->GetListID()) {
        const AchievementData& row = AchievementTable->Data(id);
        if (row.Type != achievementType || row.Times > record.Progress) continue;
        if (AchievementRewardStates[id] != eAchievementRewardState::Processing) continue;
        SetRewardState(id, eAchievementRewardState::Achieved);
        SpecialPlatformAchievementFinish(id);
        // With targets of 10 and 50 both still Processing and the counter at 60, this action marks
        // the one listed first and the next action marks the other.
        break;
    }
    NotifyAchievementProgressData(achievementType, record);
}

void AchievementSystem::GetReward(const std::string& id) {
    const auto state = AchievementRewardStates.find(id);
    // `find` adds no entry for an unknown ID, as `[]` would. A reward already collected is
    // Completed and stops here, so it pays once.
    if (state == AchievementRewardStates.end() || state->second != eAchievementRewardState::Achieved) return;

    const AchievementData& row = AchievementTable->Data(id);
    if (row.ProfitType == kProfitTypeGems) {
        PopupKit::GrantGems(row.ProfitValue);
    } else if (row.ProfitType == kProfitTypeCoins) {
        ValueSystem& values = ValueSystem::Instance();
        values.AddMoney(BigValue(row.ProfitValue));
        // Copies the total after the reward was added, so it must follow `AddMoney`.
        values.SetMoneyFake(values.Money());
    }
    // Raised before the state is set, because setting it saves: the save then holds the new rank
    // along with the collected reward.
    ++ProgressOf(row.Type).NowRank;
    SetRewardState(id, eAchievementRewardState::Completed);
}

void AchievementSystem::CheckAllAchievementIsFinish() {
    if (!PlayerPrefsSystem::IsConnectGPS()) return;
    for (const std::string& id : AchievementTable->GetListID()) {
        // Achievements reported earlier are reported again on each call, since no record is kept
        // here of what was sent.
        if (AchievementRewardStates[id] != eAchievementRewardState::Processing) SpecialPlatformAchievementFinish(id);
    }
}

void AchievementSystem::SpecialPlatformAchievementFinish(const std::string& id) {
    const std::string platformID = AchievementTable->GoogleID(id);
    // The lambda holds copies of both strings, so it may run after this method has returned.
    GooglePlayServicesManager::Instance().FinishAchievement(platformID, [id, platformID](bool success) {
        Log::Info("Achievement ID:{0} GoogleID:{1} is {2}", id, platformID, success);
    });
}

void AchievementSystem::NotifyAchievementProgressData(eAchievementType achievementType,
                                                      const AchievementProgressData& progress) {
    AchievementObservers.Notify(&IAchievementObserver::AchievementProgressData, achievementType, progress);
}

void AchievementSystem::NotifyAchievementRewardState(const std::string& id, eAchievementRewardState state) {
    AchievementObservers.Notify(&IAchievementObserver::AchievementRewardState, id, state);
}

AchievementProgressData& AchievementSystem::ProgressOf(eAchievementType achievementType) {
    // The first use of a kind inserts a null pointer, and the reference lets the next line fill it
    // in place. This works before `Init` too, which `AddProgress` needs.
    AchievementProgressData*& record = AchievementProgressDatas[achievementType];
    if (!record) record = &PlayerDataSystem::Instance().GetAchievementProgressDatas(achievementType);
    return *record;
}

void AchievementSystem::SetRewardState(const std::string& id, eAchievementRewardState state) {
    // Observers come last, because a row reads the state back from `PlayerDataSystem` when it is
    // told of a change.
    AchievementRewardStates[id] = state;
    PlayerDataSystem::Instance().SetAchievementRewardState(id, state);
    NotifyAchievementRewardState(id, state);
}

}  // namespace game
