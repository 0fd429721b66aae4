#pragma once

#include "engine/scene/Component.h"

namespace engine {

/// Confines the drawing and the touches of its node's descendants to the node's rectangle.
class Mask final : public Component {
public:
    DrawRole GetDrawRole() const override { return DrawRole::Mask; }
};

}  // namespace engine
