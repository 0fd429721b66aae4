/*
 * Loads a rewarded video ahead of time and, on request, waits behind the loading overlay until it
 * is ready to show. The advert's events return to the handlers here, which pass them to the one
 * stored callback set. That set asks for the next advert after a failure or a close, so loading
 * and showing form a loop. `Initialize` has to come first, because it gives the advert service its
 * app id and starts the first load.
 */
#include "game/services/AdsSystem.h"

#include <functional>

#include "device/Device.h"
#include "game/foundation/UIStation.h"
#include "game/popups/PopupLoading.h"

namespace game {
namespace {

constexpr float kAdvertWaitSeconds = 10;

}  // namespace

void AdsSystem::Initialize() {
    device::Device& device = device::Device::Current();
    device.Adverts().Initialize(device.Settings().advertAppId);
    SetAdsRewardVideoEvent();
    Log::Info("Init Ads");
}

// The events are bound to this system and not to a callback set, so an advert loaded long before a
// request still reports to whichever set is stored when the event arrives.
void AdsSystem::SetAdsRewardVideoEvent() {
    device::AdvertEvents events{
        .loaded = std::bind_front(&AdsSystem::RewardVideo_OnLoad, this),
        .failedToLoad = std::bind_front(&AdsSystem::RewardVideo_OnFailToLoad, this),
        .opened = std::bind_front(&AdsSystem::RewardVideo_OnOpen, this),
        .failedToShow = std::bind_front(&AdsSystem::RewardVideo_OnFailToShow, this),
        .rewarded = std::bind_front(&AdsSystem::RewardVideo_OnReward, this),
        .closed = std::bind_front(&AdsSystem::RewardVideo_OnClose, this),
    };
    device::Device& device = device::Device::Current();
    RewardedAd = device.Adverts().Load(device.Settings().advertUnitId, std::move(events));
}

void AdsSystem::ShowRewardVideo(game::AdsRewardVideoCallBack adsRewardVideoCallBack) {
    AdsRewardVideoCallBack = std::move(adsRewardVideoCallBack);
    Launch(RunRewardVideo());
}

Routine AdsSystem::RunRewardVideo() {
    PopupLoading& overlay = UIStation::Canvas<PopupLoading>();
    overlay.Show();
    float timer = 0;
    // The pointer is read again on each pass because a failed load puts a new advert in its place
    // five seconds later. If a load fails after one second, its successor starts at about six and
    // still has some four seconds to get ready.
    while (!RewardedAd || !RewardedAd->IsLoaded()) {
        if (timer >= kAdvertWaitSeconds) {
            overlay.Hide();
            co_return;
        }
        co_await NextFrame();
        timer += DeltaTime();
    }
    Log::Info("Load ad Time:{0}", timer);
    overlay.Hide();
    RewardedAd->Show();
}

void AdsSystem::RewardVideo_OnLoad() {
    AdsRewardVideoCallBack.OnLoad();
}

void AdsSystem::RewardVideo_OnFailToLoad(const std::string& message) {
    Log::Warning("RewardVideo_OnFailToLoad");
    Log::Error(message);
    AdsRewardVideoCallBack.OnFailToLoad();
}

void AdsSystem::RewardVideo_OnOpen() {
    Log::Warning("RewardVideo_OnOpen");
    AdsRewardVideoCallBack.OnOpen();
}

void AdsSystem::RewardVideo_OnFailToShow(const std::string& message) {
    Log::Warning("RewardVideo_OnFailToShow");
    Log::Error(message);
    AdsRewardVideoCallBack.OnFailToShow();
}

void AdsSystem::RewardVideo_OnReward() {
    Log::Warning("RewardVideo_OnReward");
    AdsRewardVideoCallBack.OnReward();
}

void AdsSystem::RewardVideo_OnClose() {
    Log::Warning("RewardVideo_OnClose");
    AdsRewardVideoCallBack.OnClose();
}

}  // namespace game
