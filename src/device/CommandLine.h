// The options shared by the game and by `playtest`.
#pragma once

#include <iosfwd>
#include <optional>

#include "device/Settings.h"

namespace device {

/// The game defaults to the player's data folder and locale. `playtest` touches neither unless told to, and also takes
/// `--now`.
enum class Program { Game, Playtest };

struct CommandLine {
    Settings settings;
    /// Set when the program should end at once: 0 after --help or --version, 2 after a bad option.
    std::optional<int> exitStatus;
};

/// Help and the version go to `out`, complaints to `errors`.
CommandLine ParseCommandLine(Program program, int argc, const char* const* argv, std::ostream& out,
                             std::ostream& errors);

}  // namespace device
