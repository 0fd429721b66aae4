// A monster's life: its entrance, standing to be hit, dying, and gone.
#pragma once

#include "game/battle/monster/IMonsterState.h"

namespace game {

/// Lasts as long as the entrance animation.
class MonsterCommonShow : public IMonsterState {
public:
    void StateStart() override;
    void StateUpdate() override;
    void StateEnd() override;

protected:
    using IMonsterState::IMonsterState;

    virtual eMonsterStateNow NextState() const { return eMonsterStateNow::Show; }
};

class MonsterCommonIdle : public IMonsterState {
public:
    void StateStart() override;
    void StateOnEnter(PointerEvent&) override;

protected:
    using IMonsterState::IMonsterState;
};

class MonsterStateShow final : public MonsterCommonShow {
public:
    explicit MonsterStateShow(game::Monster& owner) : MonsterCommonShow(owner, eMonsterStateNow::Show) {}

private:
    eMonsterStateNow NextState() const override { return eMonsterStateNow::Idle; }
};

class MonsterStateIdle final : public MonsterCommonIdle {
public:
    explicit MonsterStateIdle(game::Monster& owner) : MonsterCommonIdle(owner, eMonsterStateNow::Idle) {}
};

/// Pays for the kill. The loot is dropped even when the stage moves on meanwhile.
class MonsterStateDieing final : public IMonsterState {
public:
    static constexpr float SecondGetMoney = 0.65f;
    static constexpr float SecondGoDie = 1.55f;
    /// What each of a boss's gems is worth.
    static constexpr int FreeGem = 10;

    explicit MonsterStateDieing(game::Monster& owner) : IMonsterState(owner, eMonsterStateNow::Dieing) {}

    void StateStart() override;
};

class MonsterStateDead final : public IMonsterState {
public:
    explicit MonsterStateDead(game::Monster& owner) : IMonsterState(owner, eMonsterStateNow::Dead) {}

    void StateStart() override;
};

}  // namespace game
