#pragma once

#include <optional>

#include "engine/draw/SpriteGraphic.h"

namespace engine {

/// Draws a sprite in the world about its pivot: at its own size, or nine-sliced to a given one.
class SpriteRenderer final : public SpriteGraphic {
public:
    /// In the node's units.
    Vec2 Size() const { return LocalBounds().Size(); }
    void SetSize(Vec2 size) { size_ = size; }

    Rect LocalBounds() const override;
    void Draw(Painter& painter) const override;
    /// Also reads "size".
    void Describe(Fields& fields) override;

private:
    std::optional<Vec2> size_;
};

}  // namespace engine
