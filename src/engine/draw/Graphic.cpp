/*
 * Derives world bounds through the virtual LocalBounds, so a graphic that overrides its local
 * rectangle gets matching world bounds.
 */
#include "engine/draw/Graphic.h"

#include "engine/scene/Fields.h"

namespace engine {

Rect Graphic::LocalBounds() const {
    return GetNode().LocalRect();
}

Rect Graphic::WorldBounds() const {
    return GetNode().ToWorld().Bounds(LocalBounds());
}

void Graphic::Describe(Fields& fields) {
    Sorted::Describe(fields);
    fields.Read("color", color_);
    fields.Read("touchable", isTouchable_);
}

}  // namespace engine
