/*
 * Shows a long list with a few row nodes that are moved to new items as the view scrolls. The
 * content node gets the height of the full list, so the base class scrolls as if every row
 * existed, and PlaceRows then maps the offset to items. Rows are created when first needed and
 * kept from then on.
 */
#include "engine/ui/RecyclingScrollView.h"

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Template.h"

namespace engine {

REGISTER_COMPONENT(RecyclingScrollView);

void RecyclingScrollView::Describe(Fields& fields) {
    ScrollView::Describe(fields);
    fields.Require("row", rowTemplate_);
    fields.Require("rowHeight", rowHeight_);
    if (rowHeight_ <= 0) fields.Fail("rowHeight", "must be above 0");
}

void RecyclingScrollView::SetItemCount(int count) {
    itemCount_ = count;
    Content().SetSizeDelta({Content().SizeDelta().x, rowHeight_ * static_cast<float>(count)});
    // The new content height must be set before this check. The offset is touched only when it is
    // past the end, as SetOffset also stops the movement.
    if (Offset() > MaxOffset()) SetOffset(MaxOffset());
    Refresh();
}

void RecyclingScrollView::Refresh() {
    PlaceRows(true);
}

void RecyclingScrollView::ScrollToItem(int index) {
    SetOffset(rowHeight_ * static_cast<float>(index));
    PlaceRows(false);
}

void RecyclingScrollView::OnLateFrame() {
    // The base class moves the content first, so the rows follow this frame's offset.
    ScrollView::OnLateFrame();
    PlaceRows(false);
}

void RecyclingScrollView::PlaceRows(bool redrawAll) {
    // The extra row covers one cut off at both edges: a view of 500 with rows of 120 needs 5 + 1.
    const int visible = std::min(itemCount_, static_cast<int>(std::ceil(GetNode().Size().y / rowHeight_)) + 1);
    while (std::ssize(rows_) < visible) {
        Node& node = rowTemplate_->Instantiate(&Content());
        node.SetAnchors({node.AnchorMin().x, 1}, {node.AnchorMax().x, 1});
        rows_.push_back({&node});
    }

    // An item keeps its row while it is in view, so that a press on it survives the scrolling.
    const int count = static_cast<int>(rows_.size());
    const int first = std::clamp(static_cast<int>(Offset() / rowHeight_), 0, std::max(0, itemCount_ - count));
    for (int index = first; index < first + count; ++index) {
        // With 6 rows, scrolling from item 0 to item 1 gives row 0 to item 6 and leaves the other
        // five alone.
        Row& row = rows_[index % count];
        if (std::exchange(row.index, index) == index && !redrawAll) continue;
        row.node->SetActive(index < itemCount_);
        if (index >= itemCount_) continue;
        // In row heights from the content's top: item 2 with a pivot of 0.5 lies 2.5 rows down.
        const float pivotDepth = static_cast<float>(index + 1) - row.node->Pivot().y;
        row.node->SetAnchoredPosition({row.node->AnchoredPosition().x, -pivotDepth * rowHeight_});
        if (auto* item = row.node->Get<ScrollItem>()) item->onUpdateItem(index);
    }
}

}  // namespace engine
