// The tutorial's hint hand as a player sees it: where it taps, or between which points it drags.
#pragma once

#include <optional>

#include "playtest/Driver.h"

namespace playtest {

/// In the world.
struct Gesture {
    engine::Vec2 from;
    /// Where a drag ends; nothing for a tap.
    std::optional<engine::Vec2> to;
};

bool IsHandShowing();
/// Watches the hand until it has shown its whole gesture. Nothing when it does not show or goes away meanwhile.
std::optional<Gesture> WatchHand(Driver& game);
void Imitate(Driver& game, const Gesture& gesture);

}  // namespace playtest
