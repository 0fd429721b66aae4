/*
 * Tests the runtime's small building blocks in a bare World, without starting the game: finding a
 * manager, walking the update list and changing states. Order matters in the last two, so their
 * steps append letters to a shared trace that is compared as a whole.
 */
#include "game/foundation/SingletonMono.h"
#include "game/foundation/StateContext.h"
#include "game/foundation/UpdateSystem.h"
#include "support/GameTest.h"

namespace game {
namespace {

class RuntimeTest : public testing::Test {
protected:
    World world{
        {.title = {}, .packages = {}, .scenes = {}, .sortingLayers = {"Default"}, .defaultFont = {}, .icon = {}},
        16.f / 9};
    std::string trace;
};

struct Referee : SingletonMono<Referee> {};

TEST_F(RuntimeTest, AManagerComponentIsFoundBeforeOneIsMade) {
    Referee& placed = Node::Create("Placed").Add<Referee>();
    EXPECT_EQ(&Referee::Instance(), &placed);

    Node& second = Node::Create("Second");
    second.Add<Referee>();
    // Forgetting the instance forces a new search, which must find the first placed component
    // rather than the second or a new one.
    Referee::SetInstance(nullptr);
    EXPECT_EQ(&Referee::Instance(), &placed);

    placed.GetNode().Destroy();
    second.Destroy();
    // With both components destroyed, a node named after the type is made, and later calls keep to
    // it.
    Referee& made = Referee::Instance();
    EXPECT_EQ(made.GetNode().Name(), "Referee");
    EXPECT_EQ(&Referee::Instance(), &made);
}

struct Stepper final : IUpdateMono {
    explicit Stepper(Action action) : step(std::move(action)) {}
    void UpdateDo() override { step(); }
    bool IsEnable() const override { return isEnabled; }
    bool IsActive() const override { return true; }

    Action step;
    bool isEnabled = true;
};

TEST_F(RuntimeTest, TheUpdateListIsWalkedByIndex) {
    UpdateSystem& updates = UpdateSystem::Instance();
    Stepper late([&] { trace += "L"; });
    // Removing the entry at index 0 moves the next one into its place, so the walk goes on at
    // index 1 and misses it in this round. The entry added at the end is still reached.
    Stepper leaving([&] {
        trace += "a";
        updates.RemoveFormList(leaving);
        updates.AddToList(late);
    });
    Stepper skipped([&] { trace += "b"; });
    Stepper resting([&] { trace += "c"; });
    resting.isEnabled = false;
    // The second entry is added twice but kept once; a copy would have put a b into the first
    // round.
    for (Stepper* stepper : {&leaving, &skipped, &skipped, &resting}) updates.AddToList(*stepper);

    updates.UpdateDo();
    EXPECT_EQ(std::exchange(trace, {}), "aL");
    resting.isEnabled = true;
    updates.UpdateDo();
    EXPECT_EQ(trace, "bcL");
}

struct TracedState {
    void StateStart() {
        trace += "+" + name;
        if (onStart) onStart();
        trace += "." + name;
    }
    void StateEnd() { trace += "-" + name; }

    std::string& trace;
    std::string name;
    Action onStart;
};

TEST_F(RuntimeTest, AStateMayReplaceItselfWhileItStarts) {
    StateContext<TracedState> context;
    context.SetState(std::make_unique<TracedState>(
        trace, "A", [&] { context.SetState(std::make_unique<TracedState>(trace, "B", nullptr)); }));
    // B starts and finishes inside A's StateStart, which then still reads A's name for the last
    // part. The context must therefore keep A alive until that call returns.
    EXPECT_EQ(trace, "+A-A+B.B.A");
    EXPECT_EQ(context.Current()->name, "B");
}

}  // namespace
}  // namespace game
