/*
 * Passes named game events to the device's analytics service. `SendAnalytics` is the gate: it
 * drops the callback in developer mode and otherwise makes sure the user id is set before the
 * callback sends anything.
 */
#include "game/services/AnalyticsSystem.h"

#include <utility>

#include "device/Device.h"
#include "game/services/Cheater.h"

namespace game {
namespace {

constexpr int kLargestGemPack = 2000;

struct AnalyticsState {
    bool isInit = false;
};

}  // namespace

void AnalyticsSystem::SendAnalytics(const Action& analyticsCallBack) {
    if (Cheater::CanCheat()) return;
    Init();
    if (analyticsCallBack) analyticsCallBack();
}

void AnalyticsSystem::Init() {
    // The exchange raises the flag and returns its old value in one step, so later calls leave
    // here.
    if (std::exchange(World::Current().Global<AnalyticsState>().isInit, true)) return;
    device::Device& device = device::Device::Current();
    device.Analytics().SetUserId(device.UniqueId());
}

bool AnalyticsSystem::IsInit() {
    return World::Current().Global<AnalyticsState>().isInit;
}

void AnalyticsSystem::LevelUp(int level) {
    // The first ten levels share one event: level 7 sends `LevelUp_1_10` with `Level` 7, while
    // level 11 sends `LevelUp_11`.
    if (level >= 1 && level <= 10) return Send("LevelUp_1_10", "Level", level);
    Send(Format("LevelUp_{0}", level));
}

void AnalyticsSystem::Send(const std::string& event) {
    device::Device::Current().Analytics().Send(event);
}

void AnalyticsSystem::Send(const std::string& event, const std::string& parameter, Json value) {
    device::Device::Current().Analytics().Send(event, Json::Object().Set(parameter, std::move(value)));
}

void AnalyticsSystem::SendPack(const std::string& event, int gemCount) {
    // A count of exactly 2000 still goes out under its own name, such as `BuyIAP_Gem2000`; 2001
    // becomes `Cheat_Gem`.
    if (gemCount > kLargestGemPack) return Cheat_Gem(gemCount);
    Send(event + ToText(gemCount));
}

}  // namespace game
