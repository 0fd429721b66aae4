#pragma once

#include <functional>
#include <iosfwd>
#include <string>

#include "device/Desktop.h"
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

/// Tells the player why the game cannot go on. Standard error is not enough: a game started from the desktop has no
/// terminal to read.
using ErrorBox = std::function<void(const std::string& title, const std::string& message)>;

/// Runs the game as the desktop starts it, in a window and again from the start when it asks for a restart, and
/// returns the exit status. When it cannot go on, the reason goes to `errors` and to `box`, and the status is 1.
int RunFromDesktop(const engine::Project& project, const Settings& settings, char* const* argv, std::ostream& errors,
                   const ErrorBox& box = ShowErrorBox);

/// Comes before each frame. To the game, a sleep of the machine is a pause before it and a resume after it.
void UpdateClock(SystemClock& clock, Application& application);

}  // namespace device
