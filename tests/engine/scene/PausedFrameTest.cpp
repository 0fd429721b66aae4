/*
 * Checks that a paused frame advances just the nodes marked to run while paused. Two Clockwork
 * components measure the time they receive through the frame callback, a routine and a tween, one
 * below a marked card and one in the ordinary game. The test compares readings taken before and
 * after a second of paused frames, then runs normal frames to see the game resume.
 */
#include "engine/routine/Routine.h"
#include "engine/scene/Node.h"
#include "engine/scene/WorldTest.h"
#include "engine/tween/Tween.h"

namespace engine {
namespace {

/// Counts the frame time that reaches it by each way there is.
class Clockwork final : public Component {
public:
    float inFrames = 0;
    float inRoutine = 0;
    float inTween = 0;

private:
    void OnFirstFrame() override {
        StartRoutine(Count());
        // Going linearly from 0 to 10 in 10 seconds, the value equals the seconds the tween has
        // run.
        tween::Value(
            0, 10, 10, [this](float value) { inTween = value; }, this)
            .SetEase(Ease::Linear);
    }
    void OnFrame() override { inFrames += DeltaTime(); }

    Routine Count() {
        for (;;) {
            // This wait ends each turn of the endless loop; without it the first step would never
            // return.
            co_await NextFrame();
            inRoutine += DeltaTime();
        }
    }
};

TEST_F(WorldTest, APausedFrameRunsOnlyWhatRunsWhilePausedAndTimeStandsStill) {
    Node& card = Node::Create("Card");
    card.SetRunsWhilePaused(true);
    // The mark is set on the card, so the button below it has to inherit it.
    Clockwork& onCard = Node::Create("Button", &card).Add<Clockwork>();
    Clockwork& inGame = Node::Create("Game").Add<Clockwork>();
    int unowned = 0;
    EveryFrame([&] { ++unowned; });
    bool isDue = false;
    After(0.1f, [&] { isDue = true; });
    // Lets OnFirstFrame start the routine and the tween before the first readings.
    Run(2);

    const auto counts = [](const Clockwork& clockwork) {
        return std::vector{clockwork.inFrames, clockwork.inRoutine, clockwork.inTween};
    };
    const std::vector<float> cardBefore = counts(onCard);
    const std::vector<float> gameBefore = counts(inGame);
    const double gameTime = world.GameTime();
    const double realTime = world.RealTime();
    const int unownedBefore = unowned;
    for (int frame = 0; frame < 60; ++frame) world.PausedFrame(1.f / 60);
    // Differences are compared because the three ways need not have started on the same frame. 60
    // frames of 1/60 add 1 second to each.
    for (int way = 0; way < 3; ++way) EXPECT_NEAR(counts(onCard)[way] - cardBefore[way], 1, 1e-4) << way;
    EXPECT_EQ(counts(inGame), gameBefore);
    EXPECT_EQ(unowned, unownedBefore);
    EXPECT_FALSE(isDue);
    EXPECT_EQ(world.GameTime(), gameTime);
    EXPECT_EQ(world.RealTime(), realTime);

    // The game goes on from where it stood.
    Run(6);
    EXPECT_EQ(unowned, unownedBefore + 6);
    EXPECT_NEAR(inGame.inFrames - gameBefore[0], 0.1, 1e-4);
    // 2 + 6 normal frames exceed the 0.1 seconds; the 60 paused ones did not count towards it.
    EXPECT_TRUE(isDue);
}

}  // namespace
}  // namespace engine
