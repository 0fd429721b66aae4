/*
 * Checks how queued pointer and key events find their nodes and which handlers they reach. Events
 * wait in the world's EventSystem until a frame handles them, so the tests queue first and then
 * call Run, while Hits asks for the raycast directly. The fixture supplies a camera for colliders
 * and a 1080 by 1920 canvas for UI nodes.
 */
#include "engine/input/EventSystem.h"
#include "engine/scene/Camera.h"
#include "engine/scene/WorldTest.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/TextField.h"

namespace engine {
namespace {

using testing::ElementsAre;

// The middle of the screen, where nodes made without a position lie.
constexpr Vec2 kCenter{540, 960};

struct Grabbable final : Component, PressHandler, ClickHandler, DragHandler {
    void OnPointerDown(PointerEvent&) override { seen->push_back("down"); }
    void OnPointerUp(PointerEvent&) override { seen->push_back("up"); }
    void OnPointerClick(PointerEvent&) override { seen->push_back("click"); }
    void OnBeginDrag(PointerEvent&) override { seen->push_back("begin"); }
    void OnDrag(PointerEvent&) override { seen->push_back("drag"); }
    void OnEndDrag(PointerEvent&) override { seen->push_back("end"); }

    std::vector<std::string>* seen = nullptr;
};

// Hides its own node from within the enter callback, as a collected item that is reused later
// would.
struct Pickup final : Component, HoverHandler {
    void OnPointerEnter(PointerEvent&) override {
        ++collected;
        GetNode().SetActive(false);
    }

    int collected = 0;
};

class PointerTest : public WorldTest {
protected:
    void Drag(Vec2 from, Vec2 to) {
        events.QueuePointerDown(from);
        events.QueuePointerMove(to);
        events.QueuePointerUp(to);
        Run(1);
    }

    std::vector<std::string> Hits() {
        std::vector<std::string> names;
        for (const Node* node : events.Raycast(kCenter)) names.push_back(node->Name());
        return names;
    }

    EventSystem& events = world.Events();
    Camera& camera = *Make(R"({"Camera": {}})").Get<Camera>();
    Node& screen = Make(R"({"Canvas": {"reference": [1080, 1920]}})");
};

TEST_F(PointerTest, AReleaseSendsUpClickAndEndDragToTheNodeThatWasPressed) {
    Make(R"({"layer": 8, "BoxCollider": {"size": 2}})").Add<Grabbable>().seen = &seen;
    Drag(kCenter, kCenter + Vec2{5, 0});
    // 5 units are too short for a drag, so this stays a plain click.
    EXPECT_THAT(Seen(), ElementsAre("down", "up", "click"));
    Drag(kCenter, kCenter + Vec2{50, 0});
    // A drag does not rule out a click: the release is still over the same node. The end of the
    // drag comes last.
    EXPECT_THAT(Seen(), ElementsAre("down", "begin", "drag", "up", "click", "end"));
    Drag(kCenter, {0, 0});
    // Released away from the node, the press gives no click, but "up" and "end" still go to the
    // node that was pressed.
    EXPECT_THAT(Seen(), ElementsAre("down", "begin", "drag", "up", "end"));

    events.QueuePointerDown(kCenter);
    Run(1);
    // With an empty mask no collider can be hit, so the "up" caused by the pause must come from
    // the remembered press.
    camera.SetEventMask(0);
    world.NotifyPause(true);
    EXPECT_THAT(Seen(), ElementsAre("down", "up"));
}

TEST_F(PointerTest, APooledNodeIsEnteredAgainByTheNextTap) {
    Pickup& pickup = Make(R"({"BoxCollider": {}})").Add<Pickup>();
    for (int tap = 0; tap < 2; ++tap) {
        pickup.GetNode().SetActive(true);
        // No release comes between the taps, so hiding the node must itself make the pointer
        // forget that it had entered.
        events.QueuePointerDown(kCenter);
        Run(1);
    }
    EXPECT_EQ(pickup.collected, 2);
}

TEST_F(PointerTest, TouchesFollowTheDrawingOrderAcrossCollidersAndCanvases) {
    Make(R"({"name": "Lifted", "layer": 11, "BoxCollider": {"sortingLayer": "Front"}})");
    Make(R"({"name": "Field", "layer": 8, "BoxCollider": {"sortingLayer": "Back"}})");
    Node& popup = Make(R"({"Canvas": {"order": 1}, "children": {
        "Glass": {"size": 100, "Image": {"color": "#00000000", "touchable": true}},
        "Picture": {"size": 100, "Image": {}},
        "Window": {"position": [500, 0], "size": 100, "Mask": {}, "children": {
            "Clipped": {"size": 2000, "Image": {"touchable": true}}}}}})",
                       &screen);
    Make(R"({"name": "Bar", "size": 100, "Image": {"touchable": true}})", &screen);
    // Glass is hit although fully transparent, because it is touchable; Picture is not touchable.
    // Clipped covers the centre, but its masking Window spans only 450 to 550 to the right of it.
    EXPECT_THAT(Hits(), ElementsAre("Lifted", "Glass", "Bar", "Field"));

    // Keeps layer 8, which is Field, and drops Lifted on layer 11.
    camera.SetEventMask(1 << 8);
    popup.Get<Canvas>()->SetEnabled(false);
    EXPECT_THAT(Hits(), ElementsAre("Bar", "Field"));

    screen.Get<Canvas>()->SetBlockedByColliders(true);
    // A collider blocks the canvas even from the sorting layer behind it.
    EXPECT_THAT(Hits(), ElementsAre("Field"));
}

TEST_F(PointerTest, DraggingAListScrollsItWithoutPressingItsButtonAndSpringsBack) {
    Node& list = Make(R"({"size": 400, "Image": {}, "ScrollView": {}, "children": {"Content": {"size": [400, 700],
        "children": {"Row": {"anchor": "fill", "Image": {}, "Button": {}}}}}})",
                      &screen);
    list.GetBelow<Button>()->onClick.Add([this] { seen.push_back("clicked"); });

    events.QueuePointerDown(kCenter);
    events.QueuePointerMove(kCenter + Vec2{0, 20});
    events.QueuePointerMove(kCenter + Vec2{0, 120});
    Run(1);
    // Scrolling counts from where the drag began, at 20, so the move to 120 gives 100.
    EXPECT_NEAR(list.Get<ScrollView>()->Offset(), 100, 0.1f);
    events.QueuePointerUp(kCenter + Vec2{0, 900});
    Run(120);
    // The release lies far beyond the end. Two seconds later the list rests at its limit, 700 -
    // 400 = 300.
    EXPECT_FLOAT_EQ(list.Get<ScrollView>()->Offset(), 300);
    // The press landed on the row's button, but the drag took it over, so nothing was clicked.
    EXPECT_THAT(Seen(), ElementsAre());

    Drag(kCenter, kCenter);
    EXPECT_THAT(Seen(), ElementsAre("clicked"));
}

TEST_F(PointerTest, ATextFieldKeepsTheKeysWhileItIsEdited) {
    TextField& field =
        *Make(R"({"size": 200, "Image": {}, "TextField": {}, "children": {"Text": {"Label": {}}}})", &screen)
             .Get<TextField>();
    field.onEndEdit.Add([this](const std::string& text) { seen.push_back(text); });
    Drag(kCenter, kCenter);
    events.QueueText("12円");
    // Removes the whole last character, which is several bytes long in UTF-8.
    events.QueueKey("Backspace");
    events.QueueKey("Escape");
    events.QueueKey("K");
    Run(1);
    EXPECT_THAT(Seen(), ElementsAre("12"));
    // Escape ended the edit and was used up by the field. K came after it in the same frame and is
    // reported as usual.
    EXPECT_FALSE(events.WasKeyPressed("Escape"));
    EXPECT_TRUE(events.WasKeyPressed("K"));
}

}  // namespace
}  // namespace engine
