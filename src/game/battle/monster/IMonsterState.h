#pragma once

#include "game/foundation/StateContext.h"

namespace engine {
struct PointerEvent;
}

namespace game {

class Monster;

enum class eMonsterStateNow { Show, Idle, Dieing, Dead, TimesUp, TutorialShow, TutorialIdle };

/// One phase in the life of a monster or a boss.
class IMonsterState {
public:
    virtual ~IMonsterState() = default;

    virtual void StateStart() = 0;
    virtual void StateUpdate() {}
    virtual void StateEnd() {}
    virtual void StateOnEnter(PointerEvent&) {}

protected:
    /// Writes `value` into the owner.
    IMonsterState(game::Monster& owner, eMonsterStateNow value);

    game::Monster& Monster;
};

class MonsterStateContext final : public StateContext<IMonsterState> {
public:
    void StateOnEnter(PointerEvent& event) const { Call(&IMonsterState::StateOnEnter, event); }
};

}  // namespace game
