/*
 * Turns the collider's box, kept in its node's own space, into world bounds and point tests
 * through the node's transform at the time of the call.
 */
#include "engine/input/BoxCollider.h"

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Fields.h"

namespace engine {

REGISTER_COMPONENT(BoxCollider);

Rect BoxCollider::Bounds() const {
    return GetNode().ToWorld().Bounds(LocalBounds());
}

bool BoxCollider::OverlapPoint(Vec2 worldPoint) const {
    return GetNode().ToWorld().Covers(LocalBounds(), worldPoint);
}

void BoxCollider::Describe(Fields& fields) {
    Sorted::Describe(fields);
    fields.Read("size", size_);
}

}  // namespace engine
