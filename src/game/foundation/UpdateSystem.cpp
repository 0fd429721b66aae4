/*
 * Hooks the registered objects to the frame callback and passes over those that are inactive or
 * disabled.
 */
#include "game/foundation/UpdateSystem.h"

namespace game {

void UpdateSystem::Initialize() {
    EveryFrame([] { Instance().UpdateDo(); });
}

void UpdateSystem::UpdateDo() {
    UpdateMonos.Notify([](IUpdateMono& updateMono) {
        if (updateMono.IsActive() && updateMono.IsEnable()) updateMono.UpdateDo();
    });
}

}  // namespace game
