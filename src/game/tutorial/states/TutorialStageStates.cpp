/*
 * Takes the stage through the tutorial: idle passes straight on to the opening, which moves the
 * background and then starts a battle with a monster or the boss. The battles report what happened
 * to TutorialSystem as named steps. The boss battle first runs a lesson as a coroutine, and
 * EndLesson stops it and starts the countdown, whether the player has learnt, the boss has died or
 * the state is left.
 */
#include "game/tutorial/states/TutorialStageStates.h"

#include "game/battle/GameSystem.h"
#include "game/battle/background/BackgroundSystem.h"
#include "game/battle/monster/Boss.h"
#include "game/battle/stage/StageManager.h"
#include "game/foundation/UIStation.h"
#include "game/hud/CanvasMain.h"
#include "game/tutorial/TutorialSystem.h"
#include "game/tutorial/TutorialTheater.h"

namespace game {

namespace {

// A chain that has only just begun has yet to reach the row that waits for this.
Routine ReportSlashesLearnt() {
    TutorialSystem& tutorial = TutorialSystem::Instance();
    // The tip's number padded to eight digits: 1 << 13 is 8192, which gives "00008192" to compare
    // with the ID of the current step.
    const std::string chain = Format("{0:D8}", eFeatureTip::SlideAttck);
    // Reports at least once, whatever the current step is, then once a frame for as long as that
    // chain stays on the step with this ID.
    do {
        tutorial.DoneStep("MoveFinger");
        co_await NextFrame();
    } while (tutorial.CurrentStep().ID == chain);
}

}  // namespace

void StageTutorialIdle::StateStart() {
    StageManager.SetState(eStageStateNow::TutorialOpening);
}

void TutorialOpening::StateStart() {
    CanvasMain& canvas = GameSystem::Instance().CanvasMain();
    canvas.Moving();
    canvas.SetChapterIcon();
    // Without this tip the stage stands still until StartMoving is called from outside.
    if (TutorialSystem::Instance().HadTip(eFeatureTip::GameOpening)) StartMoving();
}

void TutorialOpening::StartMoving() {
    // A second call during the move does nothing, so two moves cannot overlap and each lead to
    // MoveNextStage.
    if (!CoroutineBackgroundMove.IsRunning()) CoroutineBackgroundMove = Launch(WaitForMove());
}

Routine TutorialOpening::WaitForMove() {
    co_await StageManager.BackgroundSystem->BackgroundMove();
    MoveNextStage();
}

void TutorialOpening::NewMonster() {
    StageManager.SetState(eStageStateNow::TutorialBattleMonster);
}

void TutorialOpening::NewBoss() {
    StageManager.SetState(eStageStateNow::TutorialBattleBoss);
}

// A monster that arrives after the forced tutorial has missed the call that would make it mortal.
TutorialBattleMonster::TutorialBattleMonster(game::StageManager& owner)
    : StageCommonBattleMonster(owner, eStageStateNow::TutorialBattleMonster),
      trueAttack(TutorialSystem::Instance().IsUnforce()) {}

void TutorialBattleMonster::WeaponAttack(const Hit& hit) {
    if (trueAttack) {
        Monster->TrueAttacked(hit);
    } else {
        Monster->FakeAttacked(hit);
    }
    TutorialSystem& tutorial = TutorialSystem::Instance();
    if (++attackedCount == 1 && !tutorial.HadTip(eFeatureTip::MergeWeapon)) tutorial.DoneStep("WaitDamageEffect");
}

bool TutorialBattleMonster::CanAttack() const {
    return Monster->MonsterStateNow == eMonsterStateNow::TutorialIdle;
}

void TutorialBattleBoss::StateStart() {
    StageCommonBattleBoss::StateStart();
    GameSystem::Instance().TeachingBattleBoss();
    lesson_ = Launch(WaitToStart());
}

void TutorialBattleBoss::StateEnd() {
    EndLesson();
    StageCommonBattleBoss::StateEnd();
}

// The lesson waits for its turn: no other chain may be teaching and no popup may be open before
// the boss is made ready and the tip begins. The timer appears only when the boss stands idle.
Routine TutorialBattleBoss::WaitToStart() {
    TutorialSystem& tutorial = TutorialSystem::Instance();
    while (tutorial.ChainTeaching()) co_await EndOfFrame();
    while (UIStation::HaveAnyPopupOpen()) co_await EndOfFrame();

    GameSystem::Instance().ReadyToBattleBoss();
    tutorial.ActiveTipTask(eFeatureTip::SlideAttck);
    while (!IsBossIdle()) co_await NextFrame();
    co_await ShowTimer();
}

Routine TutorialBattleBoss::ShowTimer() {
    CanvasMain& canvas = GameSystem::Instance().CanvasMain();
    Boss->SetSortingLayer("TutorialRole");
    canvas.ShowTimer(true);
    canvas.SetTimer(0);
    co_await Seconds(0.5f);
    TutorialSystem::Instance().DoneStep("BossReady");
}

void TutorialBattleBoss::WeaponAttack(const Hit& hit) {
    constexpr int kHitsToLearn = 5;
    if (!Boss) return;
    // The first four hits go to AttackedTutorial and the fifth is the first to reach Attacked.
    // Automatic hits count towards the five, but one of them does not end the lesson: if the fifth
    // is automatic, the lesson goes on until a hit by hand or the boss's death.
    const bool hasLearnt = ++atkNum >= kHitsToLearn;
    if (hasLearnt) {
        Boss->Attacked(hit);
    } else {
        Boss->AttackedTutorial(hit.damage, eEffect::TutorialSlash, TutorialSystem::Instance().Theater().DamageParent);
    }
    if ((hasLearnt && !hit.isAuto) || IsBossDead()) EndLesson();
}

void TutorialBattleBoss::EndLesson() {
    // Sets the flag and reads its former value in one step. StateEnd calls this again after a
    // lesson that a hit has ended, and must not start a second countdown.
    if (std::exchange(isLessonOver_, true)) return;
    // Stopped before anything is given back, since WaitToStart could otherwise still begin the tip
    // after the lesson is over.
    lesson_.Stop();

    Launch(ReportSlashesLearnt());
    // The report is lost when the chain has not begun, or another has taken its place.
    TutorialSystem::Instance().TouchTip(eFeatureTip::SlideAttck);

    Boss->SetSortingLayer("Monster");
    GameSystem::Instance().TeachedBattleBoss();
    EnumeratorCountdown = Launch(Countdown());
}

}  // namespace game
