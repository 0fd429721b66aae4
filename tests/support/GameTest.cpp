/*
 * Drives a running game for the tests: starts or restarts it, writes and reads its stored saves,
 * and acts on nodes by name. The calls go through one driver, built when `Game()` is first used. A
 * save has to be in the preferences before the loading screen plays, so the overload with a
 * builder writes it first. Waits and lookups that fail throw `DriverError`.
 */
#include "support/GameTest.h"

namespace game {

using playtest::DriverError;

playtest::Driver& GameTest::Game() {
    if (!driver_) driver_.emplace(settings);
    return *driver_;
}

void GameTest::Start() {
    const auto isLoaded = [this] {
        // The scene name is tested first because `FindNode` throws when the scene lacks the loader
        // node.
        return Game().GetWorld().SceneName() == "Main" && !FindNode("SceneLoader").IsActive();
    };
    if (!Game().WaitUntil(isLoaded)) throw DriverError("the loading screen never went away");
}

void GameTest::Start(const SaveBuilder& save) {
    WriteSave(save.Text());
    Start();
}

void GameTest::Restart(double secondsAway) {
    Game().Restart(secondsAway);
    Start();
}

void GameTest::CrashAndRestart() {
    Game().Crash();
    Game().Start();
    Start();
}

void GameTest::WriteSave(const std::string& text) {
    for (const char* key : {"GameSave1", "GameSave2"}) Game().GetDevice().Preferences().SetString(key, text);
}

Json GameTest::StoredSave() {
    return Json::Parse(Game().GetDevice().Preferences().GetString("GameSave1"));
}

void GameTest::Tap(std::string_view name) {
    constexpr float kStillPixels = 2;
    std::optional<Vec2> last;
    const auto isReady = [&] {
        const std::optional<playtest::ScreenNode> found = Game().Find(name);
        // The exchange empties `last`, so a node that vanishes or cannot be touched between two
        // polls must be seen ready twice again.
        const std::optional<Vec2> before = std::exchange(last, std::nullopt);
        if (found && found->touchable) last = found->rect.Center();
        return before && last && Distance(*before, *last) < kStillPixels;
    };
    if (!Game().WaitUntil(isReady, 10)) throw DriverError(Format("no tap can reach \"{0}\"", name));
    Game().Tap(*last);
}

std::string GameTest::TextOf(std::string_view name) {
    std::vector<playtest::ScreenNode> labels = Game().Tree();
    // Nodes without text go first, so that the search picks among labels alone.
    std::erase_if(labels, [](const playtest::ScreenNode& node) { return !node.text; });
    const playtest::ScreenNode* label = playtest::FindOnScreen(labels, name);
    if (!label) throw DriverError(Format("\"{0}\" shows no text", name));
    return *label->text;
}

Node& GameTest::FindNode(std::string_view path) {
    Node* node = Game().GetWorld().Root().Search(path);
    if (!node) throw DriverError(Format("the scene has no node \"{0}\"", path));
    return *node;
}

}  // namespace game
