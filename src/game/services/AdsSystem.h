#pragma once

#include <memory>
#include <string>

#include "device/Adverts.h"
#include "game/foundation/Singleton.h"
#include "game/services/AdsRewardVideoCallBack.h"

namespace game {

/// Keeps one rewarded video loaded and shows it on request. A placement is never told that no advert could be shown.
///
///     AdsRewardVideoCallBack callBack;
///     callBack.CloseEvent = [this] { GrantReward(); };
///     AdsSystem::Instance().ShowRewardVideo(std::move(callBack));
class AdsSystem final : public Singleton<AdsSystem> {
public:
    void Initialize();
    /// Replaces the advert by a new one and starts loading it.
    void SetAdsRewardVideoEvent();
    /// Waits up to ten seconds for the advert, behind the loading overlay. An earlier request hears nothing more.
    void ShowRewardVideo(game::AdsRewardVideoCallBack adsRewardVideoCallBack);

private:
    Routine RunRewardVideo();

    void RewardVideo_OnLoad();
    void RewardVideo_OnFailToLoad(const std::string& message);
    void RewardVideo_OnOpen();
    void RewardVideo_OnFailToShow(const std::string& message);
    void RewardVideo_OnReward();
    void RewardVideo_OnClose();

    std::shared_ptr<device::RewardedAdvert> RewardedAd;
    game::AdsRewardVideoCallBack AdsRewardVideoCallBack;
};

}  // namespace game
