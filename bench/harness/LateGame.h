// The game as the benchmarks meet it: some five hours in, at 540 x 960.
#pragma once

#include <filesystem>
#include <functional>

#include "device/Settings.h"
#include "engine/routine/Routine.h"

namespace bench {

/// Stores a save with a full field, four armed platforms and every piece of equipment in the folder.
void WriteLateSave(const std::filesystem::path& dataDir);
device::Settings SettingsFor(const std::filesystem::path& dataDir);

bool IsPlayable();
/// Starts the triple strike and opens the shop, the popup with the most in it.
void MakeBusy();

/// Runs the game as its own program does, in a window and on the real clock. The script starts once the first playable
/// frame has been shown, and the game quits when it ends.
void PlayInWindow(const std::filesystem::path& dataDir, const std::function<engine::Routine()>& script);

}  // namespace bench
