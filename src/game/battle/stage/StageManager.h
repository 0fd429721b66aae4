#pragma once

#include <string>

#include "game/battle/stage/IStageState.h"

namespace game {

class BackgroundSystem;
class SlashController;

/// Owns the stage's state machine. Every hit of the game enters through `WeaponAttack` and reaches its target only
/// through the current state; without a state, hits are dropped and queries answer false or zero.
class StageManager final : public Component {
public:
    static constexpr int BOSS_STAGE = 10;
    static constexpr int INFINITE_STAGE = 11;

    void Initialize();
    /// Enters the first state, which depends on the saved stage and on how far the tutorial has come.
    void SetState();
    void SetState(eStageStateNow state);

    /// Lands whatever the target's state; callers ask `CanAttack` first.
    void WeaponAttack(const Hit& hit);
    /// Five lightning hits over 0.8 s, once for each target.
    void DotAttack(const BigValue& attackDamage);
    /// True only while the target stands idle.
    bool CanAttack() const;

    /// The middle and the size of the target's outline.
    Vec2 MonsterLocalPosition() const;
    Vec2 MonsterPosition() const;
    Vec2 MonsterSize() const;

    /// The current chapter's key in the chapter table.
    std::string nowStage() const;
    /// The current chapter's base number, of which hit points and rewards are multiples.
    BigValue BaseValue() const;
    bool Is_Boss_Stage() const;
    /// Fighting a monster; a boss does not count.
    bool IsBattleIng() const;
    bool IsTutorialBossShow() const { return StageStateNow == eStageStateNow::TutorialBattleBoss; }

    /// Records and reports the first arrival at the current chapter and stage.
    void SetArriveStage();
    void ResetSlash();
    /// Each reaches only the tutorial state that waits for it.
    void SetTrueAttack();
    void StartMoving();

    void Describe(Fields& fields) override;

    /// The newest state's value: already the new one while the old state ends.
    eStageStateNow StageStateNow = eStageStateNow::Idle;
    game::StageStateContext StageStateContext;
    /// The parent of the target, the pickups, the dragon and the hit effects.
    Node* MonsterGroup = nullptr;
    game::SlashController* SlashController = nullptr;
    game::BackgroundSystem* BackgroundSystem = nullptr;
};

}  // namespace game
