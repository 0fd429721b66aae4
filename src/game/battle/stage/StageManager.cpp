/*
 * Drives the battle through one current state, held in StageStateContext. A request for a new
 * state goes through SetState, which builds the state object and hands it to the context; hits are
 * then passed on to that state, and questions about the target are answered by it. Initialize has
 * to run before ResetSlash, since it fills SlashController. The chapter lookups and the arrival
 * record ask PlayerDataSystem anew at each call, so they follow a move at once.
 */
#include "game/battle/stage/StageManager.h"

#include "game/battle/GameSystem.h"
#include "game/battle/background/BackgroundSystem.h"
#include "game/battle/stage/StageStates.h"
#include "game/data/ChapterTable.h"
#include "game/field/SlashController.h"
#include "game/foundation/ResourceStation.h"
#include "game/progress/PlayerDataSystem.h"
#include "game/services/AnalyticsSystem.h"
#include "game/tutorial/TutorialSystem.h"
#include "game/tutorial/states/TutorialStageStates.h"

namespace game {

REGISTER_COMPONENT(StageManager);

namespace {

// Builds a fresh object for each change of state, so nothing carries over from an earlier visit.
// Without a default branch a compiler can warn about an unhandled enumerator; a value outside the
// enumeration yields nullptr.
std::unique_ptr<IStageState> MakeStageState(StageManager& owner, eStageStateNow state) {
    switch (state) {
        case eStageStateNow::Idle: return std::make_unique<StageStateIdle>(owner);
        case eStageStateNow::BattleMonster: return std::make_unique<StageStateBattleMonster>(owner);
        case eStageStateNow::BattleBoss: return std::make_unique<StageStateBattleBoss>(owner);
        case eStageStateNow::MoveNextStage: return std::make_unique<StageStateMoveNextStage>(owner);
        case eStageStateNow::MoveNextChapter: return std::make_unique<StageStateMoveNextChapter>(owner);
        case eStageStateNow::GoTo11thStage: return std::make_unique<StageStateGoTo11thStage>(owner);
        case eStageStateNow::SkipToBoss: return std::make_unique<StageStateSkipToBoss>(owner);
        case eStageStateNow::Opening: return std::make_unique<StageStateOpening>(owner);
        case eStageStateNow::TutorialIdle: return std::make_unique<StageTutorialIdle>(owner);
        case eStageStateNow::TutorialOpening: return std::make_unique<TutorialOpening>(owner);
        case eStageStateNow::TutorialBattleMonster: return std::make_unique<TutorialBattleMonster>(owner);
        case eStageStateNow::TutorialBattleBoss: return std::make_unique<TutorialBattleBoss>(owner);
    }
    return nullptr;
}

}  // namespace

void StageManager::Describe(Fields& fields) {
    fields.Link("MonsterGroup", MonsterGroup);
    fields.Link("BackgroundSystem", BackgroundSystem);
}

void StageManager::Initialize() {
    SetState();
    BackgroundSystem->SetBackground();
    SlashController = MonsterGroup->GetBelow<game::SlashController>();
}

void StageManager::SetState() {
    const TutorialSystem& tutorial = TutorialSystem::Instance();
    // A tutorial that is not yet IsUnforce() takes precedence, even on the boss stage. After that,
    // stage 10 without the slide tip gives TutorialOpening, while stage 4, or stage 10 with the
    // tip, gives Idle.
    if (!tutorial.IsUnforce()) {
        SetState(eStageStateNow::TutorialIdle);
    } else if (Is_Boss_Stage() && !tutorial.HadTip(eFeatureTip::SlideAttck)) {
        SetState(eStageStateNow::TutorialOpening);
    } else {
        SetState(eStageStateNow::Idle);
    }
}

void StageManager::SetState(eStageStateNow state) {
    // A null result leaves the current state running.
    if (auto next = MakeStageState(*this, state)) StageStateContext.SetState(std::move(next));
}

void StageManager::WeaponAttack(const Hit& hit) {
    StageStateContext.Call(&IStageState::WeaponAttack, hit);
}

void StageManager::DotAttack(const BigValue& attackDamage) {
    StageStateContext.Call(&IStageState::DotAttack, attackDamage);
}

bool StageManager::CanAttack() const {
    const IStageState* state = StageStateContext.Current();
    return state && state->CanAttack();
}

Vec2 StageManager::MonsterLocalPosition() const {
    const IStageState* state = StageStateContext.Current();
    return state ? state->MonsterLocalPosition() : Vec2{};
}

Vec2 StageManager::MonsterPosition() const {
    const IStageState* state = StageStateContext.Current();
    return state ? state->MonsterPosition() : Vec2{};
}

Vec2 StageManager::MonsterSize() const {
    const IStageState* state = StageStateContext.Current();
    return state ? state->MonsterSize() : Vec2{};
}

std::string StageManager::nowStage() const {
    // The second part is the chapter, not the stage: NowStage() 1 and chapter 12 give
    // "Chapter1_12", whichever stage the player is on.
    return Format("Chapter{0}_{1}", GameSystem::NowStage(), PlayerDataSystem::Instance().GetChapter());
}

BigValue StageManager::BaseValue() const {
    // A key that the table lacks falls back to the scene's last chapter inside ChapterTable, and a
    // number that does not parse counts as 0.
    return BigValue::Parse(ResourceStation::LoadJson<ChapterTable>().BaseData(nowStage())).value_or(0);
}

bool StageManager::Is_Boss_Stage() const {
    return PlayerDataSystem::Instance().GetStage() == BOSS_STAGE;
}

bool StageManager::IsBattleIng() const {
    return StageStateNow == eStageStateNow::BattleMonster || StageStateNow == eStageStateNow::TutorialBattleMonster;
}

void StageManager::SetArriveStage() {
    PlayerDataSystem& player = PlayerDataSystem::Instance();
    // Chapter 3, stage 10 gives "3-10". The key is recorded before it is reported, and the lambda
    // holds its own copy, so it does not depend on this call's locals.
    const std::string key = Format("{0}-{1}", player.GetChapter(), player.GetStage());
    if (player.IsArriveStage(key)) return;
    player.AddArriveStage(key);
    AnalyticsSystem::SendAnalytics([key] { AnalyticsSystem::ArriveStage(key); });
}

void StageManager::ResetSlash() {
    SlashController->Reset();
}

void StageManager::SetTrueAttack() {
    // Without a state the cast gets a null pointer and gives null back, so the call does nothing.
    if (auto* battle = dynamic_cast<TutorialBattleMonster*>(StageStateContext.Current())) battle->SetTrueAttack();
}

void StageManager::StartMoving() {
    if (auto* opening = dynamic_cast<TutorialOpening*>(StageStateContext.Current())) opening->StartMoving();
}

}  // namespace game
