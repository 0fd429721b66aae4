#pragma once

#include <vector>

#include "engine/ui/ScrollView.h"

namespace engine {

class Template;

/// A component on the root of a recycled row.
class ScrollItem {
public:
    /// The row now shows the item at `index`, counted from 0.
    virtual void onUpdateItem(int index) = 0;

protected:
    ~ScrollItem() = default;
};

/// A list of equal rows that keeps only as many instances as can be seen at once.
class RecyclingScrollView final : public ScrollView {
public:
    int ItemCount() const { return itemCount_; }
    /// Also redraws the rows.
    void SetItemCount(int count);
    /// Tells every visible row its index again.
    void Refresh();
    /// Brings that item to the top, or as near as the list's end allows.
    void ScrollToItem(int index);

    /// Also reads "row" (a template) and "rowHeight" (the distance from one row to the next).
    void Describe(Fields& fields) override;

private:
    struct Row {
        Node* node = nullptr;
        int index = -1;
    };

    void OnLateFrame() override;
    void PlaceRows(bool redrawAll);

    const Template* rowTemplate_ = nullptr;
    float rowHeight_ = 0;
    int itemCount_ = 0;
    std::vector<Row> rows_;
};

}  // namespace engine
