/*
 * Plays two background experiments by keyboard. Each test starts a veteran save, builds a small
 * node tree from inline JSON and lets two frames pass before the first key. It then waits out the
 * motion and compares the nodes' scale, sorting order, alpha or height with the layout one step
 * further on.
 */
#include "engine/draw/SpriteRenderer.h"
#include "engine/scene/Template.h"
#include "support/GameTest.h"

namespace game {
namespace {

using BackgroundTrialsTest = GameTest;

TEST_F(BackgroundTrialsTest, TheKeyTSendsTheNearestLayerToTheBack) {
    Start(SaveBuilder::Veteran());
    Template("Trial", Json::Parse(R"({
        "TestBackground": {"rectTransform": ".", "background": ["Near", "Middle", "Far"]},
        "children": {"Near": {"SpriteRenderer": {}}, "Middle": {"SpriteRenderer": {}}, "Far": {"SpriteRenderer": {}}}
    })"))
        .Instantiate(nullptr);
    Game().Frames(2);
    Game().Key("T");
    Game().Wait(2.1);

    const std::tuple<const char*, float, int, float> layers[] = {
        {"Trial/Middle", 100, 3, 1}, {"Trial/Far", 80, 2, 1}, {"Trial/Near", 64, 0, 0}};
    // Middle has moved to the front and Near to the end. Each place is 0.8 times as large as the
    // one before it, so the scales run 100, 80, 64, and the last place is transparent.
    for (const auto& [name, scale, order, alpha] : layers) {
        const SpriteRenderer& layer = *FindNode(name).Get<SpriteRenderer>();
        EXPECT_NEAR(layer.GetNode().LocalScale().x, scale, 1e-3) << name;
        EXPECT_EQ(layer.SortingOrder(), order) << name;
        EXPECT_EQ(layer.GetColor().a, alpha) << name;
    }
}

TEST_F(BackgroundTrialsTest, TheKeyWTakesOneStepDownTheCorridorAtATime) {
    Start(SaveBuilder::Veteran());
    Template("Trial", Json::Parse(R"({
        "Dungeon": {"leftWalls": ["W", "W", "W", "W"], "rightWalls": ["W", "W", "W", "W"],
                    "grounds": ["A", "B", "C", "C"], "camera": "Eye"},
        "children": {"W": {}, "Eye": {}, "A": {"position": [0, 2]}, "B": {"position": [0, 1]}, "C": {}}
    })"))
        .Instantiate(nullptr);
    const auto depths = [&] {
        return std::array{FindNode("Trial/A").Position().y, FindNode("Trial/B").Position().y,
                          FindNode("Trial/C").Position().y};
    };
    Game().Frames(2);
    for (const std::array<float, 3> expected : {std::array{1.f, 0.f, 2.f}, std::array{0.f, 2.f, 1.f}}) {
        // The heights start at 2, 1, 0 and one step makes them 1, 0, 2. The second press comes a
        // second into that step and must not add another.
        Game().Key("W");
        Game().Wait(1);
        Game().Key("W");
        Game().Wait(1.1);
        EXPECT_EQ(depths(), expected);
    }
}

}  // namespace
}  // namespace game
