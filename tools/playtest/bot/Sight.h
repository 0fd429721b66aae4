// What a glance at the running game shows.
#pragma once

#include "engine/scene/Node.h"

namespace playtest {

/// Until then the loading screen shows, and there is nothing else to look at.
bool HasGameStarted();
/// Null when none is open.
const engine::Node* TopPopup();

}  // namespace playtest
