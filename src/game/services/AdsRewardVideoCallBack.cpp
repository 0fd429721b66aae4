#include "game/services/AdsRewardVideoCallBack.h"

#include "game/services/AdsSystem.h"

namespace game {
namespace {

constexpr float kAdvertRetrySeconds = 5;

// By value: the event may ask for the next advert, which replaces the set that holds it.
void RaiseAdvertEvent(Action event) {
    if (event) event();
}

}  // namespace

void AdsRewardVideoCallBack::OnLoad() const {
    RaiseAdvertEvent(LoadEvent);
}

void AdsRewardVideoCallBack::OnFailToLoad() const {
    Launch(DelaySetRewardVideo());
    RaiseAdvertEvent(FailToLoadEvent);
}

void AdsRewardVideoCallBack::OnOpen() {
    IsAdReward = false;
    hasOpened_ = true;
    RaiseAdvertEvent(OpenEvent);
}

void AdsRewardVideoCallBack::OnFailToShow() const {
    // An advert is good for one attempt, and no close follows that would load the next.
    AdsSystem::Instance().SetAdsRewardVideoEvent();
    RaiseAdvertEvent(FailToShowEvent);
}

void AdsRewardVideoCallBack::OnReward() {
    IsAdReward = true;
    RaiseAdvertEvent(RewardEvent);
}

void AdsRewardVideoCallBack::OnClose() const {
    Launch(DelayOnClose(*this));
}

Routine AdsRewardVideoCallBack::DelaySetRewardVideo() {
    co_await Seconds(kAdvertRetrySeconds);
    AdsSystem::Instance().SetAdsRewardVideoEvent();
}

Routine AdsRewardVideoCallBack::DelayOnClose(AdsRewardVideoCallBack callBack) {
    co_await NextFrame();
    if (callBack.IsAdReward && callBack.hasOpened_) RaiseAdvertEvent(callBack.CloseEvent);
    AdsSystem::Instance().SetAdsRewardVideoEvent();
}

}  // namespace game
