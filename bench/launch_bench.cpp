// How long it takes from starting the program to the first playable frame, against a bare window. The two take turns,
// so that the machine's load falls on both alike. Given a data folder, this program is itself the game that is timed.

#include <fmt/core.h>

#include <iostream>

#include "common/TemporaryFolder.h"
#include "harness/LateGame.h"
#include "harness/Meters.h"
#include "harness/Table.h"

namespace {

using namespace bench;

constexpr int kRounds = 7;

engine::Routine SayPlayable() {
    std::cout << "playable" << std::endl;
    co_return;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc > 1) {
        PlayInWindow(argv[1], SayPlayable);
        return 0;
    }

    const TemporaryFolder folder;
    WriteLateSave(folder.Path());
    std::vector<double> bareTimes;
    std::vector<double> gameTimes;
    for (int round = 0; round < kRounds; ++round) {
        bareTimes.push_back(MeasureStartup("bare_window").seconds);
        gameTimes.push_back(MeasureStartup("launch_bench", {folder.Path()}).seconds);
    }
    const double bare = Quantile(bareTimes, 0.5);
    const double game = Quantile(gameTimes, 0.5);
    PrintRow("launch to playable, times bare", game / bare, AtMost(5),
             fmt::format("{:.2f} s against {:.2f} s", game, bare));
}
