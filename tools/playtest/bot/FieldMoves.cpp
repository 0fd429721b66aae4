/*
 * Reads the weapons at rest and the unlocked platforms and turns them into a list of drags, best
 * first. Nothing is moved here: TendField goes through the list and carries out the first drag
 * that it can. Later entries therefore serve as fallbacks, and several may concern the same
 * weapon.
 */
#include "playtest/bot/FieldMoves.h"

#include "engine/ui/Image.h"
#include "game/battle/GameSystem.h"
#include "game/field/Platform.h"
#include "game/field/PlatformGroup.h"
#include "game/field/Weapon.h"
#include "game/field/WeaponGroup.h"

namespace playtest {

using namespace game;

std::vector<FieldMove> UsefulFieldMoves() {
    std::vector<Weapon*> weapons = GameSystem::Weapon_Group().Weapons();
    // A weapon that is busy or away from its recorded place is left out, since its position would
    // not hold until the drag.
    std::erase_if(weapons, [](const Weapon* weapon) {
        return weapon->WeaponStateNow != eWeaponStateNow::Idle || weapon->Position() != weapon->RecordPosition;
    });
    std::vector<Platform*> platforms = GameSystem::Instance().PlatformGroup().Platforms;
    std::erase_if(platforms, [](const Platform* p) { return p->PlatformStateNow == ePlatformStateNow::Locked; });
    // An empty platform counts as level 0, so it sorts to the front and any weapon of level 1 or
    // more improves it.
    const auto levelOn = [](const Platform* p) { return p->EquippedWeapon() ? p->WeaponLevel() : 0; };
    std::ranges::stable_sort(platforms, {}, levelOn);

    std::vector<FieldMove> moves;
    const auto equip = [&](Weapon& weapon, const Platform& platform) {
        moves.push_back({&weapon.GetNode(), platform.Postion()});
    };
    for (Weapon* weapon : weapons) {
        const auto twin = std::ranges::find_if(platforms, [&](Platform* p) { return p->MergesWith(weapon->ID); });
        if (twin != platforms.end()) {
            equip(*weapon, **twin);
        } else if (!platforms.empty() && weapon->Level > levelOn(platforms.front())) {
            equip(*weapon, *platforms.front());
        }
    }
    // Sorting by level has put equal platforms side by side, so comparing neighbours is enough.
    for (std::size_t index = 1; index < platforms.size(); ++index) {
        if (platforms[index]->MergesWith(platforms[index - 1]->WeaponID)) {
            moves.push_back({&platforms[index]->ImageWeapon->GetNode(), platforms[index - 1]->Postion()});
        }
    }
    for (std::size_t index = 1; index < weapons.size(); ++index) {
        if (!weapons[index]->MergesWith(weapons[index - 1]->ID)) continue;
        // Both directions are listed because one of the two may be covered and impossible to grip.
        moves.push_back({&weapons[index]->GetNode(), weapons[index - 1]->Position()});
        moves.push_back({&weapons[index - 1]->GetNode(), weapons[index]->Position()});
    }
    return moves;
}

}  // namespace playtest
