/*
 * Turns a damage value into a number that moves, fades and returns itself to the pool. setData
 * writes the text and then calls the virtual Effect, where each derived class sets colour and
 * position and starts its tweens. One tween of each set carries the callback that recycles the
 * node. Because nodes are reused, Effect has to set again whatever its tweens changed the last
 * time.
 */
#include "game/battle/effects/Damage.h"

#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/foundation/PoolSystem.h"
#include "game/foundation/Usefull.h"

namespace game {

REGISTER_COMPONENT(NormalDamage);
REGISTER_COMPONENT(CriticalDamage);

namespace {

Color DamageColor(eDamage kind) {
    switch (kind) {
        case eDamage::DragonFire: return Usefull::HexToColor("FF473E");
        case eDamage::DoubleStrke: return Usefull::HexToColor("FFEF4A");
        case eDamage::Lightning: return Usefull::HexToColor("92ECFF");
        default: return Color::White();
    }
}

}  // namespace

void Damage::Describe(Fields& fields) {
    fields.Link("RectTransformThis", RectTransformThis);
    fields.Link("textMesh", textMesh);
}

void Damage::OnCreated() {
    textMesh->SetFont(Assets::Current().Find<Font>(World::Current().GetProject().defaultFont));
}

void Damage::setData(const BigValue& damage, eDamage DamageType) {
    // Fractions are dropped before formatting, so 12.7 is handed on as 12.
    textMesh->SetText(Usefull::BigNumberString(damage.Floor()));
    Effect(DamageType);
}

void Damage::Recycle() {
    PoolSystem::Instance().Recover(GetNode());
}

void NormalDamage::Describe(Fields& fields) {
    Damage::Describe(fields);
    fields.Read("AnimationCurveFadeOut", AnimationCurveFadeOut);
}

void NormalDamage::Effect(eDamage kind) {
    constexpr float kRise = 300;
    // Numbers that start above this height rise less, so that they all stop below the top bar.
    constexpr float kHighWorldY = 5.25f;
    constexpr float kCeiling = 825;

    Node& node = *RectTransformThis;
    // This also restores the opacity, which the fade of an earlier use took down to 0.
    textMesh->SetColor(DamageColor(kind));
    // The root favours the sides, which keeps the target's face clear.
    const float distance = std::sqrt(Random::Range(0.f, 10000.f));
    // The distance runs from 0 to 100. A draw of 2500 gives 50, so just a quarter of the numbers
    // start within 50 units of the middle.
    node.SetLocalPosition({Random::Value() > 0.5f ? -distance : distance, Random::Range(-50.f, 50.f)});

    const float worldY = node.Position().y;
    // The two cases meet at the threshold: 825 - 100 * 5.25 is 300. At a height of 6 the rise is
    // 225.
    const float rise = worldY > kHighWorldY ? kCeiling - 100 * worldY : kRise;
    tween::LocalMoveY(node, node.LocalPosition().y + rise, kLifetime);
    tween::Fade(*textMesh, 0, kLifetime).SetEase(AnimationCurveFadeOut).OnComplete([this] { Recycle(); });
}

void CriticalDamage::Describe(Fields& fields) {
    Damage::Describe(fields);
    fields.Link("ImageBack", ImageBack);
    fields.Read("AnimationCurveJump", AnimationCurveJump);
    fields.Read("AnimationCurveScale", AnimationCurveScale);
    fields.Read("AnimationCurveFadeOut", AnimationCurveFadeOut);
}

// The kind is ignored: a critical hit is yellow whatever caused it.
void CriticalDamage::Effect(eDamage) {
    Node& node = *RectTransformThis;
    textMesh->SetColor(Color::FromBytes(255, 255, 0));
    ImageBack->SetColor(Color::White());
    node.SetLocalPosition({});
    // The scale tween of an earlier use may have left another size, and the new one starts from
    // the current scale.
    node.SetLocalScale(1);

    tween::Scale(node, 0.5f, kLifetime).SetEase(AnimationCurveScale);
    tween::Fade(*textMesh, 0, kLifetime).SetEase(AnimationCurveFadeOut);
    tween::Fade(*ImageBack, 0, kLifetime).SetEase(AnimationCurveFadeOut);
    // The four tweens share one lifetime, so recycling at the end of the jump cuts none of the
    // others short.
    tween::LocalJump(node, {150, 200}, 150, 1, kLifetime).SetEase(AnimationCurveJump).OnComplete([this] { Recycle(); });
}

}  // namespace game
