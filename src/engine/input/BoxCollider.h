#pragma once

#include "engine/core/Math.h"
#include "engine/draw/Sorting.h"

namespace engine {

/// A box in the world that takes pointer events when the camera's event mask has its node's layer. Unless it has a
/// sorting of its own it stands in the drawing order where the first graphic on or below its node does.
class BoxCollider final : public Sorted {
public:
    Vec2 Size() const { return size_; }
    void SetSize(Vec2 size) { size_ = size; }
    Vec2 Offset() const { return offset_; }
    void SetOffset(Vec2 offset) { offset_ = offset; }

    Rect LocalBounds() const { return Rect::Around(offset_, size_); }
    /// In the world, always current.
    Rect Bounds() const;
    bool OverlapPoint(Vec2 worldPoint) const;

    DrawRole GetDrawRole() const override { return DrawRole::Collider; }
    /// Also reads "size".
    void Describe(Fields& fields) override;

private:
    Vec2 size_{1, 1};
    Vec2 offset_;
};

}  // namespace engine
