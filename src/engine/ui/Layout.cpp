/*
 * Measures the active children and places them row by row from the top, each at its own size.
 * Arrange first collects the cells and fits label widths, then adds up the height, then sets
 * positions; each step relies on the sizes left by the one before.
 */
#include "engine/ui/Layout.h"

#include <span>

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Label.h"

namespace engine {
namespace {

// Starting at minus one spacing cancels the gap before the first cell: 50 and 30 with a spacing of
// 10 give 90.
Vec2 RowSize(std::span<Node* const> row, float spacing) {
    Vec2 size{-spacing, 0};
    for (const Node* cell : row) size = {size.x + spacing + cell->Size().x, std::max(size.y, cell->Size().y)};
    return size;
}

}  // namespace

REGISTER_COMPONENT(Layout);

void Layout::Describe(Fields& fields) {
    fields.Read("columns", columns_);
    fields.Read("spacing", spacing_);
    fields.Read("padding", padding_);
    fields.Read("align", align_);
    fields.Read("fit", fitsHeight_);
    fields.Read("fitLabels", fitsLabels_);
}

void Layout::Arrange() {
    Node& node = GetNode();
    cells_.clear();
    for (const auto& child : node.Children()) {
        if (!child->IsActiveSelf()) continue;
        cells_.push_back(child.get());
        if (const Label* label = fitsLabels_ ? child->Get<Label>() : nullptr) {
            child->SetSizeDelta({std::ceil(label->PreferredSize().x), child->SizeDelta().y});
        }
    }
    // With no cells this can be 0, but then the loops that step by it do not run.
    const std::size_t perRow = columns_ > 0 ? columns_ : cells_.size();
    const auto rowAt = [&](std::size_t first) {
        return std::span(cells_).subspan(first, std::min(perRow, cells_.size() - first));
    };

    float height = cells_.empty() ? 0 : -spacing_.y;
    for (std::size_t first = 0; first < cells_.size(); first += perRow) {
        height += RowSize(rowAt(first), spacing_.x).y + spacing_.y;
    }
    // Must precede the reading of the rectangle below, which the rows are placed in.
    if (fitsHeight_) node.SetSizeDelta(node.SizeDelta() + Vec2{0, height + 2 * padding_.y - node.Size().y});

    const Rect area = node.LocalRect();
    // Start, Center and End become 0, 0.5 and 1 of the row's spare width.
    const float slackShare = static_cast<float>(align_) / 2;
    float top = area.Center().y + height / 2;
    for (std::size_t first = 0; first < cells_.size(); first += perRow) {
        const Vec2 rowSize = RowSize(rowAt(first), spacing_.x);
        float left = area.min.x + padding_.x + (area.Size().x - 2 * padding_.x - rowSize.x) * slackShare;
        for (Node* cell : rowAt(first)) {
            const Vec2 size = cell->Size();
            // Centres the cell in its row's height: 60 high in a row of 100, its bottom lies 80
            // below the top. The pivot term turns that corner into the node's position.
            cell->SetLocalPosition(Vec2{left, top - (rowSize.y + size.y) / 2} + cell->Pivot() * size);
            left += size.x + spacing_.x;
        }
        top -= rowSize.y + spacing_.y;
    }
}

}  // namespace engine
