// The bot plays a late game for ten hours (or as many as the argument says): how fast the logic runs, saving included,
// and whether memory stays flat. A frame is drawn now and then, so that the pictures come and go too; that is not
// timed.

#include <fmt/format.h>

#include "common/TemporaryFolder.h"
#include "engine/draw/Renderer.h"
#include "engine/draw/Window.h"
#include "harness/LateGame.h"
#include "harness/Meters.h"
#include "harness/Table.h"
#include "playtest/bot/Bot.h"

namespace {

using namespace bench;

constexpr double kSecondsBetweenDraws = 10;
/// Memory is compared between the second of these and the last; in the first, the caches fill.
constexpr int kSpells = 5;

}  // namespace

int main(int argc, char** argv) {
    const double hours = argc > 1 ? std::stod(argv[1]) : 10;
    const TemporaryFolder folder;
    WriteLateSave(folder.Path());
    playtest::Driver game(SettingsFor(folder.Path()));
    playtest::Bot bot(game);
    engine::Window window({.isHidden = true});
    engine::Renderer renderer(window);

    double elapsed = 0;
    double work = 0;
    std::vector<double> megabytes;
    for (int spell = 1; spell <= kSpells; ++spell) {
        std::vector<double> samples;
        while (game.SecondsPlayed() < hours * 3600 * spell / kSpells) {
            const double start = WallSeconds();
            const double workAtStart = ProcessorSeconds();
            bot.Play(kSecondsBetweenDraws);
            elapsed += WallSeconds() - start;
            work += ProcessorSeconds() - workAtStart;
            renderer.Draw();
            renderer.Finish();
            samples.push_back(ResidentMegabytes());
        }
        megabytes.push_back(Quantile(samples, 0.5));
    }

    PrintRow("logic alone, times real time", game.SecondsPlayed() / elapsed, AtLeast(200),
             fmt::format("{:.0f} by processor time", game.SecondsPlayed() / work));
    PrintRow(fmt::format("growth of memory over {} game hours, %", hours), (megabytes.back() / megabytes[1] - 1) * 100,
             AtMost(5), fmt::format("{:.0f} MB", fmt::join(megabytes, ", ")));
}
