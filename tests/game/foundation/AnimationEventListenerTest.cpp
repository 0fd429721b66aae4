/*
 * Hangs callbacks on clips of two nodes made from one template and records who is called. Both use
 * the same controller, so an event that belonged to the clip alone would reach the wrong node or
 * arrive twice.
 */
#include "game/foundation/AnimationEventListener.h"

#include "engine/scene/Template.h"
#include "support/GameTest.h"

namespace game {
namespace {

using AnimationEventListenerTest = GameTest;

TEST_F(AnimationEventListenerTest, NodesThatShareAClipEachHearTheirEventOnce) {
    Start(SaveBuilder::Veteran());
    const Template animated("Animated",
                            Json::Parse(R"({"Animator": {"controller": "Loading"}, "children": {"Logo": {}}})"));
    Node& first = animated.Instantiate(nullptr);
    Node& second = animated.Instantiate(nullptr);
    std::string heard;
    AnimationEventListener::Add(first, "Idle", 0.5f, [&] { heard += "1"; });
    AnimationEventListener::Add(second, "Idle", 0.5f, [&] { heard += "2"; });
    // A clip that the controller lacks is logged, and its callback is not called.
    AnimationEventListener::Add(second, "Nothing", 0.5f, [&] { heard += "?"; });
    EXPECT_TRUE(log.Contains("clip Nothing is not exist!!!"));

    Game().Wait(1);
    EXPECT_EQ(heard, "12");
    AnimationEventListener::Remove(first, "Idle");
    Game().Wait(3);
    EXPECT_EQ(heard, "12");
}

}  // namespace
}  // namespace game
