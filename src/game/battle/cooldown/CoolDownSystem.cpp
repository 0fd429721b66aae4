/*
 * Connects a timer to its observers, to reward adverts and to its saved end. Outside the editor,
 * using the feature waits for the advert's callback.
 */
#include "game/battle/cooldown/CoolDownSystem.h"

#include "device/Device.h"
#include "game/foundation/Usefull.h"
#include "game/services/AdsSystem.h"

namespace game {

void CoolDownSystem::NotifyCDChange(bool isCD) {
    CoolDownObservers.Notify(&ICoolDownObserver::OnCD, isCD, Type());
}

void CoolDownSystem::NotifyCDTimeChange(double second) {
    CoolDownTimeObservers.Notify(&ICoolDownTimeObserver::OnCDTime, second, Type());
}

void CoolDownSystem::DoCD() {
    if (device::Device::Current().Settings().editor) return AdsCDCallBack();
    UseAfterAdvert();
}

void CoolDownSystem::UseAfterAdvert() {
    AdsRewardVideoCallBack callBack;
    callBack.CloseEvent = [this] { AdsCDCallBack(); };
    AdsSystem::Instance().ShowRewardVideo(std::move(callBack));
}

bool CoolDownSystem::IsCD() const {
    return Usefull::Now() <= EndTime();
}

void CoolDownSystem::Init() {
    // At the exact end IsCD still holds, so counting starts, finds zero seconds left and falls
    // back to idle.
    SetState(IsCD() ? eCoolDownStateNow::CD : eCoolDownStateNow::Idle);
}

}  // namespace game
