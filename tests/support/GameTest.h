#pragma once

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <string_view>

#include "game/foundation/Prelude.h"
#include "playtest/Driver.h"
#include "support/SaveBuilder.h"

namespace game {

/// Runs the whole game, without a window, in a data folder of its own and with the log captured.
///
///     using ShopTest = GameTest;
///     TEST_F(ShopTest, Opens) {
///         Start(SaveBuilder::Veteran().Money("500"));
///         Tap("shop");
///         EXPECT_TRUE(Game().WaitFor("PopupShop"));
///     }
///
/// Names are patterns as `playtest::FindOnScreen` takes them. A step that cannot be taken throws, which fails the test.
class GameTest : public testing::Test {
protected:
    /// The driver, made from `settings` on first use. By itself it runs no frame, which is enough for a test that only
    /// needs the tables, the preferences or the clock, and lets one set faults before `Start`.
    playtest::Driver& Game();

    /// Plays through the loading screen, as a new player or from a save.
    void Start();
    void Start(const SaveBuilder& save);
    /// Quits in order and starts again after so much time.
    void Restart(double secondsAway = 0);
    /// Starts again with nothing more saved.
    void CrashAndRestart();

    /// Writes both copies of the save.
    void WriteSave(const std::string& text);
    /// The stored save, and its record of the main scene.
    Json StoredSave();
    Json StoredScene() { return StoredSave()["SceneDatas"]["1"]; }

    /// Waits until a tap can reach the node and it has stopped moving, and taps it.
    void Tap(std::string_view name);
    bool IsOnScreen(std::string_view name) { return Game().Find(name).has_value(); }
    /// The text of the frontmost label that is, or lies within, that node on the screen.
    std::string TextOf(std::string_view name);
    /// A node of the scene, shown or not, by a path that may start at any depth.
    Node& FindNode(std::string_view path);

    device::Settings settings;
    Log::Capture log;

private:
    std::optional<playtest::Driver> driver_;
};

}  // namespace game
