/*
 * Scrolls a list 250 high with rows of 100 and reads which item lies at its top, middle and
 * bottom. The pivot puts the top edge at height 0, so the view reaches down to -250.
 */
#include "engine/ui/RecyclingScrollView.h"

#include "engine/scene/ComponentRegistry.h"
#include "packed/PackedTest.h"

namespace engine {
namespace {

using testing::ElementsAre;
using RecyclingScrollViewTest = PackedTest;

struct NumberedRow final : Component, ScrollItem {
    void onUpdateItem(int index) override { item = index; }

    int item = -1;
};
REGISTER_COMPONENT(NumberedRow);

/// The item under each of these heights in the world, or -1.
std::vector<int> ItemsAt(const Node& list, std::vector<float> heights) {
    std::vector<int> items(heights.size(), -1);
    for (const NumberedRow* row : list.GetAllBelow<NumberedRow>()) {
        for (std::size_t index = 0; index < heights.size(); ++index) {
            // A row that is not running does not count, even if its rectangle covers the height.
            if (row->IsRunning() && row->GetNode().WorldRect().Contains({0, heights[index]})) items[index] = row->item;
        }
    }
    return items;
}

TEST_F(RecyclingScrollViewTest, AFewRowsCoverTheViewWhereverItIsAndHoweverTheListChanges) {
    Pack({{"Row.template.json", R"({"size": 100, "NumberedRow": {}})"}});
    Node& node =
        Make(R"({"size": [100, 250], "pivot": [0.5, 1], "RecyclingScrollView": {"row": "Row", "rowHeight": 100},
        "children": {"Content": {}}})");
    RecyclingScrollView& list = *node.Get<RecyclingScrollView>();
    const auto shown = [&] {
        Run(1);
        return ItemsAt(node, {-1, -125, -249});
    };
    EXPECT_THAT(shown(), ElementsAre(-1, -1, -1));

    list.SetItemCount(40);
    // The three heights lie 1091, 1215 and 1339 down the content, hence items 10, 12 and 13.
    list.SetOffset(1090);
    EXPECT_THAT(shown(), ElementsAre(10, 12, 13));
    // The content ends at 4000, which stops the view at 3750 with the last item at the bottom.
    list.ScrollToItem(39);
    EXPECT_THAT(shown(), ElementsAre(37, 38, 39));
    list.SetItemCount(2);
    EXPECT_THAT(shown(), ElementsAre(0, 1, -1));
    list.SetItemCount(3);
    EXPECT_THAT(shown(), ElementsAre(0, 1, 2));
    // A view of 250 can touch four rows at once, as 10 to 13 above, and 40 items needed no more.
    EXPECT_EQ(list.Content().ChildCount(), 4);
}

}  // namespace
}  // namespace engine
