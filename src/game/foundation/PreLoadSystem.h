#pragma once

#include "game/foundation/Prelude.h"

namespace game {

/// Fills the caches with the packages that the game uses all the time, behind the loading screen.
class PreLoadSystem final : public Component {
public:
    static bool Preloaded();

    Routine Preload();

private:
    std::vector<RoutineHandle> BeginLoads();
};

}  // namespace game
