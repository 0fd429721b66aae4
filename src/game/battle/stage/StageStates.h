// The stage's states outside the tutorial. Stages 1 to 9 hold a monster each and stage 10 the boss; a lost boss fight
// leads to stage 11, which repeats until the player asks for the boss again. Every move saves before it starts.
#pragma once

#include "game/battle/stage/StageCommon.h"

namespace game {

class StageStateIdle final : public StageCommonIdle {
public:
    explicit StageStateIdle(game::StageManager& owner) : StageCommonIdle(owner, eStageStateNow::Idle) {}

    void StateStart() override;
};

class StageStateOpening final : public StageCommonOpening {
public:
    explicit StageStateOpening(game::StageManager& owner) : StageCommonOpening(owner, eStageStateNow::Opening) {}

    void StateStart() override { CoroutineBackgroundMove = Launch(WaitForMove()); }

private:
    void NewMonster() override;
    void NewBoss() override;
};

class StageStateBattleMonster final : public StageCommonBattleMonster {
public:
    explicit StageStateBattleMonster(game::StageManager& owner)
        : StageCommonBattleMonster(owner, eStageStateNow::BattleMonster) {}
};

class StageStateBattleBoss final : public StageCommonBattleBoss {
public:
    explicit StageStateBattleBoss(game::StageManager& owner)
        : StageCommonBattleBoss(owner, eStageStateNow::BattleBoss) {}

    void StateStart() override;
    void DotAttack(const BigValue& attackDamage) override { StartDot(attackDamage); }
    bool CanAttack() const override { return IsBossIdle(); }
};

/// A state that is one walk to another stage; the walk stops with it.
class StageCommonMove : public IStageState {
public:
    void StateStart() override { CoroutineBackgroundMove = Launch(WaitForMove()); }
    void StateEnd() override { CoroutineBackgroundMove.Stop(); }

protected:
    using IStageState::IStageState;

    virtual Routine WaitForMove() = 0;
    /// Shows the move in the top bar and waits for the background.
    Routine Walk();
    void NewMonster();
    void NewBoss();

private:
    RoutineHandle CoroutineBackgroundMove;
};

class StageStateMoveNextStage final : public StageCommonMove {
public:
    explicit StageStateMoveNextStage(game::StageManager& owner)
        : StageCommonMove(owner, eStageStateNow::MoveNextStage) {}

private:
    Routine WaitForMove() override;
    void MoveNextStage();
};

class StageStateMoveNextChapter final : public StageCommonMove {
public:
    explicit StageStateMoveNextChapter(game::StageManager& owner)
        : StageCommonMove(owner, eStageStateNow::MoveNextChapter) {}

private:
    Routine WaitForMove() override;
    void MoveNextChapter() { NewMonster(); }
};

class StageStateGoTo11thStage final : public StageCommonMove {
public:
    explicit StageStateGoTo11thStage(game::StageManager& owner)
        : StageCommonMove(owner, eStageStateNow::GoTo11thStage) {}

private:
    Routine WaitForMove() override;
    void GoTo11thStage() { NewMonster(); }
};

class StageStateSkipToBoss final : public StageCommonMove {
public:
    explicit StageStateSkipToBoss(game::StageManager& owner) : StageCommonMove(owner, eStageStateNow::SkipToBoss) {}

private:
    Routine WaitForMove() override;
    void MoveBossStage() { NewBoss(); }
};

}  // namespace game
