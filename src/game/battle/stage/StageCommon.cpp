/*
 * Sets up and clears away the common parts of a stage: the move to it, the fight with a monster
 * and the fight with a boss. The opening scrolls the background and then lets the saved progress
 * choose between monster and boss. A battle's StateStart takes its target from the pool, which the
 * position and size queries rely on, and its StateEnd stops the lightning. The boss fight also has
 * a countdown, which ends in the TimesUp state unless the boss is dying or dead by then.
 */
#include "game/battle/stage/StageCommon.h"

#include "game/battle/GameSystem.h"
#include "game/battle/background/BackgroundSystem.h"
#include "game/battle/monster/Boss.h"
#include "game/battle/stage/StageManager.h"
#include "game/data/ChapterTable.h"
#include "game/foundation/MusicSystem.h"
#include "game/foundation/PoolSystem.h"
#include "game/foundation/ResourceStation.h"
#include "game/hud/CanvasMain.h"
#include "game/progress/PlayerDataSystem.h"

namespace game {

Routine StageCommonOpening::WaitForMove() {
    CanvasMain& canvas = GameSystem::Instance().CanvasMain();
    canvas.Moving();
    canvas.SetChapterIcon();
    co_await StageManager.BackgroundSystem->BackgroundMove();
    MoveNextStage();
}

void StageCommonOpening::MoveNextStage() {
    if (PlayerDataSystem::Instance().MoveToNextMonster()) {
        NewMonster();
    } else {
        NewBoss();
    }
}

void StageCommonBattleMonster::StateStart() {
    PlayerDataSystem& player = PlayerDataSystem::Instance();
    ChapterTable& chapters = ResourceStation::LoadJson<ChapterTable>();
    Monster = PoolSystem::Instance().Get<game::Monster>(eBundle::game, "Monster", StageManager.MonsterGroup);

    const std::string chapter = StageManager.nowStage();
    const bool isFixed = player.GetChapter() == FirstChapter && player.GetStage() <= TutorialStages;
    // In the first stages of the first chapter the monster is picked by its place in the table,
    // stage 1 taking index 0; elsewhere no index is given.
    Monster->SetData(isFixed ? chapters.Monster(chapter, player.GetStage() - 1) : chapters.Monster(chapter),
                     MonsterState());
    StageManager.SetArriveStage();
    GameSystem::Instance().CanvasMain().StartBattle();
}

void StageCommonBattleMonster::StateEnd() {
    // A dead monster has already returned itself to the pool in MonsterStateDead. One that is
    // still standing or dying when the stage changes is taken back here.
    if (Monster->MonsterStateNow != eMonsterStateNow::Dead) Monster->MoveOutGame();
    StopDot();
}

void StageCommonBattleMonster::WeaponAttack(const Hit& hit) {
    if (Monster) Monster->Attacked(hit);
}

bool StageCommonBattleMonster::CanAttack() const {
    return Monster->MonsterStateNow == eMonsterStateNow::Idle;
}

Vec2 StageCommonBattleMonster::MonsterLocalPosition() const {
    return Monster->LocalPosition();
}

Vec2 StageCommonBattleMonster::MonsterPosition() const {
    return Monster->Position();
}

Vec2 StageCommonBattleMonster::MonsterSize() const {
    return Monster->MonsterSize();
}

void StageCommonBattleBoss::StateStart() {
    Boss = PoolSystem::Instance().Get<game::Boss>(eBundle::game, "Boss", StageManager.MonsterGroup);
    Boss->SetData(ResourceStation::LoadJson<ChapterTable>().Boss(StageManager.nowStage()), eMonsterStateNow::Show);
    StageManager.SetArriveStage();
    GameSystem::Instance().CanvasMain().StartBattle();
    MusicSystem::Instance().PlayBGM(eBundle::bgm_stage1, BGMName::BossBattle, /*loop=*/true);
}

void StageCommonBattleBoss::StateEnd() {
    GameSystem::Instance().CanvasMain().ShowTimer(false);
    // Keeps a running countdown from putting the boss into TimesUp after the fight is over.
    EnumeratorCountdown.Stop();
    StopDot();
    StageManager.BackgroundSystem->PlayBGM();
}

void StageCommonBattleBoss::WeaponAttack(const Hit& hit) {
    if (Boss) Boss->Attacked(hit);
}

Vec2 StageCommonBattleBoss::MonsterLocalPosition() const {
    return Boss->LocalPosition();
}

Vec2 StageCommonBattleBoss::MonsterPosition() const {
    return Boss->Position();
}

Vec2 StageCommonBattleBoss::MonsterSize() const {
    return Boss->MonsterSize();
}

bool StageCommonBattleBoss::IsBossDead() const {
    return Boss &&
           (Boss->MonsterStateNow == eMonsterStateNow::Dieing || Boss->MonsterStateNow == eMonsterStateNow::Dead);
}

bool StageCommonBattleBoss::IsBossIdle() const {
    return Boss->MonsterStateNow == eMonsterStateNow::Idle;
}

// May start only after StateStart has fetched the boss, because the first check reads it. Waiting
// for the idle state before the clock runs means that the entrance costs the player no time.
Routine StageCommonBattleBoss::Countdown() {
    CanvasMain& canvas = GameSystem::Instance().CanvasMain();
    // A TimeLimit of 30 and a BossTime of 5 give 35 seconds, and after 7 of them the timer is set
    // to 0.2.
    const float limit = ResourceStation::LoadJson<ChapterTable>().TimeLimit(StageManager.nowStage()) +
                        PlayerDataSystem::Instance().CharacterPropertyData().BossTime;
    while (!IsBossIdle()) co_await NextFrame();

    canvas.ShowTimer(true);
    float passed = 0;
    while (passed < limit && !IsBossDead()) {
        passed += DeltaTime();
        canvas.SetTimer(passed / limit);
        co_await NextFrame();
    }
    // Checked again because the loop also ends on the boss's death. A boss that began to die in
    // the last frame counts as beaten, even though its payment is still under way.
    if (IsBossDead()) co_return;
    Boss->SetState(eMonsterStateNow::TimesUp);
    canvas.PlayDefeat();
}

}  // namespace game
