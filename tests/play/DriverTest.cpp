/*
 * Exercises the driver that runs a game from code: commands, finding nodes, pointer, pause, crash,
 * restart and clock. Probes append each callback to a preference under their node's name, and the
 * tests read it back as one string. Preferences outlast a run, so finished notes are still there
 * after a crash and a new start.
 */
#include "playtest/Driver.h"

#include <gmock/gmock.h>

#include "common/TemporaryFolder.h"
#include "engine/core/Files.h"
#include "engine/draw/ScreenCapture.h"
#include "engine/input/BoxCollider.h"
#include "engine/input/PointerEvent.h"
#include "engine/scene/Camera.h"
#include "playtest/Commands.h"

namespace playtest {
namespace {

using namespace engine;
using device::Device;

/// Notes in the preferences everything that happens to it.
class DriverProbe final : public Component, public ClickHandler, public PressHandler {
    void OnPointerUp(PointerEvent&) override { Note("up"); }
    void OnPointerClick(PointerEvent&) override { Note("click"); }
    void OnPause(bool isPaused) override { Note(isPaused ? "pause" : "resume"); }
    void OnQuit() override { Note("quit"); }

    void Note(const std::string& event) const {
        device::Preferences& preferences = Device::Current().Preferences();
        preferences.SetString(GetNode().Name(), preferences.GetString(GetNode().Name()) + event + " ");
    }
};

class DriverTest : public testing::Test {
protected:
    // The driver is a member and complete before this body runs, so there is a world to take the
    // camera.
    DriverTest() { Node::Create("Camera").Add<Camera>(); }

    /// One world unit square: 50 pixels of the window.
    static void AddProbe(const std::string& name, Vec2 position, Node* parent = nullptr) {
        Node& node = Node::Create(name, parent);
        node.SetPosition(position);
        node.Add<BoxCollider>();
        node.Add<DriverProbe>();
    }
    std::string Events(std::string_view name) { return game.GetDevice().Preferences().GetString(name); }

    Driver game{{}, {.sortingLayers = {"Default"}}, {}};
};

TEST_F(DriverTest, TheTreeTellsWhatATapReachesAndNamesFindIt) {
    Node& panel = Node::Create("Panel", &Node::Create("Popup"));
    AddProbe("Covered", {2, 4}, &panel);
    AddProbe("Cover", {2, 4}, &panel);
    AddProbe("Cover", {-2, 0});
    AddProbe("Outside", {20, 0});
    // Cover comes after Covered at the same place and takes its touches, so only Cover is
    // touchable. World (2, 4) is pixel (370, 280), and half of the 50 pixels less gives 345 and
    // 255.
    EXPECT_EQ(Execute(game, "tree Popup").Dump(),
              R"({"ok":true,"nodes":[{"path":"Popup/Panel/Covered","rect":[345,255,50,50]},)"
              R"({"path":"Popup/Panel/Cover","rect":[345,255,50,50],"touchable":true}]})");

    const Vec2 inPopup{370, 280}, alone{170, 480};
    // The plain Cover means the one at the top level here, a path may leave out Panel, and #0 and
    // #1 count equal names, the popup's first.
    for (const auto& [name, centre] : std::vector<std::pair<std::string, Vec2>>{{"Cover", alone},
                                                                                {"Popup/Cover", inPopup},
                                                                                {"Popup", inPopup},
                                                                                {"Cover#0", inPopup},
                                                                                {"Cover#1", alone}}) {
        EXPECT_LT(Distance(game.Locate(name), centre), 0.1f) << name;
    }
    // Not found are a part of a name, levels in the wrong order, a number past the last and a node
    // outside the window, 1000 pixels from its middle.
    for (const char* name : {"over", "Panel/Popup/Cover", "Cover#2", "Outside"}) EXPECT_FALSE(game.Find(name)) << name;

    Execute(game, "tap 370 280");
    EXPECT_EQ(Execute(game, "pref Cover")["value"], "up click ");
    EXPECT_EQ(Events("Covered"), "");
}

TEST_F(DriverTest, ABadCommandIsRefusedAndRunsNoFrame) {
    for (const char* line :
         {"jump", "wait", "wait -1", "wait soon", "wait 1 2", "tap 5", "tap Nobody", "up 3", "shot"}) {
        EXPECT_EQ(Execute(game, line)["ok"], false) << line;
    }
    EXPECT_EQ(game.GetWorld().FrameCount(), 0);
}

TEST_F(DriverTest, APauseLetsGoOfThePointerAndIsSavedAtOnce) {
    AddProbe("Probe", {});
    game.Down(game.Locate("Probe"));
    game.App().SetPaused(true);
    game.App().SetPaused(true);
    // No frame is run between the pause and the crash, so the notes survive only if the pause
    // itself saves them.
    game.Crash();
    game.Start();
    EXPECT_EQ(Events("Probe"), "up pause ");
}

TEST_F(DriverTest, ACrashKeepsEveryFinishedFrameAndNothingElse) {
    AddProbe("Probe", {});
    game.Tap("Probe");
    // Set after the last finished frame, so no save covers it.
    game.GetDevice().Preferences().SetString("Unfinished", "lost");
    game.Crash();
    EXPECT_THROW(game.Frames(1), DriverError);
    game.Start();
    EXPECT_EQ(Events("Probe"), "up click ");
    EXPECT_FALSE(game.Pref("Unfinished"));
}

TEST_F(DriverTest, TheGameMayRestartAndQuitItselfWhileTheClockGoesOn) {
    const DateTime start = game.Clock().Now();
    AddProbe("Probe", {});
    game.Away(100);
    game.GetDevice().RequestRestart();
    game.Frames(59);
    EXPECT_EQ(game.Runs(), 2);
    EXPECT_EQ(Events("Probe"), "pause resume quit ");
    // The restart does not set the clock back: 100 seconds away and the frames add up to 101.
    EXPECT_EQ(game.Clock().Now(), start.AddSeconds(101));

    game.GetDevice().RequestQuit();
    game.Wait(1);
    EXPECT_FALSE(game.IsRunning());
}

TEST_F(DriverTest, AScreenshotThatTheGameAsksForIsThereAfterTheFrame) {
    const TemporaryFolder folder;
    ScreenCapture::Request(folder / "share.png");
    game.Frames(1);
    // A missing file reads as empty text and fails the match. These four bytes open every PNG
    // file.
    EXPECT_THAT(ReadFile(folder / "share.png").value_or(""), testing::StartsWith("\x89PNG"));
}

}  // namespace
}  // namespace playtest
