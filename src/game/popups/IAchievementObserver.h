#pragma once

#include <cstdint>
#include <string>

#include "game/foundation/eAchievementType.h"

namespace game {

struct AchievementProgressData;
enum class eAchievementRewardState : std::uint8_t;

/// Hears of progress towards the achievements, and of rewards that become due or are collected.
class IAchievementObserver {
public:
    virtual void AchievementProgressData(eAchievementType achievementType,
                                         const game::AchievementProgressData& achievementProgressData) = 0;
    virtual void AchievementRewardState(const std::string& id, eAchievementRewardState achievementRewardState) = 0;

protected:
    ~IAchievementObserver() = default;
};

}  // namespace game
