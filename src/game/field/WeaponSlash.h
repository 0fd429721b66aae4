#pragma once

#include <cstdint>

#include "game/foundation/Prelude.h"

namespace game {

/// A stand-alone attacker: put on any node, it hits the current target on a fixed timer, whatever its state.
class WeaponSlash final : public Component {
public:
    float AttackDelay = 0;
    std::int64_t AttackDamage = 0;

private:
    void OnFirstFrame() override;
    Routine Attack();
};

}  // namespace game
