#pragma once

#include "engine/scene/Project.h"

namespace game {

/// Twinforge as the engine sees it: its packages, scenes and sorting layers.
engine::Project MakeProject();

}  // namespace game
