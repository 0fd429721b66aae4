#pragma once

#include <string>
#include <string_view>

#include "engine/input/PointerEvent.h"
#include "game/battle/Hit.h"
#include "game/battle/monster/IMonsterState.h"
#include "game/foundation/UpdateSystem.h"

namespace game {

struct MonsterScriptableObject;

/// The one target on the field. It comes from the pool, makes its entrance, loses hit points to whatever the stage
/// hands it, and on dying pays its experience and drops its profit. Its numbers follow from the saved chapter and
/// stage. Touching it does nothing: slashes go to the slash area above it.
class Monster : public Component, public IUpdateMono, public HoverHandler, public DragHandler {
public:
    /// The entrance that rises from the ground.
    static constexpr std::string_view ShowFromEarth = "Boss_Show3";

    virtual BigValue Profit() const;
    virtual int Exp() const;
    virtual int CoinsCount() const;
    virtual int GemsCount() const { return 0; }
    virtual const std::string& AnimationShow() const;

    virtual void SetData(const std::string& id, eMonsterStateNow stateNow);
    virtual void SetState(eMonsterStateNow state);
    /// Counts in every state, but only an idle monster dies of it.
    virtual void Attacked(const Hit& hit);
    /// The tutorial's hits: one only for show, and one that a monster in `TutorialIdle` can die of.
    void FakeAttacked(const Hit& hit);
    void TrueAttacked(const Hit& hit);

    /// Takes the damage off the hit points and returns what is left.
    const BigValue& NowHP(const BigValue& attackDamage);
    /// The share of the hit points that is left, in whole percents.
    float HP() const;

    /// Back to the pool; nothing happens when it is there already.
    void MoveOutGame();
    void HideInsideBackground(bool hide);

    /// The middle and the size of the body's outline.
    Vec2 LocalPosition() const;
    Vec2 Position() const;
    Vec2 MonsterSize() const;

    void UpdateDo() override { MonsterStateContext.StateUpdate(); }
    bool IsEnable() const override { return IsEnabled(); }
    bool IsActive() const override { return GetNode().IsActive(); }
    void Describe(Fields& fields) override;

    std::string ID;
    eMonsterStateNow MonsterStateNow = eMonsterStateNow::Show;
    game::MonsterStateContext MonsterStateContext;
    Animator* AnimatorMonster = nullptr;
    BigValue maxHP;
    BigValue nowHP;

protected:
    /// This stage's hit points and profit for a target worth `factor` times the chapter's base number.
    static BigValue StageHP(const BigValue& factor);
    static BigValue StageProfit(const BigValue& factor);
    /// The profit of `factor` times the chapter's base number, whatever the stage's own value.
    static BigValue ChapterProfit(const BigValue& factor);
    /// The experience that the tables fix for this stage, or 0; and what the monster is worth in this chapter.
    static int SpecialExp();
    int ChapterExp() const;
    int ProfitDigits() const;

    void FillHP(const BigValue& hitPoints);
    void LoseHP(const BigValue& attackDamage);
    void PlayHurt();
    void PlayEffect(eEffect effect);

    const MonsterScriptableObject* monsterScriptableObject = nullptr;
    SpriteRenderer* spriteRenderer = nullptr;

private:
    static constexpr Vec2 TransformShadowPosition{0, -7};

    void Hurt(const Hit& hit, eMonsterStateNow mortalState);

    SpriteRenderer* spriteRendererStrip = nullptr;
    engine::BoxCollider* BoxCollider = nullptr;
    Node* TransformShadow = nullptr;
    SpriteRenderer* SpriteRendererShadow = nullptr;
    bool isOnField_ = false;
};

}  // namespace game
