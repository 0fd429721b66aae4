/*
 * Carries a monster from its entrance through standing idle to its death and payment. The entrance
 * state polls the animator and moves on once another animation has replaced the entrance. A fatal
 * hit brings the dying state, whose routine drops the loot and later sets the dead state, which
 * returns the monster to the pool and sends the stage on. Leaving the dying state does not stop
 * that routine.
 */
#include "game/battle/monster/MonsterStates.h"

#include "engine/animation/Animator.h"
#include "game/battle/GameSystem.h"
#include "game/battle/cooldown/ProfitsUpSystem.h"
#include "game/battle/drops/Coin.h"
#include "game/battle/drops/Gem.h"
#include "game/battle/monster/Monster.h"
#include "game/battle/stage/StageManager.h"
#include "game/data/ValueTable.h"
#include "game/foundation/MusicSystem.h"
#include "game/foundation/PoolSystem.h"
#include "game/foundation/ResourceStation.h"
#include "game/hud/CanvasMain.h"
#include "game/popups/AchievementSystem.h"
#include "game/progress/ValueSystem.h"
#include "game/tutorial/TutorialSystem.h"

namespace game {

namespace {

constexpr int kProfitsUpFactor = 5;

// The bonuses multiply each other and are rounded down once at the end: 10 with the profit boost
// and a Plus_Bonus_Profit of 0.5 becomes 10 * 5 * 1.5 = 75.
BigValue WithProfitBonuses(BigValue profit) {
    if (GameSystem::ProfitsUpSystem().IsProfitUp()) profit *= kProfitsUpFactor;
    if (TutorialSystem::Instance().OpenDaily())
        profit *= static_cast<double>(ResourceStation::LoadJson<ValueTable>().Plus_Bonus_Profit() + 1);
    return profit.Floor();
}

void DropLoot(Monster& monster, const BigValue& total, int coins) {
    PoolSystem& pool = PoolSystem::Instance();
    Node* parent = &monster.GetNode();
    const Vec2 start = monster.LocalPosition();

    const BigValue each = (total / coins).Floor();
    for (int number = 1; number <= coins; ++number) {
        // The last coin takes what rounding left over, so the coins add up to the total: 10 over
        // three coins pays 3, 3 and 4.
        const BigValue amount = number < coins ? each : total - each * (coins - 1);
        pool.Get<Coin>(eBundle::game, "Coin", parent)->SetData(amount, 2 * number, start);
    }
    for (int gem = 0; gem < monster.GemsCount(); ++gem) {
        pool.Get<Gem>(eBundle::game, "Gem", parent)->SetData(MonsterStateDieing::FreeGem, 2 * coins + 2, start);
    }
}

Routine DieAndPay(Monster& monster) {
    // Read now: the profit goes by the saved stage, which skipping to the boss changes.
    const BigValue profit = monster.Profit();
    const int coins = monster.CoinsCount();
    co_await Seconds(MonsterStateDieing::SecondGetMoney);

    GameSystem::Instance().CanvasMain().CreateExpStars(monster.GetNode().Position() + monster.LocalPosition(),
                                                       monster.GemsCount() > 0);
    DropLoot(monster, WithProfitBonuses(profit), coins);
    MusicSystem::Instance().PlaySound(SoundName::MonsterDie, /*isUI=*/false);
    // Waits the remaining 0.9 seconds, so the dead state comes 1.55 seconds after dying began.
    co_await Seconds(MonsterStateDieing::SecondGoDie - MonsterStateDieing::SecondGetMoney);

    monster.SetState(eMonsterStateNow::Dead);
}

}  // namespace

// The value is written during construction, before the owner's context receives the state, so code
// that runs in the switch already reads the new one.
IMonsterState::IMonsterState(game::Monster& owner, eMonsterStateNow value) : Monster(owner) {
    owner.MonsterStateNow = value;
}

void MonsterCommonShow::StateStart() {
    GameSystem::Instance().FadeIn();
    MusicSystem::Instance().PlaySound(SoundName::MonsterShow, /*isUI=*/false);
    Monster.HideInsideBackground(true);
    Monster.AnimatorMonster->Play(Monster.AnimationShow());
}

void MonsterCommonShow::StateUpdate() {
    const std::string& stateinfo = Monster.AnimatorMonster->StateName();
    if (stateinfo != Monster.AnimationShow()) Monster.SetState(NextState());
}

void MonsterCommonShow::StateEnd() {
    Monster.HideInsideBackground(false);
}

void MonsterCommonIdle::StateStart() {
    GameSystem::Instance().CanvasMain().ShowHP(true, /*isBoss=*/false);
    Monster.AnimatorMonster->Play("Boss_Idle");
}

void MonsterCommonIdle::StateOnEnter(PointerEvent&) {
    GameSystem& hub = GameSystem::Instance();
    if (!hub.EquipDPS().IsZero()) hub.StageManager().WeaponAttack({.damage = hub.EquipDPS()});
}

void MonsterStateDieing::StateStart() {
    Monster.AnimatorMonster->Play("Boss_Die", 0);
    Launch(DieAndPay(Monster));
    ValueSystem::Instance().AddExp(Monster.Exp(), /*delay=*/true);
}

void MonsterStateDead::StateStart() {
    GameSystem::AchievementSystem().AddProgress(eAchievementType::KillMonster);
    // MonsterStateNow is Dead by now, so the battle state's StateEnd leaves the return to the pool
    // to this call.
    Monster.MoveOutGame();
    StageManager& stage = GameSystem::Instance().StageManager();
    // A stage that left the battle while the monster was dying is not pushed on again.
    if (stage.IsBattleIng()) stage.SetState(eStageStateNow::MoveNextStage);
}

}  // namespace game
