/*
 * Places the sprite's box about its pivot and leaves the painting to SpriteGraphic.
 */
#include "engine/draw/SpriteRenderer.h"

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Fields.h"

namespace engine {

REGISTER_COMPONENT(SpriteRenderer);

Rect SpriteRenderer::LocalBounds() const {
    const Sprite* sprite = GetSprite();
    if (!sprite) return Rect::Around({}, size_.value_or(Vec2{}));
    const Vec2 size = size_.value_or(sprite->Bounds().Size());
    Vec2 pivot = sprite->GetShape().pivot;
    // Paint mirrors within the box, so the box must turn about the pivot too: 100 wide with pivot
    // 0.25 spans -25 to 75, flipped -75 to 25.
    if (IsFlipped()) pivot.x = 1 - pivot.x;
    return {-pivot * size, (Vec2::All(1) - pivot) * size};
}

void SpriteRenderer::Draw(Painter& painter) const {
    if (GetSprite()) Paint(painter, LocalBounds(), 1 / GetSprite()->GetShape().pixelsPerUnit);
}

void SpriteRenderer::Describe(Fields& fields) {
    SpriteGraphic::Describe(fields);
    fields.Read("size", size_);
}

}  // namespace engine
