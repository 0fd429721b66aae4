#pragma once

#include <vector>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace engine {

/// Keeps its node's active children in a row, a column or a grid, each at its own size.
class Layout final : public Component {
public:
    enum class Align { Start, Center, End };

    /// Arranges the children now; it also does so by itself in every frame.
    void Arrange();

    /// Reads "columns" (0: one row; 1: a column), "spacing", "padding", "align" (of each row), "fit" (the node takes
    /// the height of its content; otherwise the content is centred vertically) and "fitLabels" (children that are
    /// labels take the width of their text).
    void Describe(Fields& fields) override;

private:
    void OnLateFrame() override { Arrange(); }

    std::vector<Node*> cells_;
    int columns_ = 0;
    Vec2 spacing_;
    Vec2 padding_;
    Align align_ = Align::Center;
    bool fitsHeight_ = false;
    bool fitsLabels_ = false;
};

}  // namespace engine
