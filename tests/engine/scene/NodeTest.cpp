/*
 * Checks the life of nodes: the order of component callbacks, destruction during a frame,
 * reparenting, canvas anchoring and the errors of faulty templates. The callback tests hang
 * Witness components below an inactive group, and each callback adds a line with the node's name
 * to the fixture's list. Waking the group starts the callbacks, and Seen() returns the lines and
 * clears them for the next step.
 */
#include "engine/core/ContentError.h"
#include "engine/scene/Fields.h"
#include "engine/scene/WorldTest.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

struct Witness final : Component {
    void OnCreated() override { Note("created"); }
    void OnEnable() override { Note("enable"); }
    void OnDisable() override { Note("disable"); }
    void OnFirstFrame() override { Note("first"); }
    void OnDestroy() override { Note("destroy"); }
    void OnFrame() override {
        Note("frame");
        if (onFrame) onFrame();
    }
    void Note(const std::string& what) { seen->push_back(GetNode().Name() + " " + what); }

    std::vector<std::string>* seen = nullptr;
    Action onFrame;
};

class NodeTest : public WorldTest {
protected:
    // The parent must be inactive: on an active node the first callbacks could run inside Add,
    // while the witness's list is still null.
    Witness& AddWitness(const std::string& name, Node& sleepingParent) {
        Witness& witness = Node::Create(name, &sleepingParent).Add<Witness>();
        witness.seen = &seen;
        return witness;
    }
};

TEST_F(NodeTest, CallbacksFollowActivityInOrder) {
    Node& group = Make(R"({"active": false})");
    Witness& a = AddWitness("a", group);
    AddWitness("b", group);
    Run(1);
    EXPECT_THAT(Seen(), ElementsAre());

    group.SetActive(true);
    Run(1);
    // Each node is created and enabled before the next one, but both get their first-frame call
    // before either gets a frame.
    EXPECT_THAT(Seen(), ElementsAre("a created", "a enable", "b created", "b enable", "a first", "b first", "a frame",
                                    "b frame"));

    a.SetEnabled(false);
    Run(1);
    a.SetEnabled(true);
    Run(1);
    // Enabling again repeats neither "created" nor "first", and it moves a behind b in the frame
    // order.
    EXPECT_THAT(Seen(), ElementsAre("a disable", "b frame", "a enable", "b frame", "a frame"));
}

TEST_F(NodeTest, ANodeMayBeDestroyedDuringTheFrameWalk) {
    Node& group = Make(R"({"active": false})");
    Witness& a = AddWitness("a", group);
    const Ref<Witness> b = &AddWitness("b", group);
    a.onFrame = [&] {
        // Destroy runs the disable and destroy callbacks before it returns, yet the component and
        // its node's name must stay readable until this callback ends.
        group.Destroy();
        a.Note("still readable");
    };
    group.SetActive(true);
    // Drops the created and enable lines, which SetActive has already caused without a frame.
    Seen();

    Run(2);
    // There is no "b frame": b was destroyed before the walk reached it.
    EXPECT_THAT(Seen(), ElementsAre("a first", "b first", "a frame", "a disable", "b disable", "a destroy", "b destroy",
                                    "a still readable"));
    EXPECT_FALSE(b);
    EXPECT_EQ(world.Root().ChildCount(), 0);
}

TEST_F(NodeTest, ReparentingKeepsTheWorldTransformUnlessToldNotTo) {
    Node& holder = Make(R"({"position": [10, 0], "scale": 2, "rotation": 90, "size": [100, 50]})");
    Node& node = Make(R"({"position": [3, 4], "anchor": "top-right"})");

    node.SetParent(&holder);
    EXPECT_LT(Distance(node.Position(), {3, 4}), 1e-4f);
    // The holder's scale of 2 is cancelled by a local 0.5, which keeps the world scale at 1.
    EXPECT_EQ(node.LocalScale(), Vec2::All(0.5f));
    EXPECT_FLOAT_EQ(node.Rotation(), 0);

    const Vec2 anchored = node.AnchoredPosition();
    node.SetParent(nullptr, Keep::Local);
    // Without a parent there is no rectangle to anchor to, so the kept anchored offset becomes the
    // position itself.
    EXPECT_EQ(node.Position(), anchored);
}

TEST_F(NodeTest, ARootCanvasCoversTheCameraAndAnchorsFollowIt) {
    Node& canvas = Make(R"({"Canvas": {"reference": [1080, 1920]}, "children": {
        "Bar": {"anchor": "fill-top", "pivot": [0.5, 1], "size": [-80, 200]}}})");
    // The camera comes after the canvas and no frame is run, so the rectangle read below must
    // already follow it.
    Make(R"({"Camera": {"size": 19.2}})");

    const Rect bar = canvas.Find("Bar")->WorldRect();
    // The camera shows 2 * 19.2 = 38.4 units for 1920 canvas units, a scale of 0.02. The bar is
    // (1080 - 80) * 0.02 = 20 wide and 200 * 0.02 = 4 high, so it reaches from 19.2 down to 15.2.
    EXPECT_LT(Distance(bar.min, {-10, 15.2f}), 1e-3f);
    EXPECT_LT(Distance(bar.max, {10, 19.2f}), 1e-3f);
}

TEST_F(NodeTest, FaultyTemplatesNameThePlaceAndLeaveNothingBehind) {
    // Make names each template "Test", which is why the expected places start with it.
    const std::pair<const char*, const char*> cases[] = {
        {R"({"children": {"A": {"Sprocket": {}}}})", R"(Test/A: "Sprocket" is not a known component)"},
        {R"({"children": {"A": {"positon": [1, 2]}}})", R"(Test/A: "positon" is not a known field)"},
        {R"({"Camera": {"size": "big"}})", R"(Test Camera: "size" cannot use "big")"},
        {R"({"Camera": {"background": "#12"}})", "expected #RRGGBB"},
        {R"({"anchor": "middle"})", R"(cannot use "middle")"},
        {R"({"Slider": {}})", R"(Test Slider: "Fill" needs a node)"},
        {R"({"Canvas": {"sortingLayer": "Sky"}})", R"(no sorting layer "Sky")"},
    };
    for (const auto& [json, message] : cases) {
        EXPECT_THAT([&] { Make(json); }, testing::ThrowsMessage<ContentError>(HasSubstr(message)));
    }
    // Nodes built before the error was thrown must be gone from the root too.
    EXPECT_EQ(world.Root().ChildCount(), 0);
}

}  // namespace
}  // namespace engine
