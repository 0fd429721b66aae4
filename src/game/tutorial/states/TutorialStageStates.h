// The stage during the forced opening and at the first boss.
#pragma once

#include <cstdint>

#include "game/battle/stage/StageCommon.h"

namespace game {

class StageTutorialIdle final : public StageCommonIdle {
public:
    explicit StageTutorialIdle(game::StageManager& owner) : StageCommonIdle(owner, eStageStateNow::TutorialIdle) {}

    void StateStart() override;
};

/// Does not walk in before the opening has been acted out.
class TutorialOpening final : public StageCommonOpening {
public:
    explicit TutorialOpening(game::StageManager& owner) : StageCommonOpening(owner, eStageStateNow::TutorialOpening) {}

    void StateStart() override;
    void StartMoving();

private:
    Routine WaitForMove() override;
    void NewMonster() override;
    void NewBoss() override;
};

/// The first monster, which loses no hit points until the forced tutorial is over.
class TutorialBattleMonster final : public StageCommonBattleMonster {
public:
    explicit TutorialBattleMonster(game::StageManager& owner);

    void WeaponAttack(const Hit& hit) override;
    bool CanAttack() const override;
    void SetTrueAttack() { trueAttack = true; }

private:
    eMonsterStateNow MonsterState() const override { return eMonsterStateNow::TutorialShow; }

    std::uint8_t attackedCount = 0;
    bool trueAttack;
};

/// The first boss is fought by hand, with everything else paused, before its timer starts. However the lesson ends, it
/// ends once and gives everything back.
class TutorialBattleBoss final : public StageCommonBattleBoss {
public:
    explicit TutorialBattleBoss(game::StageManager& owner)
        : StageCommonBattleBoss(owner, eStageStateNow::TutorialBattleBoss) {}

    void StateStart() override;
    void StateEnd() override;
    void WeaponAttack(const Hit& hit) override;
    bool CanAttack() const override { return IsBossIdle(); }

private:
    Routine WaitToStart();
    Routine ShowTimer();
    void EndLesson();

    int atkNum = 0;
    bool isLessonOver_ = false;
    RoutineHandle lesson_;
};

}  // namespace game
