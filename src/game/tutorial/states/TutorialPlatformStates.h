// A platform during a lesson: it waits for the lesson's weapon, and does not give a weapon back.
#pragma once

#include "game/field/PlatformStates.h"

namespace game {

/// Holds its fire while the first boss waits for the player's own blows.
class TutorialPlatformAttack final : public PlatformCommonAttack {
public:
    explicit TutorialPlatformAttack(game::Platform& platform)
        : PlatformCommonAttack(platform, ePlatformStateNow::TutorialAttack) {}
    void StateStart() override;
};

/// After the opening, leaving this state ends the lesson on the second platform.
class TutorialPlatformIdle final : public PlatformCommonIdle {
public:
    explicit TutorialPlatformIdle(game::Platform& platform)
        : PlatformCommonIdle(platform, ePlatformStateNow::TutorialIdle) {}
    void StateEnd() override;
};

}  // namespace game
