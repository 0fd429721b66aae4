// What to drag next on the merge field.
#pragma once

#include <vector>

#include "engine/scene/Node.h"

namespace playtest {

struct FieldMove {
    /// A field weapon, or the picture of a platform's weapon.
    engine::Node* piece = nullptr;
    engine::Vec2 destination;
};

/// The drags that would do some good, the most useful first: filling, merging and improving the platforms, then
/// merging on the field.
std::vector<FieldMove> UsefulFieldMoves();

}  // namespace playtest
