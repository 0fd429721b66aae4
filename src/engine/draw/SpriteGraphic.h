#pragma once

#include <span>
#include <vector>

#include "engine/assets/Sprite.h"
#include "engine/draw/Graphic.h"
#include "engine/draw/Polygon.h"

namespace engine {

/// What sprite renderers and images share: a sprite and the effects on it.
class SpriteGraphic : public Graphic {
public:
    const Sprite* GetSprite() const { return sprite_; }
    void SetSprite(const Sprite* sprite) {
        sprite_ = sprite;
        fileDensity_ = 0;
    }

    /// Where a bright band crosses the sprite, from 0 to 1; at both ends it is out of sight.
    float Shine() const { return shine_; }
    void SetShine(float location) { shine_ = location; }
    /// How far the sprite is washed out towards white, from 0 to 1.
    float Flash() const { return flash_; }
    void SetFlash(float amount) { flash_ = amount; }

    /// Also reads "sprite", "additive" (it adds light instead of covering) and "flipX".
    void Describe(Fields& fields) override;

protected:
    /// A convex region: what all of its half planes have in common.
    using Region = std::vector<HalfPlane>;

    bool IsFlipped() const { return isFlipped_; }
    /// Draws the sprite, or plain colour without one, over `box`; given `regions`, only within them. A pixel of its
    /// nine-slice borders takes `borderUnit` of the node's units.
    void Paint(Painter& painter, const Rect& box, float borderUnit, std::span<const Region> regions = {}) const;

private:
    const Sprite* sprite_ = nullptr;
    /// The sprite's file density once it was first drawn, 0 before.
    mutable float fileDensity_ = 0;
    float shine_ = 0;
    float flash_ = 0;
    bool isAdditive_ = false;
    bool isFlipped_ = false;
};

}  // namespace engine
