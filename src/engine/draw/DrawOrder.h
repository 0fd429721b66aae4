#pragma once

#include <optional>
#include <vector>

#include "engine/core/Math.h"
#include "engine/draw/Sorting.h"

namespace engine {

class BoxCollider;
class Canvas;
class Graphic;

/// A running graphic or collider with everything that it inherits from the tree above it.
struct Placed {
    /// Exactly one of the two is set.
    Graphic* graphic = nullptr;
    BoxCollider* collider = nullptr;
    /// The nearest canvas above it, or null.
    Canvas* canvas = nullptr;
    SortKey key;
    Affine toWorld;
    float opacity = 1;
    /// What the masks above it leave visible, in world space.
    std::optional<Rect> clip;
};

/// Fills `placed` with the scene from back to front, leaving out whatever lies below a disabled canvas. Drawing and
/// touching both follow this one order.
void CollectDrawOrder(std::vector<Placed>& placed);

}  // namespace engine
