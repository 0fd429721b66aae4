// What the engine adds to drawing: a whole frame, logic included, against its geometry handed straight to SDL. The two
// take turns, so that the machine's load falls on both alike.

#include <fmt/core.h>

#include "common/TemporaryFolder.h"
#include "engine/core/Random.h"
#include "engine/draw/Bitmap.h"
#include "engine/draw/Renderer.h"
#include "engine/draw/SpriteRenderer.h"
#include "engine/draw/Window.h"
#include "engine/tween/Tween.h"
#include "harness/LateGame.h"
#include "harness/Meters.h"
#include "harness/Table.h"
#include "playtest/Driver.h"

namespace {

using namespace bench;
using namespace engine;

// These frames go through the same timed path, but their times are dropped, so that what only the
// first frames cost stays out of the medians.
constexpr int kWarmUpFrames = 60;
constexpr int kFrames = 600;
constexpr int kSprites = 2000;
constexpr int kSpriteSide = 96;

/// Prints the ratio of the medians, and returns the most draw calls that a frame took.
int CompareFrames(std::string_view what, Window& window, const Action& runLogic) {
    Renderer renderer(window);
    const auto milliseconds = [&](const Action& work) {
        const double start = WallSeconds();
        work();
        // Finish lies inside the timed span, so that its cost falls on both sides of the
        // comparison.
        renderer.Finish();
        return (WallSeconds() - start) * 1000;
    };
    const Action wholeFrame = [&] {
        runLogic();
        renderer.Draw();
    };
    for (int frame = 0; frame < kWarmUpFrames; ++frame) milliseconds(wholeFrame);

    std::vector<double> wholeTimes;
    std::vector<double> straightTimes;
    int drawCalls = 0;
    for (int frame = 0; frame < kFrames; ++frame) {
        wholeTimes.push_back(milliseconds(wholeFrame));
        // The redraw has to come second: it is handed no geometry and repeats that of the frame
        // just drawn.
        straightTimes.push_back(milliseconds([&] { renderer.Redraw(); }));
        // The maximum is kept, not the median, so that a single heavy frame is enough to show.
        drawCalls = std::max(drawCalls, renderer.GetStatistics().drawCalls);
    }
    const double whole = Quantile(wholeTimes, 0.5);
    const double straight = Quantile(straightTimes, 0.5);
    // The limit itself still passes: 5 ms against 4 ms gives 1.25, which is reached.
    PrintRow(what, whole / straight, AtMost(1.25), fmt::format("{:.2f} ms against {:.2f} ms", whole, straight));
    return drawCalls;
}

void MeasureBusyFrame(Window& window) {
    // Declared before the game, so that it is destroyed after it. The save must be in place before
    // the driver is made from the same folder.
    const TemporaryFolder folder;
    WriteLateSave(folder.Path());
    playtest::Driver game(SettingsFor(folder.Path()));
    if (!game.WaitUntil(IsPlayable)) throw std::runtime_error("the game does not start");
    MakeBusy();
    const int drawCalls = CompareFrames("a busy frame, times its bare geometry", window, [&] { game.Frames(1); });
    PrintRow("a busy frame, draw calls", drawCalls, AtMost(40));
}

void MeasureTweenedSprites(Window& window) {
    const Vec2 size = Vec2::All(kSpriteSide);
    const Sprite sprite("Square", {.size = size, .content = {{}, size}},
                        [] { return Bitmap(kSpriteSide, kSpriteSide, 200).ToPng(); });
    // Declared after the sprite and so destroyed before it, because the nodes are given the
    // sprite's address.
    World world({.sortingLayers = {"Default"}}, window.Aspect());
    // The fixed seed gives the sprites the same places, goals and durations in every run.
    RandomStream random(1);
    const auto anywhere = [&] { return Vec2{random.Range(-4.8f, 4.8f), random.Range(-9.f, 9.f)}; };
    for (int index = 0; index < kSprites; ++index) {
        Node& node = Node::Create("Sprite");
        auto& graphic = node.Add<SpriteRenderer>();
        graphic.SetSprite(&sprite);
        // Translucent, so that none hides another and SDL gets all 2000 quads.
        graphic.SetColor(Color().WithAlpha(0.8f));
        node.SetLocalPosition(anywhere());
        // The sprites go to and fro without end. The 660 frames of a comparison last 11 seconds of
        // world time, while a single move is over after at most 3, so without the loops most
        // frames would show sprites at rest.
        tween::LocalMove(node, anywhere(), random.Range(1.f, 3.f)).SetLoops(-1, Loop::Yoyo);
    }
    // The step is fixed at a sixtieth of a second, so the motion does not depend on how fast the
    // machine draws. The draw calls are not judged here.
    CompareFrames("2000 tweened sprites, times their bare quads", window, [&] { world.Frame(1.f / 60); });
}

}  // namespace

int main() {
    Window window({.isHidden = true});
    MeasureBusyFrame(window);
    MeasureTweenedSprites(window);
}
