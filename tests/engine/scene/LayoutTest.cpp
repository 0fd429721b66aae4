/*
 * Checks where a two-column Layout puts cells of unequal size, and how the grid's height follows
 * them when one is hidden.
 */
#include "engine/scene/WorldTest.h"

namespace engine {
namespace {

using LayoutTest = WorldTest;

TEST_F(LayoutTest, AGridFitsItsRowsAndClosesTheGapOfAHiddenCell) {
    Node& grid = Make(R"({"size": [300, 0], "pivot": [0, 1],
        "Layout": {"columns": 2, "spacing": [20, 10], "padding": [0, 5], "fit": true}, "children": {
            "Low": {"size": [100, 40]},
            "Tall": {"size": [60, 80], "pivot": [0, 0], "anchor": "top-right"},
            "Last": {"size": [100, 40]}}})");
    Run(1);
    // The height is 5 + 80 + 10 + 40 + 5 = 140. The first row is 100 + 20 + 60 = 180 wide and
    // centred, so it starts at (300 - 180) / 2 = 60.
    EXPECT_EQ(grid.Size(), (Vec2{300, 140}));
    EXPECT_EQ(grid.Find("Low")->WorldRect(), (Rect{{60, -65}, {160, -25}}));
    EXPECT_EQ(grid.Find("Tall")->WorldRect(), (Rect{{180, -85}, {240, -5}}));
    EXPECT_EQ(grid.Find("Last")->WorldRect(), (Rect{{100, -135}, {200, -95}}));

    grid.Find("Tall")->SetActive(false);
    Run(1);
    // Low and Last now share one row: 5 + 40 + 5 = 50.
    EXPECT_EQ(grid.Size(), (Vec2{300, 50}));
    EXPECT_EQ(grid.Find("Last")->WorldRect(), (Rect{{160, -45}, {260, -5}}));
}

}  // namespace
}  // namespace engine
