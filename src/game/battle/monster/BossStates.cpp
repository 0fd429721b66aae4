/*
 * Shows the boss's hit points and takes the boss off the field when it dies or its time runs out.
 * Death recovers the boss and opens the next chapter in one call, while a timeout launches a
 * routine that waits for the black screen first. Both paths return the boss to the pool
 * themselves, because the boss battle's StateEnd does not.
 */
#include "game/battle/monster/BossStates.h"

#include "engine/animation/Animator.h"
#include "game/battle/GameSystem.h"
#include "game/battle/background/BackgroundSystem.h"
#include "game/battle/monster/Monster.h"
#include "game/battle/stage/StageManager.h"
#include "game/foundation/MusicSystem.h"
#include "game/foundation/UIStation.h"
#include "game/hud/CanvasMain.h"
#include "game/popups/AchievementSystem.h"
#include "game/popups/PopupDefeatBoss.h"
#include "game/progress/PlayerDataSystem.h"

namespace game {

namespace {

Routine BossEscapes(Monster& boss) {
    StageManager& stage = GameSystem::Instance().StageManager();
    stage.BackgroundSystem->BackgroundDoBlack();
    co_await Seconds(BackgroundSystem::kBlackFadeSeconds);

    boss.MoveOutGame();
    stage.SetState(eStageStateNow::GoTo11thStage);
    PlayerDataSystem& player = PlayerDataSystem::Instance();
    // The saved flag is set before the popup is queued, so later defeats end here without it.
    if (player.GetHaveShownDefeatBoss()) co_return;
    player.SetHaveShownDefeatBoss(true);
    UIStation::Instance().AddToLine(eUI::DefeatBoss, PopupDefeatBoss::PopShow);
}

}  // namespace

void BossStateIdle::StateStart() {
    GameSystem::Instance().CanvasMain().ShowHP(true, /*isBoss=*/true);
    Monster.AnimatorMonster->Play("Boss_Idle");
}

void BossStateDead::StateStart() {
    GameSystem::AchievementSystem().AddProgress(eAchievementType::KillMonster);
    Monster.MoveOutGame();
    GameSystem::Instance().StageManager().SetState(eStageStateNow::MoveNextChapter);
}

void BossStateTimesUp::StateStart() {
    MusicSystem::Instance().PlaySound(SoundName::BossFail, /*isUI=*/false);
    Launch(BossEscapes(Monster));
}

}  // namespace game
