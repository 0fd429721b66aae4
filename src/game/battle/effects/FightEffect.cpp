/*
 * Places the particles of a hit on the current monster and plays the sound that belongs to them.
 * StyleOf is the single table that gives each effect its landing and its sound; SetEffect uses the
 * first and SoundPlay the second. LandingPoint turns the landing into a position from the
 * monster's place and size. The caller's offset is added last, on top of whatever position came
 * out.
 */
#include "game/battle/effects/FightEffect.h"

#include <optional>

#include "game/battle/GameSystem.h"
#include "game/battle/stage/StageManager.h"
#include "game/foundation/MusicSystem.h"

namespace game {

REGISTER_COMPONENT(FightEffect);

namespace {

/// `Upright` and `Turned` land anywhere on the target, `Below` one unit under its middle.
enum class Landing { Unchanged, Origin, Upright, Turned, Below };

struct HitStyle {
    // These defaults leave the node as it is and play nothing.
    Landing landing = Landing::Unchanged;
    std::optional<SoundName> sound;
};

HitStyle StyleOf(eEffect effect) {
    switch (effect) {
        case eEffect::None: return {Landing::Origin, std::nullopt};
        case eEffect::KEL_fight01: return {Landing::Turned, SoundName::Fight01};
        case eEffect::KEL_fight02: return {Landing::Turned, SoundName::Fight02};
        case eEffect::KEL_fight03: return {Landing::Upright, SoundName::Fight03};
        case eEffect::KEL_fight04: return {Landing::Origin, std::nullopt};
        case eEffect::ParticleLightning_blue: return {Landing::Below, SoundName::Fight04};
        case eEffect::ParticleLightning: return {Landing::Below, SoundName::Fight04};
        case eEffect::ManualSlash1: return {Landing::Turned, SoundName::TapAttack1};
        case eEffect::ManualSlash2: return {Landing::Turned, SoundName::TapAttack2};
        case eEffect::KEL_fight11: return {Landing::Upright, SoundName::Fight11};
        case eEffect::KEL_fight12: return {Landing::Turned, SoundName::Fight12};
        case eEffect::KEL_fight13: return {Landing::Turned, SoundName::Fight13};
        case eEffect::KEL_fight14: return {Landing::Turned, SoundName::Fight14};
        case eEffect::KEL_fight15: return {Landing::Turned, SoundName::Fight15};
        case eEffect::KEL_fight16: return {Landing::Turned, SoundName::Fight16};
        case eEffect::KEL_fight17: return {Landing::Turned, SoundName::Fight17};
        case eEffect::KEL_fight18: return {Landing::Turned, SoundName::Fight18};
        case eEffect::KEL_fight19: return {Landing::Turned, SoundName::Fight19};
        case eEffect::KEL_fight20: return {Landing::Upright, SoundName::Fight20};
        case eEffect::KEL_fight21: return {Landing::Turned, SoundName::Fight21};
        case eEffect::KEL_fight22: return {Landing::Turned, SoundName::Fight22};
        case eEffect::KEL_fight23: return {Landing::Upright, SoundName::Fight23};
        case eEffect::KEL_fight24: return {Landing::Turned, SoundName::Fight24};
        case eEffect::KEL_fight25: return {Landing::Upright, SoundName::Fight25};
        case eEffect::KEL_fight26: return {Landing::Turned, SoundName::Fight26};
        case eEffect::TutorialSlash: return {Landing::Turned, SoundName::TapAttack2};
        // An effect without a row keeps the position and rotation its node already has, and is
        // silent. A new effect needs a row here to be spread over the target.
        default: return {Landing::Unchanged, std::nullopt};
    }
}

Vec2 LandingPoint(Landing landing) {
    const StageManager& stage = GameSystem::Instance().StageManager();
    const Vec2 middle = stage.MonsterLocalPosition();
    // Origin ignores where the monster stands, so the caller's offset alone decides the position.
    if (landing == Landing::Origin) return {};
    if (landing == Landing::Below) return middle + Vec2{0, -1};
    // The reach is 0.3 of the size to each side, so the middle 60% is covered: a monster 4 wide
    // and 5 high gives offsets up to 1.2 and 1.5. Unchanged would also end up here, which is why
    // SetEffect tests for it before calling.
    const Vec2 reach = stage.MonsterSize() * 0.3f;
    return middle + Vec2{Random::Range(-reach.x, reach.x), Random::Range(-reach.y, reach.y)};
}

}  // namespace

void FightEffect::SetEffect(eEffect effect, Vec2 targetPos) {
    Node& node = GetNode();
    const Landing landing = StyleOf(effect).landing;
    if (landing != Landing::Unchanged) {
        node.SetLocalPosition(LandingPoint(landing));
        // Turned takes a random angle in whole degrees. The other landings write 0, which clears
        // an angle left on the node.
        node.SetLocalRotation(landing == Landing::Turned ? static_cast<float>(Random::Range(0, 360)) : 0);
    }
    SoundPlay(effect);
    // This has to follow the placement above, because it reads the position just written and adds
    // the offset to it. With a landing point of (1, 2) and an offset of (0, 3) the effect goes to
    // (1, 5).
    SetLocalPos(node.LocalPosition() + targetPos);
}

void FightEffect::SoundPlay(eEffect effect) {
    // Effects without a sound hold an empty optional and skip the call.
    if (const auto sound = StyleOf(effect).sound) MusicSystem::Instance().PlaySound(*sound, /*isUI=*/false);
}

}  // namespace game
