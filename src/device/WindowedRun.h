#pragma once

#include "device/Device.h"
#include "engine/core/Signal.h"
#include "engine/scene/Project.h"

namespace device {

class Application;
class SystemClock;

/// Runs the game in a window, with sound and on the real clock, until the player, the game, SIGINT or SIGTERM ends it.
/// Returns `Quit` or `Restart`, with everything saved and closed. Throws when the game cannot start.
/// `beforeFirstFrame` lets a benchmark launch its script.
ExitRequest RunInWindow(const engine::Project& project, const Settings& settings,
                        const engine::Action& beforeFirstFrame = {});

/// Comes before each frame. To the game, a sleep of the machine is a pause before it and a resume after it.
void UpdateClock(SystemClock& clock, Application& application);

}  // namespace device
