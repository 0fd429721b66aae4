/*
 * Follows the game from launch to the main scene under different devices, languages, screens and
 * service faults. Most tests change the settings or faults first and then restart, because
 * start-up is when these are read. Results are taken from the loading bar, the scene events, the
 * log and the game clock.
 */
#include "engine/scene/SceneEvents.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Slider.h"
#include "game/data/LocalizationTable.h"
#include "game/foundation/DpiSystem.h"
#include "game/foundation/PreLoadSystem.h"
#include "game/foundation/ResourceStation.h"
#include "game/progress/PlayerPrefsSystem.h"
#include "support/GameTest.h"

namespace game {
namespace {

using StartUpTest = GameTest;

TEST_F(StartUpTest, TheBarRisesUntilTheMainSceneIsReady) {
    // One frame has to run before the loader's node can be looked up.
    Game().Frames(1);
    const Node& loader = FindNode("SceneLoader");
    std::vector<float> progress;
    ASSERT_TRUE(Game().WaitUntil([&] {
        // The bar is sampled on each check of the condition, including the last one, when the
        // loader has gone inactive.
        progress.push_back(loader.GetBelow<Slider>()->Value());
        return !loader.IsActive();
    }));

    EXPECT_TRUE(std::ranges::is_sorted(progress));
    // Each of these values must be seen at least once, so no early stage may be jumped over.
    for (const float step : {0.1f, 0.15f, 0.2f}) EXPECT_GT(std::ranges::count(progress, step), 0) << step;
    EXPECT_GT(progress.back(), 0.25f);
    EXPECT_EQ(Game().GetWorld().SceneName(), "Main");
    EXPECT_TRUE(PreLoadSystem::Preloaded());
    EXPECT_TRUE(log.Contains("PlayerPrefsSystem.IsConnectGPS:False"));
}

TEST_F(StartUpTest, TheMainSceneReplacesTheLoadingSceneOnce) {
    Game();
    std::string heard;
    // The listeners are added before the loading scene opens, so its own events are heard too; the
    // empty name before the first > means that no scene was active. At the change, the old scene
    // unloads before the new one becomes active and reports itself loaded.
    SceneEvents& scenes = SceneEvents::Current();
    scenes.unloaded.Add([&](const std::string& scene) { heard += " -" + scene; });
    scenes.activeChanged.Add([&](const std::string& from, const std::string& to) { heard += " " + from + ">" + to; });
    scenes.loaded.Add([&](const std::string& scene) { heard += " +" + scene; });
    Start();
    EXPECT_EQ(heard, " >Loading +Loading -Loading Loading>Main +Main");
}

TEST_F(StartUpTest, TheGameServicesCannotKeepItFromStarting) {
    const auto secondsToStart = [&](const device::Faults& faults) {
        // The restart sets the clock back, and the faults are in place before Start, so GameTime
        // measures this start alone.
        Game().Restart();
        log.Clear();
        PlayerPrefsSystem::SetIsConnectGPS(true);
        Game().GetDevice().Faults() = faults;
        Start();
        return Game().GetWorld().GameTime();
    };
    device::Faults faults;
    faults.signIn.never = true;
    // A sign-in that gives no answer is dropped after 5 s, and the rest of the start may take up
    // to one second more.
    EXPECT_NEAR(secondsToStart(faults), 5.5, 0.5);
    EXPECT_TRUE(log.Contains("GooglePlayServices SignIn 5s TimeOut"));

    // The silent sign-in fault is still set, so a quick start shows that being offline skips the
    // wait altogether.
    faults.offline = true;
    EXPECT_LT(secondsToStart(faults), 1);
    EXPECT_TRUE(log.Contains("network is not reachable"));
}

TEST_F(StartUpTest, TheDevicesLanguageReplacesTheStoredOne) {
    // A plain zh gives the traditional text, and a language without its own, such as German, falls
    // back to English. The language stored by one case is still there in the next and has to give
    // way.
    const std::tuple<const char*, const char*, const char*> cases[] = {{"ja_JP", "ジェム", "GenJyuuGothic-P-Bold"},
                                                                       {"zh_CN", "宝石", "FZHei"},
                                                                       {"zh", "寶石", "GenJyuuGothic-P-Bold"},
                                                                       {"de_DE", "Gem", "Baloo-Regular"}};
    for (const auto& [locale, gem, font] : cases) {
        Game().Settings().locale = locale;
        Restart();
        const auto& texts = ResourceStation::LoadJson<LocalizationTable>();
        EXPECT_EQ(texts.LocalizationText("Item_Gem_Name"), gem);
        EXPECT_EQ(texts.DefaultFont(), font);
        EXPECT_NE(ResourceStation::LoadSdfFont(texts.SdfDefaultFont()), nullptr);
    }
}

TEST_F(StartUpTest, TheScreensShapeChoosesTheLayout) {
    // The shape is named by height over width in hundredths, and sizes between two shapes go to
    // one of them: 1340 / 1000 = 1.34 already counts as 160, 2320 / 1000 = 2.32 is still 217, and
    // 2340 / 1000 = 2.34 is 233.
    const std::tuple<int, int, int> cases[] = {
        {1536, 2048, 133}, {1000, 1340, 160}, {1080, 1920, 178}, {1080, 2160, 200}, {1080, 2340, 217},
        {1440, 2960, 217}, {1000, 2200, 217}, {1000, 2320, 217}, {1080, 2520, 233}, {1000, 2340, 233}};
    for (const auto& [width, height, shape] : cases) {
        Game().Settings().size = {width, height};
        Restart();
        EXPECT_EQ(static_cast<int>(DpiSystem::NowDPI()), shape) << width << " x " << height;
        // The canvas must have taken the resolution that belongs to the chosen shape.
        EXPECT_EQ(FindNode("UIStation").Get<Canvas>()->ReferenceResolution(), DpiSystem::GetDpiValue().Resolutions);
    }
}

}  // namespace
}  // namespace game
