/*
 * Adapts the common monster to a boss, with more health, its own rewards, its own states and a
 * weak point that opens at low health. SetData fills it and starts the entrance; Attacked lets the
 * base class apply the hit and then decides whether to open the weak point. SetState goes through
 * MakeBossState, which chooses between shared monster states and boss versions. Whatever removes
 * the boss must also clear the weak points, as they are separate pooled objects.
 */
#include "game/battle/monster/Boss.h"

#include "engine/draw/SpriteRenderer.h"
#include "game/battle/GameSystem.h"
#include "game/battle/effects/Damage.h"
#include "game/battle/monster/BossStates.h"
#include "game/battle/monster/WeakPoint.h"
#include "game/data/MonsterScriptableObject.h"
#include "game/foundation/PoolSystem.h"

namespace game {

REGISTER_COMPONENT(Boss);

namespace {

constexpr int kBossFactor = 6;
constexpr int kBossExpFactor = 3;
constexpr int kFewestBossCoins = 3;
constexpr int kMostBossCoins = 20;
constexpr double kWeakPointThreshold = 0.5;

std::unique_ptr<IMonsterState> MakeBossState(Boss& owner, eMonsterStateNow state) {
    switch (state) {
        case eMonsterStateNow::Show: return std::make_unique<MonsterStateShow>(owner);
        case eMonsterStateNow::Idle: return std::make_unique<BossStateIdle>(owner);
        case eMonsterStateNow::Dieing: return std::make_unique<MonsterStateDieing>(owner);
        case eMonsterStateNow::Dead: return std::make_unique<BossStateDead>(owner);
        case eMonsterStateNow::TimesUp: return std::make_unique<BossStateTimesUp>(owner);
        // Null marks a state that a boss does not have; SetState then ignores the request.
        default: return nullptr;
    }
}

}  // namespace

BigValue Boss::Profit() const {
    // The stages' own profits are for monsters; a boss is always worth its share of the chapter.
    return ChapterProfit(kBossFactor);
}

int Boss::Exp() const {
    const int special = SpecialExp();
    // Zero means that no special value is set, and the boss gives three times the chapter's
    // experience.
    return special != 0 ? special : kBossExpFactor * ChapterExp();
}

int Boss::CoinsCount() const {
    // One coin per digit of the profit, within limits: 2 digits give 3 coins, 12 give 12 and 35
    // give 20.
    return std::clamp(ProfitDigits(), kFewestBossCoins, kMostBossCoins);
}

// The requested state is ignored, so a boss starts with its entrance in every case.
void Boss::SetData(const std::string& id, eMonsterStateNow) {
    Monster::SetData(id, eMonsterStateNow::Show);
    // Has to follow the base call, so that the boss's own health is the one that stays.
    BossHP();
    SetWeakPoint();
}

void Boss::BossHP() {
    FillHP(StageHP(kBossFactor));
}

void Boss::SetState(eMonsterStateNow state) {
    auto next = MakeBossState(*this, state);
    if (!next) return;
    // Otherwise an untouched weak point would hang in the air where the boss was.
    if (state == eMonsterStateNow::Dieing || state == eMonsterStateNow::TimesUp) SetWeakPoint();
    MonsterStateContext.SetState(std::move(next));
}

// Removes the weak points instead of placing them. Each slot is emptied before its object is sent
// away, so a repeated call finds nothing to do.
void Boss::SetWeakPoint() {
    for (WeakPoint** slot : {&WeakPoint1, &WeakPoint2, &WeakPoint3}) {
        if (WeakPoint* weakPoint = std::exchange(*slot, nullptr)) weakPoint->MoveOutGame();
    }
}

void Boss::Attacked(const Hit& hit) {
    Monster::Attacked(hit);
    // Checked after the base class has applied the hit, which may have changed health and state.
    // With a maxHP of 1000 the point opens below 500, not at exactly 500, and a filled slot
    // prevents a second one.
    if (MonsterStateNow != eMonsterStateNow::Idle || WeakPoint1 || nowHP >= maxHP * kWeakPointThreshold) return;
    WeakPoint1 = PoolSystem::Instance().Get<WeakPoint>(eBundle::game, "WeakPoint", &GetNode());
    WeakPoint1->Init(*this);
    WeakPoint1->GetNode().SetLocalPosition(monsterScriptableObject->WeakPoint1);
}

// Takes health directly without going through Attacked, so a tutorial hit does not open a weak
// point.
void Boss::AttackedTutorial(const BigValue& attackDamage, eEffect, Node* parent) {
    LoseHP(attackDamage);
    PoolSystem::Instance()
        .Get<NormalDamage>(eBundle::element, "Damage", parent)
        ->setData(attackDamage, eDamage::Normal);
    PlayEffect(eEffect::TutorialSlash);
    if (!nowHP.IsZero()) {
        PlayHurt();
    } else if (MonsterStateNow == eMonsterStateNow::Idle) {
        SetState(eMonsterStateNow::Dieing);
    }
}

void Boss::WeakPointAttacked() {
    GameSystem::Instance().WeakPointAttacked();
}

void Boss::SetSortingLayer(std::string_view layerName) {
    spriteRenderer->SetSortingLayer(layerName);
}

}  // namespace game
