// What weapons on the field and weapons on platforms have in common: their data, their layers and their small motions.
#pragma once

#include <string>
#include <string_view>

#include "game/foundation/Prelude.h"

namespace game {

class WeaponScriptableObject;

inline constexpr std::string_view kWeaponDragLayer = "WeaponDrag";
inline constexpr std::string_view kMergeParticle = "NewWeaponParticle";
inline constexpr std::string_view kAppearParticle = "NewWeaponShowParticle";
inline constexpr float kWeaponFlightSeconds = 0.3f;

/// Null, with an error in the log, for an id that is no weapon.
const WeaponScriptableObject* FindWeaponData(std::string_view id);
/// False at the top of the line.
bool HasNextWeapon(const WeaponScriptableObject& weapon);
/// The weapon that the cloner makes just now.
std::string ClonedWeaponID();

/// The nearest point of the field.
Vec2 ClampIntoField(Vec2 position);

const Curve& WeaponShowScale();
/// Grows a picture from nothing after a short pause, and takes one quickly to a scale. Each ends the tween before it.
void PopIn(Node& picture, float scale, const Curve& curve);
void SettleScale(Node& picture, float scale);

}  // namespace game
