#pragma once

#include <map>
#include <string>

#include "game/foundation/ObserverList.h"
#include "game/popups/IAchievementSubject.h"

namespace game {

class AchievementTable;

/// Counts the player's actions by kind and pays the achievements whose targets they reach. The ranks of one kind share
/// its counter. A count waits for the next save; a reached or collected achievement is saved at once.
class AchievementSystem final : public IAchievementSubject {
public:
    void Init();

    /// One action. It marks at most one achievement as reached.
    void AddProgress(eAchievementType achievementType);
    /// Pays a reached achievement, once, and opens the next rank of its kind.
    void GetReward(const std::string& id);

    /// Tells the game services of everything reached so far, if the player has connected them.
    void CheckAllAchievementIsFinish();
    void SpecialPlatformAchievementFinish(const std::string& id);

    void RegisterAchievement(IAchievementObserver& observer) override { AchievementObservers.Add(observer); }
    void UnRegisterAchievement(IAchievementObserver& observer) override { AchievementObservers.Remove(observer); }
    void NotifyAchievementProgressData(eAchievementType achievementType,
                                       const AchievementProgressData& progress) override;
    void NotifyAchievementRewardState(const std::string& id, eAchievementRewardState state) override;

private:
    AchievementProgressData& ProgressOf(eAchievementType achievementType);
    void SetRewardState(const std::string& id, eAchievementRewardState state);

    /// The save record's own counters.
    std::map<eAchievementType, AchievementProgressData*> AchievementProgressDatas;
    std::map<std::string, eAchievementRewardState> AchievementRewardStates;
    const game::AchievementTable* AchievementTable = nullptr;
    ObserverList<IAchievementObserver> AchievementObservers;
};

}  // namespace game
