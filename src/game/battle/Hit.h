#pragma once

#include "game/foundation/Prelude.h"
#include "game/foundation/eEffect.h"

namespace game {

/// The kind of a hit, which the colour of its damage number shows.
enum class eDamage { Normal, Lightning, DoubleStrke, DragonFire };

/// One blow on its way from whoever deals it, through the stage, to the monster or the boss.
struct Hit {
    BigValue damage;
    eEffect effect = eEffect::None;
    /// False for what the player does by hand.
    bool isAuto = false;
    bool isCritical = false;
    eDamage kind = eDamage::Normal;
};

}  // namespace game
