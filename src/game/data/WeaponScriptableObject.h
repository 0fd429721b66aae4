#pragma once

#include <string>
#include <vector>

#include "engine/assets/Asset.h"
#include "game/foundation/Prelude.h"
#include "game/foundation/eBundle.h"
#include "game/foundation/eEffect.h"

namespace game {

/// A weapon's pictures and values, under its id in the package `weapon`. The values are those of `WeaponTable`.
struct WeaponScriptableObject final : Asset {
    explicit WeaponScriptableObject(const std::string& name);
    static std::vector<std::string> NamesIn(eBundle bundle);

    const Sprite* SpriteWeapon = nullptr;
    const Sprite* SpriteWeaponIcon = nullptr;
    const Sprite* SpriteShareBack = nullptr;
    int Level = 0;
    std::string Next;
    std::string Damage;
    float Speed = 0;
    float Crits = 0;
    eEffect Effect{};
    float OffsetX = 0;
    float OffsetY = 0;
    float SizeX = 0;
    float SizeY = 0;

    /// The text for "Damage" (12.34K), "Speed" (1.5s) or "Crits" (7%); empty for any other name.
    std::string PropertyStr(std::string_view variable) const;
};

}  // namespace game
