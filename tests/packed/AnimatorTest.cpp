/*
 * Steps an animated box frame by frame and checks its state, its child's transform and the events
 * heard. The fixture packs a controller whose Show clip leads on to a looping Idle. Show moves
 * Body's x from 0 to 60 in a second, so a frame of a sixtieth adds one unit.
 */
#include "engine/animation/Animator.h"

#include "packed/PackedTest.h"

namespace engine {
namespace {

struct EventEar final : Component, AnimationEventHandler {
    void OnEvent(float parameter) override {
        heard.push_back(parameter);
        if (onEvent) onEvent();
    }

    std::vector<float> heard;
    Action onEvent;
};

class AnimatorTest : public PackedTest {
protected:
    Animator& MakeBox() {
        Pack({{"Box.animator.json", R"({"default": "Show",
            "states": {"Show": {"clip": "Box_Show", "next": "Idle"}},
            "clips": {
                "Box_Show": {"length": 1, "tracks": {"Body:x": [[0, 0], [1, 60, "Linear"]]}},
                "Idle": {"length": 0.5, "loop": true, "tracks": {"Body:scale": 2}},
                "Gone": {"length": 0.5}}})"}});
        return *Make(R"({"Animator": {"controller": "Box"}, "children": {"Body": {"position": [7, 0]}}})")
                    .Get<Animator>();
    }

    Animator& box = MakeBox();
    Node& body = box.GetNode().Child(0);
    EventEar& ear = box.GetNode().Add<EventEar>();
};

TEST_F(AnimatorTest, PlayShowsAtOnceAndRestartsTheRunningStateOnlyWithATime) {
    Run(10);
    // An unknown name and the running state without a time both change nothing, so ten frames
    // still give 10.
    box.Play("Nonsense");
    box.Play("Show");
    EXPECT_EQ(box.ClipName(), "Box_Show");
    EXPECT_NEAR(body.LocalPosition().x, 10, 1e-3f);

    box.Play("Show", 0.5f);
    EXPECT_NEAR(body.LocalPosition().x, 30, 1e-3f);
    box.Play("Gone");
    EXPECT_EQ(box.StateName(), "Gone");
    EXPECT_EQ(box.ClipLength(), 0.5f);
}

TEST_F(AnimatorTest, AStateLeadsOnByItselfAndOnlyReactivationStartsOver) {
    Run(59);
    EXPECT_EQ(box.StateName(), "Show");
    Run(2);
    EXPECT_EQ(box.StateName(), "Idle");
    // Idle has no track for x, so Body returns to the 7 it was made with.
    EXPECT_EQ(body.LocalPosition().x, 7);

    box.SetEnabled(false);
    box.SetEnabled(true);
    EXPECT_EQ(body.LocalScale().x, 2);

    box.GetNode().SetActive(false);
    box.GetNode().SetActive(true);
    EXPECT_EQ(box.StateName(), "Show");
    EXPECT_EQ(body.LocalScale().x, 1);
}

TEST_F(AnimatorTest, EachEventIsHeardOnceALapHoweverLongTheFrames) {
    box.Controller().FindClip("Box_Show")->events = {{0, 1}, {1, 2}};
    box.Controller().FindClip("Idle")->events = {{0.1f, 3}};
    // Of these 2.4 seconds Show takes one; the other 1.4 pass Idle's mark at 0.1, 0.6 and 1.1.
    for (int frame = 0; frame < 8; ++frame) world.Frame(0.3f);
    EXPECT_THAT(ear.heard, testing::ElementsAre(1, 2, 3, 3, 3));
}

TEST_F(AnimatorTest, AStatePlayedByTheLastEventBeatsTheAutomaticOne) {
    // The event falls on the clip's end, the moment when Show also leads on to Idle.
    box.Controller().FindClip("Box_Show")->events = {{1, 0}};
    ear.onEvent = [this] { box.Play("Gone"); };
    Run(120);
    EXPECT_EQ(box.StateName(), "Gone");
}

}  // namespace
}  // namespace engine
