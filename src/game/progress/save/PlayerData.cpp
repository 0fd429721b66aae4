#include "game/progress/save/PlayerData.h"

#include <algorithm>

#include "device/Device.h"

namespace game {

DateTime NewRecordTime() {
    const device::Clock& clock = device::Device::Current().Clock();
    return std::min(clock.Now(), clock.DeviceNow());
}

SceneData::SceneData(DateTime now) : LeaveStageTime(now) {
    // A timer still counts at its very end, and the clock need not have moved when it is first asked.
    for (const auto timer : Timers) this->*timer = now - TimeSpan::FromTicks(1);
}

bool PlayerData::HoldsProgress(int scene, DateTime now) const {
    const auto found = SceneDatas.find(scene);
    return found != SceneDatas.end() && found->second != SceneData(now);
}

}  // namespace game
