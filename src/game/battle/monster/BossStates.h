// The states in which a boss differs from a monster.
#pragma once

#include "game/battle/monster/MonsterStates.h"

namespace game {

class BossStateIdle final : public MonsterCommonIdle {
public:
    explicit BossStateIdle(game::Monster& owner) : MonsterCommonIdle(owner, eMonsterStateNow::Idle) {}

    void StateStart() override;
};

/// Opens the next chapter.
class BossStateDead final : public IMonsterState {
public:
    explicit BossStateDead(game::Monster& owner) : IMonsterState(owner, eMonsterStateNow::Dead) {}

    void StateStart() override;
};

/// The boss leaves under cover of darkness, and the player goes to stage 11.
class BossStateTimesUp final : public IMonsterState {
public:
    explicit BossStateTimesUp(game::Monster& owner) : IMonsterState(owner, eMonsterStateNow::TimesUp) {}

    void StateStart() override;
};

}  // namespace game
