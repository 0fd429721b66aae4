#pragma once

#include <vector>

#include "engine/draw/SpriteGraphic.h"
#include "game/foundation/Prelude.h"

namespace game {

/// One sprite effect shared by many graphics, so that a single tween moves them all in step. A graphic that leaves it
/// is drawn plainly again.
class SpriteMaterial {
public:
    using Effect = void (*)(SpriteGraphic&, float amount);

    /// Without an effect it is the plain look.
    explicit SpriteMaterial(Effect effect = nullptr) : effect_(effect) {}

    void Add(SpriteGraphic& graphic);
    void Remove(SpriteGraphic& graphic);
    void SetAmount(float amount);

private:
    Effect effect_;
    float amount_ = 0;
    std::vector<Ref<SpriteGraphic>> graphics_;
};

}  // namespace game
