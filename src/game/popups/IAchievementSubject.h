/*
 * Lets observers of achievements sign up and be told of progress and reward states without knowing
 * the class that keeps them.
 */
#pragma once

#include <string>

#include "game/popups/IAchievementObserver.h"

namespace game {

/// Tells its observers of every change to the achievements.
class IAchievementSubject {
public:
    virtual void RegisterAchievement(IAchievementObserver& observer) = 0;
    virtual void UnRegisterAchievement(IAchievementObserver& observer) = 0;
    virtual void NotifyAchievementProgressData(eAchievementType achievementType,
                                               const AchievementProgressData& progress) = 0;
    virtual void NotifyAchievementRewardState(const std::string& id, eAchievementRewardState state) = 0;

protected:
    // Protected and not virtual, so nobody can delete a subject through this interface.
    ~IAchievementSubject() = default;
};

}  // namespace game
