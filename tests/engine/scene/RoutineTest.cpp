/*
 * Checks when routines take their steps and what ends them, and that a signal survives a listener
 * removing itself. Stamp records a word with the current frame number, so the expected lists show
 * both the order of the steps and the frame in which each ran.
 */
#include "engine/scene/WorldTest.h"

namespace engine {
namespace {

using testing::ElementsAre;

class RoutineTest : public WorldTest {
protected:
    void Stamp(const std::string& what) { seen.push_back(what + " " + std::to_string(world.FrameCount())); }

    Routine Inner() {
        Stamp("inner");
        co_await Seconds(0.5f);
    }

    Routine Outer() {
        Stamp("start");
        co_await NextFrame();
        co_await Inner();
        Stamp("back");
        co_await EndOfFrame();
        Stamp("end");
    }

    Routine AfterRealSeconds(float seconds) {
        co_await RealSeconds(seconds);
        Stamp("real");
    }

    Routine RunsThen(Action action) {
        // Waiting first lets Launch return, so that the handle the action uses has been assigned.
        co_await NextFrame();
        action();
        Stamp("rest of the step");
        co_await NextFrame();
        Stamp("next step");
    }
};

TEST_F(RoutineTest, TheFirstStepRunsAtOnceAndNestedRoutinesCostNoFrame) {
    const RoutineHandle handle = Launch(Outer());
    EXPECT_THAT(Seen(), ElementsAre("start 0"));
    Run(40);
    // Frame 1 enters Inner directly. Its 0.5 seconds take 30 frames, and frame 31 holds both the
    // return to Outer and the end of the frame.
    EXPECT_THAT(Seen(), ElementsAre("inner 1", "back 31", "end 31"));
    EXPECT_FALSE(handle.IsRunning());
}

TEST_F(RoutineTest, ARoutineMayStopItselfOrDestroyItsOwner) {
    RoutineHandle self;
    self = Launch(RunsThen([&] { self.Stop(); }));
    Node& node = Node::Create("Owner");
    node.Add<Component>().StartRoutine(RunsThen([&] { node.Destroy(); }));
    Run(3);
    // Stopping or destroying the owner takes effect at the next wait: the current step finishes,
    // and "next step" never comes.
    EXPECT_THAT(Seen(), ElementsAre("rest of the step 1", "rest of the step 1"));
}

TEST_F(RoutineTest, AnOwnedRoutineEndsWithItsNodesActivity) {
    Node& node = Node::Create("Owner");
    Component& owner = node.Add<Component>();
    owner.StartRoutine(Outer());
    node.SetActive(false);
    // On an inactive node not even the first step runs, and waking the node does not bring back
    // the earlier routine.
    owner.StartRoutine(Outer());
    node.SetActive(true);
    Run(40);
    EXPECT_THAT(Seen(), ElementsAre("start 0"));
}

TEST_F(RoutineTest, ALongFrameCountsInFullOnlyAsRealTime) {
    Launch(AfterRealSeconds(2));
    After(2, [this] { Stamp("game"); });
    for (int frame = 0; frame < 7; ++frame) world.Frame(1);
    // Real time reaches 2 after two frames of one second. Game time takes only part of so long a
    // frame, about a third of a second, and gets there in frame 6.
    EXPECT_THAT(Seen(), ElementsAre("real 2", "game 6"));
}

TEST_F(RoutineTest, AListenerMayRemoveItself) {
    Signal<> signal;
    Signal<>::Id id = 0;
    // 40 characters are too long for the usual in-place string storage, so the note lives on the
    // heap and reading it after Remove shows that the running listener is kept alive.
    id = signal.Add([&, note = std::string(40, 'x')] {
        signal.Remove(id);
        seen.push_back(note.substr(39));
    });
    signal.Add([&] { seen.push_back("y"); });
    signal();
    signal();
    EXPECT_THAT(Seen(), ElementsAre("x", "y", "y"));
}

}  // namespace
}  // namespace engine
