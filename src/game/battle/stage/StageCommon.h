// What the stage's normal states share with their tutorial twins.
#pragma once

#include "game/battle/monster/IMonsterState.h"
#include "game/battle/stage/IStageState.h"

namespace game {

class Boss;

class StageCommonIdle : public IStageState {
public:
    void StateStart() override {}
    void StateEnd() override {}

protected:
    using IStageState::IStageState;
};

/// The walk to the saved stage at start-up.
class StageCommonOpening : public IStageState {
public:
    void StateStart() override {}
    void StateEnd() override { CoroutineBackgroundMove.Stop(); }

protected:
    using IStageState::IStageState;

    virtual Routine WaitForMove();
    virtual void NewMonster() {}
    virtual void NewBoss() {}
    void MoveNextStage();

    RoutineHandle CoroutineBackgroundMove;
};

/// A fight against one monster, which leaves the field with the state.
class StageCommonBattleMonster : public IStageState {
public:
    /// The first stages of the game show their monsters in a fixed order.
    static constexpr int FirstChapter = 1;
    static constexpr int TutorialStages = 3;

    void StateStart() override;
    void StateEnd() override;
    void WeaponAttack(const Hit& hit) override;
    void DotAttack(const BigValue& attackDamage) override { StartDot(attackDamage); }
    bool CanAttack() const override;
    Vec2 MonsterLocalPosition() const override;
    Vec2 MonsterPosition() const override;
    Vec2 MonsterSize() const override;

protected:
    using IStageState::IStageState;

    /// The state in which the monster starts.
    virtual eMonsterStateNow MonsterState() const { return eMonsterStateNow::Show; }

    game::Monster* Monster = nullptr;
};

/// A fight against the chapter's boss. The derived state says when its time starts to run.
class StageCommonBattleBoss : public IStageState {
public:
    void StateStart() override;
    void StateEnd() override;
    void WeaponAttack(const Hit& hit) override;
    Vec2 MonsterLocalPosition() const override;
    Vec2 MonsterPosition() const override;
    Vec2 MonsterSize() const override;

    /// Dying counts as dead.
    bool IsBossDead() const;

protected:
    using IStageState::IStageState;

    bool IsBossIdle() const;
    Routine Countdown();

    game::Boss* Boss = nullptr;
    RoutineHandle EnumeratorCountdown;
};

}  // namespace game
