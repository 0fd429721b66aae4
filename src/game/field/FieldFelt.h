#pragma once

#include "game/foundation/Prelude.h"

namespace game {

/// Fits the field to the bench. The field's invisible bounds change with the screen's shape and on most shapes reach
/// under the shelf and the bottom bar's buttons, so they are trimmed to the room between; the felt is then drawn a
/// little larger than they are, so that a weapon on their very edge still lies on it.
class FieldFelt final : public Component {
public:
    /// Reads "bounds", "ceiling" (the world height at which they end), "barButtonsTop" (the height of the bottom bar's
    /// buttons, in the pixels of its canvas, which grow and shrink with the screen's shape), "clearance" (the room
    /// kept above those buttons, in world units, so that a weapon on the field's edge stays clear of them) and
    /// "margin".
    void Describe(Fields& fields) override;

private:
    void OnCreated() override;
    void OnLateFrame() override;

    SpriteRenderer* felt_ = nullptr;
    SpriteRenderer* bounds_ = nullptr;
    /// Where the template has the bounds, below the anchor that the screen's shape moves.
    Vec2 boundsCenter_;
    float ceiling_ = 0;
    float clearance_ = 0;
    float barButtonsTop_ = 0;
    Vec2 margin_;
};

}  // namespace game
