// Touching things as a finger does: only where they show, and only while nothing lies over them.
#pragma once

#include <optional>
#include <string_view>

#include "playtest/Driver.h"

namespace playtest {

/// A point of the world at which a touch would reach the node just now.
std::optional<engine::Vec2> ReachablePoint(const engine::Node& node);

/// False, with no frame run, when the node is null, out of reach or a button that is greyed out.
bool TapNode(Driver& game, const engine::Node* node);
/// The same for the first descendant of that name that can be tapped.
bool TapNamed(Driver& game, const engine::Node& parent, std::string_view name);
/// Carries the node until its position is `destination`, in the world.
bool DragNode(Driver& game, const engine::Node& node, engine::Vec2 destination);

}  // namespace playtest
