/*
 * Fills a pooled monster with the numbers of the saved chapter and stage, takes damage off it and
 * hands it back to the pool. SetData loads the asset, places the sprites and collider, fills the
 * hit points and enters the first state; after that Attacked and TrueAttacked lead to Hurt, which
 * may start the dying state. Hit points and profit come from the special case table where it has a
 * nonzero entry, otherwise from a formula on the chapter. MonsterStateNow, written by the state's
 * constructor, decides whether a hit can kill, and isOnField_ guards the return to the pool.
 */
#include "game/battle/monster/Monster.h"

#include <cmath>

#include "engine/animation/Animator.h"
#include "engine/draw/SpriteRenderer.h"
#include "engine/input/BoxCollider.h"
#include "game/battle/GameSystem.h"
#include "game/battle/effects/FightEffect.h"
#include "game/battle/monster/MonsterStates.h"
#include "game/battle/stage/StageManager.h"
#include "game/data/ChapterTable.h"
#include "game/data/MonsterScriptableObject.h"
#include "game/data/MonsterSpecialCaseTable.h"
#include "game/foundation/AtlasStation.h"
#include "game/foundation/PoolSystem.h"
#include "game/foundation/ResourceStation.h"
#include "game/foundation/Usefull.h"
#include "game/hud/CanvasMain.h"
#include "game/progress/PlayerDataSystem.h"
#include "game/tutorial/states/TutorialMonsterStates.h"

namespace game {

REGISTER_COMPONENT(Monster);

namespace {

constexpr float kMonsterPixelsPerUnit = 100;
constexpr int kGrowthPastLastChapter = 3;
constexpr int kOrderInsideBackground = 15;

// Text that does not parse counts as 0, which StageValue reads as no special value.
BigValue MonsterNumber(std::string_view text) {
    return BigValue::Parse(text).value_or(0);
}

/// The stage's own value where it has one, else `factor` times the chapter's base number.
BigValue StageValue(const BigValue& special, const BigValue& factor) {
    if (!special.IsZero()) return special;
    const BigValue value = GameSystem::Instance().StageManager().BaseValue() * factor;
    const int chaptersPast =
        PlayerDataSystem::Instance().GetChapter() - ResourceStation::LoadJson<ChapterTable>().LastChapter();
    // Two chapters past the table's last one multiply the value by 3 * 3, so 100 becomes 900; up
    // to the last chapter it stays 100.
    return chaptersPast > 0 ? value * BigValue(kGrowthPastLastChapter).Pow(chaptersPast) : value;
}

/// A kill's profit with the player's bonus on it.
BigValue WithKillBonus(const BigValue& profit) {
    // A MobCoin of 25 gives a factor of 1.25, so a profit of 10 becomes 12.5 and is floored to 12.
    const double bonus = PlayerDataSystem::Instance().CharacterPropertyData().MobCoin / 100.f + 1;
    return (profit * bonus).Floor();
}

// A state without a case here, such as TimesUp, gives null, and SetState then keeps the current
// state. Constructing a state already writes its value into the owner, so build one only to enter
// it.
std::unique_ptr<IMonsterState> MakeMonsterState(Monster& owner, eMonsterStateNow state) {
    switch (state) {
        case eMonsterStateNow::Show: return std::make_unique<MonsterStateShow>(owner);
        case eMonsterStateNow::Idle: return std::make_unique<MonsterStateIdle>(owner);
        case eMonsterStateNow::Dieing: return std::make_unique<MonsterStateDieing>(owner);
        case eMonsterStateNow::Dead: return std::make_unique<MonsterStateDead>(owner);
        case eMonsterStateNow::TutorialShow: return std::make_unique<MonsterTutorialShow>(owner);
        case eMonsterStateNow::TutorialIdle: return std::make_unique<MonsterTutorialIdle>(owner);
        default: return nullptr;
    }
}

}  // namespace

void Monster::Describe(Fields& fields) {
    fields.Link("spriteRenderer", spriteRenderer);
    fields.Link("spriteRendererStrip", spriteRendererStrip);
    fields.Link("AnimatorMonster", AnimatorMonster);
    fields.Link("BoxCollider", BoxCollider);
    fields.Link("TransformShadow", TransformShadow);
    fields.Link("SpriteRendererShadow", SpriteRendererShadow);
}

BigValue Monster::StageHP(const BigValue& factor) {
    PlayerDataSystem& player = PlayerDataSystem::Instance();
    const auto special =
        ResourceStation::LoadJson<MonsterSpecialCaseTable>().HP(player.GetChapter(), player.GetStage());
    return StageValue(MonsterNumber(special), factor).Floor();
}

BigValue Monster::StageProfit(const BigValue& factor) {
    PlayerDataSystem& player = PlayerDataSystem::Instance();
    const auto special =
        ResourceStation::LoadJson<MonsterSpecialCaseTable>().Profit(player.GetChapter(), player.GetStage());
    return WithKillBonus(StageValue(MonsterNumber(special), factor));
}

// Passing 0 as the special value sends StageValue straight to the formula.
BigValue Monster::ChapterProfit(const BigValue& factor) {
    return WithKillBonus(StageValue(0, factor));
}

int Monster::SpecialExp() {
    PlayerDataSystem& player = PlayerDataSystem::Instance();
    return ResourceStation::LoadJson<MonsterSpecialCaseTable>().Exp(player.GetChapter(), player.GetStage());
}

int Monster::ChapterExp() const {
    // Low enough for a boss's triple share to fit an int.
    constexpr float kMost = 7e8f;
    const auto chapter = static_cast<float>(PlayerDataSystem::Instance().GetChapter());
    const float magnitude = std::log10(chapter);
    // The last factor grows in steps. In chapter 1 the logarithm is 0 and the factor 1, which
    // gives 6 times the asset's Exp; in chapter 10 the factor is 3, which gives 10 * 6 * 3 = 180
    // times.
    const float exp =
        ParseFloat(monsterScriptableObject->Exp).value_or(0) * chapter * 6 * std::floor(2 * magnitude * magnitude + 1);
    return static_cast<int>(std::floor(std::min(exp, kMost)));
}

BigValue Monster::Profit() const {
    return StageProfit(MonsterNumber(monsterScriptableObject->Profit));
}

int Monster::Exp() const {
    const int special = SpecialExp();
    // A computed experience of 0, as from an Exp text that does not parse, still pays 1.
    return special != 0 ? special : std::max(1, ChapterExp());
}

int Monster::ProfitDigits() const {
    return static_cast<int>(Profit().ToIntegerString().size());
}

// Goes by the length of the profit: 99 drops one coin, 100 to 99999 two, and 100000 or more three.
int Monster::CoinsCount() const {
    const int digits = ProfitDigits();
    if (digits < 3) return 1;
    return digits <= 5 ? 2 : 3;
}

const std::string& Monster::AnimationShow() const {
    return monsterScriptableObject->AnimationShow;
}

void Monster::SetData(const std::string& id, eMonsterStateNow stateNow) {
    GameSystem& hub = GameSystem::Instance();
    ID = id;
    isOnField_ = true;
    monsterScriptableObject = ResourceStation::LoadAsset<MonsterScriptableObject>(eBundle::monster, id);
    const MonsterScriptableObject& data = *monsterScriptableObject;

    spriteRenderer->SetSprite(data.SpriteMonster);
    hub.SetMaterial(*spriteRenderer, hub.MaterialSpriteFade);

    // The body and its outline share their bottom edge.
    const Vec2 body = data.SpriteMonster->Size() / kMonsterPixelsPerUnit;
    const Vec2 outline = data.SpriteMonsterStrip->Size() / kMonsterPixelsPerUnit;
    spriteRendererStrip->SetSprite(data.SpriteMonsterStrip);
    // With a body 4 units high and an outline of 4.4, the outline's middle moves up by 0.2, so
    // both end 2 units below the body's middle.
    spriteRendererStrip->GetNode().SetLocalPosition({0, (outline.y - body.y) / 2});
    // Position() reads the outline's node, so this has to follow its placement.
    hub.CanvasMain().SetDamageGroupPosition(Position());
    BoxCollider->SetSize(outline);

    SpriteRendererShadow->SetSprite(AtlasStation::Instance().GetSprite(eBundle::shadowatlas, data.ShadowSize));
    TransformShadow->SetLocalPosition(TransformShadowPosition);

    FillHP(StageHP(MonsterNumber(data.HP)));
    hub.StageManager().ResetSlash();
    UpdateSystem::Instance().AddToList(*this);
    // Comes last because the entrance state reads the asset's animation name as soon as it starts.
    SetState(stateNow);
}

void Monster::SetState(eMonsterStateNow state) {
    if (auto next = MakeMonsterState(*this, state)) MonsterStateContext.SetState(std::move(next));
}

void Monster::Attacked(const Hit& hit) {
    Hurt(hit, eMonsterStateNow::Idle);
}

void Monster::TrueAttacked(const Hit& hit) {
    Hurt(hit, eMonsterStateNow::TutorialIdle);
}

// The hit points go down first, since FakeAttacked skips the hurt animation once they are zero.
// The state check keeps further hits on a dying monster from starting its death and payment again.
// A monster brought to zero in another state stays up until the next hit in `mortalState`.
void Monster::Hurt(const Hit& hit, eMonsterStateNow mortalState) {
    LoseHP(hit.damage);
    FakeAttacked(hit);
    if (nowHP.IsZero() && MonsterStateNow == mortalState) SetState(eMonsterStateNow::Dieing);
}

void Monster::FakeAttacked(const Hit& hit) {
    GameSystem::Instance().CanvasMain().SetDamage(hit.damage, hit.isCritical, hit.kind);
    if (!nowHP.IsZero()) PlayHurt();
    if (hit.effect != eEffect::None) PlayEffect(hit.effect);
}

void Monster::PlayHurt() {
    AnimatorMonster->Play("Boss_Hurt", 0);
}

void Monster::PlayEffect(eEffect effect) {
    // The enumerator's name doubles as the name of the pooled object, so the two must match. The
    // effect hangs on the monster's parent and is not a child of the monster.
    const std::string name(EnumName(effect));
    PoolSystem::Instance().Get<FightEffect>(eBundle::particle, name, GetNode().Parent())->SetEffect(effect, {});
}

void Monster::FillHP(const BigValue& hitPoints) {
    maxHP = nowHP = hitPoints;
    GameSystem::Instance().CanvasMain().SetHP(1, Usefull::BigNumberString(maxHP));
}

void Monster::LoseHP(const BigValue& attackDamage) {
    NowHP(attackDamage);
    GameSystem::Instance().CanvasMain().SetHP(HP(), Usefull::BigNumberString(nowHP));
}

const BigValue& Monster::NowHP(const BigValue& attackDamage) {
    // Never goes below zero, and a leftover fraction is dropped: 100 less 99.5 leaves 0.5, which
    // becomes 0 and counts as dead.
    nowHP = nowHP <= attackDamage ? BigValue() : (nowHP - attackDamage).Floor();
    return nowHP;
}

float Monster::HP() const {
    // Multiplying by 100 before the division keeps the percents: 250 of 1000 gives 25 and then
    // 0.25. An empty maximum returns 0 and avoids dividing by zero.
    return maxHP.IsZero() ? 0 : static_cast<float>((nowHP * 100 / maxHP).ToInt()) / 100;
}

void Monster::MoveOutGame() {
    if (!std::exchange(isOnField_, false)) return;
    UpdateSystem::Instance().RemoveFormList(*this);
    GameSystem::Instance().CanvasMain().ShowHP(false, false);
    PoolSystem::Instance().Recover(GetNode());
}

void Monster::HideInsideBackground(bool hide) {
    // Hiding applies to the entrance from the ground alone, but showing applies to any monster, so
    // the normal layer and order are restored whichever entrance was played.
    if (hide && AnimationShow() != ShowFromEarth) return;
    spriteRenderer->SetSortingLayer(hide ? "Background" : "Monster");
    spriteRenderer->SetSortingOrder(hide ? kOrderInsideBackground : 0);
}

Vec2 Monster::LocalPosition() const {
    return spriteRendererStrip->GetNode().LocalPosition();
}

Vec2 Monster::Position() const {
    return spriteRendererStrip->GetNode().Position();
}

Vec2 Monster::MonsterSize() const {
    return BoxCollider->Size();
}

}  // namespace game
