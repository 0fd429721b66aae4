/*
 * Gives weapons on the field and on platforms one stateless set of helpers for looking up data,
 * keeping positions inside the field and scaling pictures.
 */
#include "game/field/FieldCommon.h"

#include <algorithm>

#include "game/battle/GameSystem.h"
#include "game/data/AnimationCurveScriptableObject.h"
#include "game/data/WeaponScriptableObject.h"
#include "game/data/WeaponTable.h"
#include "game/foundation/ResourceStation.h"
#include "game/progress/PlayerDataSystem.h"

namespace game {

const WeaponScriptableObject* FindWeaponData(std::string_view id) {
    return ResourceStation::LoadAsset<WeaponScriptableObject>(eBundle::weapon, id);
}

bool HasNextWeapon(const WeaponScriptableObject& weapon) {
    // "Max" stands in Next where another weapon's id would be, so it must not be looked up as one.
    return weapon.Next != "Max";
}

std::string ClonedWeaponID() {
    // One above the box level: a BoxLv of 0 asks the table for level 1 of the current stage.
    const int level = PlayerDataSystem::Instance().CharacterPropertyData().BoxLv + 1;
    return ResourceStation::LoadJson<WeaponTable>().LevelToID(GameSystem::NowStage(), level);
}

Vec2 ClampIntoField(Vec2 position) {
    const Rect field = GameSystem::Instance().WeaponPlaceBounds();
    return {std::clamp(position.x, field.min.x, field.max.x), std::clamp(position.y, field.min.y, field.max.y)};
}

const Curve& WeaponShowScale() {
    return AnimationCurveScriptableObject::Get().WeaponShowScale;
}

void PopIn(Node& picture, float scale, const Curve& curve) {
    tween::Kill(picture);
    // Zero is set at once, so the picture stays unseen through the delay and is full-sized after
    // 0.4 seconds.
    picture.SetLocalScale(0);
    tween::Scale(picture, scale, 0.3f).SetEase(curve).SetDelay(0.1f);
}

void SettleScale(Node& picture, float scale) {
    tween::Kill(picture);
    tween::Scale(picture, scale, 0.05f);
}

}  // namespace game
