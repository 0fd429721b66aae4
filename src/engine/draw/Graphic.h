#pragma once

#include "engine/core/Math.h"
#include "engine/draw/Sorting.h"

namespace engine {

class Painter;

/// The base of everything that is drawn.
class Graphic : public Sorted {
public:
    Color GetColor() const { return color_; }
    void SetColor(Color color) { color_ = color; }
    float Alpha() const { return color_.a; }
    void SetAlpha(float alpha) { color_.a = alpha; }

    /// Whether, below a canvas, its rectangle takes touches, however transparent it is. Off unless the template says
    /// "touchable" or a control on the same node turns it on.
    bool IsTouchable() const { return isTouchable_; }
    void SetTouchable(bool touchable) { isTouchable_ = touchable; }

    /// What it covers, in its node's space: by default the node's rectangle.
    virtual Rect LocalBounds() const;
    Rect WorldBounds() const;

    /// Hands its geometry, in its node's space, to the painter. It changes nothing that the game can see.
    virtual void Draw(Painter& painter) const = 0;

    DrawRole GetDrawRole() const final { return DrawRole::Graphic; }
    /// Reads the sorting, "color" and "touchable".
    void Describe(Fields& fields) override;

private:
    Color color_;
    bool isTouchable_ = false;
};

}  // namespace engine
