#pragma once

#include "engine/core/Json.h"

namespace engine {

/// Lays `overrides` over `base`: objects merge member by member to any depth, a null removes the member that it meets,
/// and any other value replaces what was there.
void MergeJson(Json& base, const Json& overrides);

}  // namespace engine
