/*
 * Carries the player from one fight to the next. A move state updates the player's progress, waits
 * for the background to arrive and then asks StageManager for a fight state. That request ends the
 * move, so whatever belongs to a move has to come before it.
 */
#include "game/battle/stage/StageStates.h"

#include "game/battle/GameSystem.h"
#include "game/battle/background/BackgroundSystem.h"
#include "game/battle/stage/StageManager.h"
#include "game/hud/CanvasMain.h"
#include "game/popups/AchievementSystem.h"
#include "game/progress/PlayerDataSystem.h"
#include "game/tutorial/TutorialSystem.h"

namespace game {

void StageStateIdle::StateStart() {
    StageManager.SetState(eStageStateNow::Opening);
}

void StageStateOpening::NewMonster() {
    StageManager.SetState(eStageStateNow::BattleMonster);
}

void StageStateOpening::NewBoss() {
    StageManager.SetState(eStageStateNow::BattleBoss);
}

void StageStateBattleBoss::StateStart() {
    StageCommonBattleBoss::StateStart();
    // The time runs from the entry into the fight, once the base has done its own start.
    EnumeratorCountdown = Launch(Countdown());
}

Routine StageCommonMove::Walk() {
    GameSystem::Instance().CanvasMain().Moving();
    co_await StageManager.BackgroundSystem->BackgroundMove();
}

void StageCommonMove::NewMonster() {
    StageManager.SetState(eStageStateNow::BattleMonster);
}

void StageCommonMove::NewBoss() {
    // Both moves that lead to a boss pass here, so either can turn into the lesson;
    // StageStateOpening goes to BattleBoss without asking.
    const bool isLesson = TutorialSystem::Instance().TeachAttack();
    StageManager.SetState(isLesson ? eStageStateNow::TutorialBattleBoss : eStageStateNow::BattleBoss);
}

Routine StageStateMoveNextStage::WaitForMove() {
    // Progress changes first, so a walk cut short still leaves the player on the new stage.
    PlayerDataSystem::Instance().MoveNextStage();
    co_await Walk();
    MoveNextStage();
}

void StageStateMoveNextStage::MoveNextStage() {
    if (PlayerDataSystem::Instance().MoveToNextMonster()) {
        NewMonster();
    } else {
        NewBoss();
    }
}

Routine StageStateMoveNextChapter::WaitForMove() {
    PlayerDataSystem::Instance().MoveNextChapter();
    GameSystem::AchievementSystem().AddProgress(eAchievementType::ChapterPass);
    // Walk() does not fit here: the chapter change is played and the background changed before the
    // wait.
    CanvasMain& canvas = GameSystem::Instance().CanvasMain();
    canvas.PlayChapterChange();
    canvas.Moving();
    StageManager.BackgroundSystem->BackgroundChange();
    co_await StageManager.BackgroundSystem->BackgroundMove();
    MoveNextChapter();
}

Routine StageStateGoTo11thStage::WaitForMove() {
    PlayerDataSystem::Instance().MoveInfinite();
    co_await Walk();
    GoTo11thStage();
}

Routine StageStateSkipToBoss::WaitForMove() {
    PlayerDataSystem::Instance().MoveBackBoss();
    co_await Walk();
    MoveBossStage();
}

}  // namespace game
