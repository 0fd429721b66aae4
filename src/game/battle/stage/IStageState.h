#pragma once

#include <optional>

#include "game/battle/Hit.h"
#include "game/foundation/StateContext.h"

namespace game {

class StageManager;

enum class eStageStateNow {
    Idle,
    BattleMonster,
    BattleBoss,
    MoveNextStage,
    MoveNextChapter,
    GoTo11thStage,
    SkipToBoss,
    Opening,
    TutorialIdle,
    TutorialOpening,
    TutorialBattleMonster,
    TutorialBattleBoss,
};

/// One phase of the battle: it decides what stands on the field and whether that may be hit. By default nothing does,
/// and hits are dropped. Every transition builds a new state.
class IStageState {
public:
    virtual ~IStageState() = default;

    virtual void StateStart() = 0;
    virtual void StateEnd() = 0;
    virtual void WeaponAttack(const Hit&) {}
    virtual void DotAttack(const BigValue& /*attackDamage*/) {}
    virtual bool CanAttack() const { return false; }
    virtual Vec2 MonsterLocalPosition() const { return {}; }
    virtual Vec2 MonsterPosition() const { return {}; }
    virtual Vec2 MonsterSize() const { return {}; }

protected:
    /// Writes `value` into the owner.
    IStageState(game::StageManager& owner, eStageStateNow value);

    /// Starts the lightning that goes on hitting. A state takes only one, and must stop it when it ends.
    void StartDot(const BigValue& attackDamage);
    void StopDot();

    game::StageManager& StageManager;

private:
    Routine Dot();
    void Strike(const BigValue& damage, eEffect effect);

    std::optional<RoutineHandle> EnumeratorDot;
    BigValue dotDamage;
};

using StageStateContext = StateContext<IStageState>;

}  // namespace game
