/*
 * Sums the worth of the weapons on the field and then on the platforms, as they are at the moment
 * of the call.
 */
#include "support/Worth.h"

#include "game/battle/GameSystem.h"
#include "game/field/Platform.h"
#include "game/field/PlatformGroup.h"
#include "game/field/Weapon.h"
#include "game/field/WeaponGroup.h"

namespace game {

std::int64_t WeaponsWorth() {
    std::int64_t worth = 0;
    // The 64-bit one matters from level 32 on, where an `int` would overflow. A level must be at
    // least 1, or the shift is negative.
    for (const Weapon* weapon : GameSystem::Weapon_Group().Weapons()) worth += std::int64_t{1} << (weapon->Level - 1);
    for (const Platform* platform : GameSystem::Instance().PlatformGroup().Platforms) {
        if (platform->EquippedWeapon()) worth += std::int64_t{1} << (platform->WeaponLevel() - 1);
    }
    return worth;
}

}  // namespace game
