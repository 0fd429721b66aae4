#pragma once

#include <string>
#include <vector>

#include "engine/assets/Asset.h"
#include "game/foundation/Prelude.h"
#include "game/foundation/eBundle.h"

namespace game {

/// A monster's pictures and values, under its id in the package `monster`. The values are those of `MonsterTable`.
struct MonsterScriptableObject final : Asset {
    explicit MonsterScriptableObject(const std::string& name);
    static std::vector<std::string> NamesIn(eBundle bundle);

    const Sprite* SpriteMonster = nullptr;
    /// The picture trimmed to its outline, for the hit box and the place of damage numbers.
    const Sprite* SpriteMonsterStrip = nullptr;
    std::string ShadowSize;
    /// The whole name of a boss's entrance state.
    std::string AnimationShow;
    std::string HP;
    std::string Profit;
    std::string Exp;
    std::string Damage;
    Vec2 WeakPoint1;
    Vec2 WeakPoint2;
    Vec2 WeakPoint3;
};

}  // namespace game
