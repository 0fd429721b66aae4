/*
 * Checks tweens by running a known number of frames at 60 a second and comparing the node with the
 * value worked out for that moment. Linear easing keeps most of those values simple fractions of
 * the way. The last test samples the easing curves directly, without a world.
 */
#include "engine/tween/Tween.h"

#include "engine/scene/WorldTest.h"

namespace engine {
namespace {

using testing::ElementsAre;
using TweenTest = WorldTest;

TEST_F(TweenTest, ReadsItsStartAfterTheDelayAndTheLaterOneWins) {
    Node& node = Node::Create("Mover");
    tween::LocalMoveY(node, -99, 0.8f);
    tween::LocalMoveY(node, 20, 1).SetEase(Ease::Linear);
    tween::Scale(node, 5, 1).SetEase(Ease::Linear).SetDelay(0.25f);
    Run(6);
    // Set during the delay, so the scaling must start from 3. After 45 frames it is 0.5 seconds
    // in: 3 + (5 - 3) * 0.5 = 4. The inactive node does not hold it up.
    node.SetLocalScale(3);
    node.SetActive(false);
    Run(39);
    EXPECT_NEAR(node.LocalScale().x, 4, 1e-3f);
    Run(15);
    EXPECT_EQ(node.LocalPosition().y, 20);
}

TEST_F(TweenTest, CompletesOnceUnlessKilledWithoutCompletionOrOrphaned) {
    const auto start = [&](const std::string& name) -> Node& {
        Node& node = Node::Create(name);
        tween::Move(node, {8, 0}, 0.5f).OnComplete([this, &node] {
            seen.push_back(node.Name() + " " + std::to_string(static_cast<int>(node.Position().x)));
            // Asks for completion from within the completion callback, which must not call it a
            // second time.
            tween::Kill(node, true);
        });
        return node;
    };
    start("ran");
    tween::Kill(start("completed"), true);
    tween::Kill(start("killed"));
    start("orphaned").Destroy();
    Run(60);
    // "completed" comes first because Kill jumps to the end at once, while "ran" needs its 30
    // frames.
    EXPECT_THAT(Seen(), ElementsAre("completed 8", "ran 8"));
}

TEST_F(TweenTest, ShapesTheWay) {
    Node& turner = Make(R"({"rotation": 350})");
    Node& walker = Node::Create("Walker");
    Node& jumper = Node::Create("Jumper");
    Node& swinger = Node::Create("Swinger");
    tween::Rotate(turner, 10, 1).SetEase(Ease::Linear);
    tween::Path(walker, {{1, 0}, {1, 3}}, 1).SetEase(Ease::Linear);
    tween::LocalJump(jumper, {4, 0}, 3, 1, 1);
    tween::LocalMoveY(swinger, 8, 0.4f).SetEase(Ease::Linear).SetLoops(2, Loop::Yoyo);
    Run(30);
    // From 350 to 10 the short way leads up through 360, which is half of the 20 degrees.
    EXPECT_NEAR(turner.LocalRotation(), 360, 1e-2f);
    // The path is 1 + 3 = 4 long and walked at even speed: half of it is 1 across and 1 up.
    EXPECT_LT(Distance(walker.Position(), {1, 1}), 1e-3f);
    EXPECT_LT(Distance(jumper.Position(), {2, 3}), 1e-3f);
    // 0.1 of the 0.4 seconds back have passed: 8 * 0.75 = 6.
    EXPECT_NEAR(swinger.Position().y, 6, 1e-3f);
    Run(30);
    EXPECT_EQ(swinger.Position().y, 0);
}

TEST(EaseTest, EveryEaseRunsFromZeroToOneWithoutAJump) {
    // The loop ends before Step, so an ease listed after it would not be sampled.
    for (int ease = 0; ease < static_cast<int>(Ease::Step); ++ease) {
        for (float t = 0; t < 1; t += 0.001f) {
            // Allows a slope of up to 0.02 / 0.001 = 20, and a larger change counts as a jump.
            ASSERT_NEAR(Evaluate(Ease{ease}, t), Evaluate(Ease{ease}, t + 0.001f), 0.02f) << ease << " at " << t;
        }
    }
}

}  // namespace
}  // namespace engine
