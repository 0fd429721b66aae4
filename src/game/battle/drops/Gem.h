#pragma once

#include "game/battle/drops/Drop.h"

namespace game {

/// A boss's gems, paid as they reach the gem counter.
class Gem final : public Drop {
public:
    void Describe(Fields& fields) override;

private:
    void GetDrop() override;
    void Pay();

    Animator* AnimatorGem = nullptr;
};

}  // namespace game
