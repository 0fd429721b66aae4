/*
 * Remembers the member graphics and the last amount, so that a graphic added in the middle of a
 * tween starts level with the others.
 */
#include "game/battle/SpriteMaterial.h"

namespace game {

void SpriteMaterial::Add(SpriteGraphic& graphic) {
    if (!effect_) return;
    Remove(graphic);
    graphics_.emplace_back(&graphic);
    effect_(graphic, amount_);
}

void SpriteMaterial::Remove(SpriteGraphic& graphic) {
    const auto removed = std::erase_if(graphics_, [&](const auto& entry) { return entry.Get() == &graphic; });
    // Without an effect Add stores nothing, so nothing is removed and the null effect_ is never
    // called.
    if (removed > 0) effect_(graphic, 0);
}

void SpriteMaterial::SetAmount(float amount) {
    amount_ = amount;
    for (const Ref<SpriteGraphic>& graphic : graphics_) {
        if (graphic) effect_(*graphic, amount);
    }
}

}  // namespace game
