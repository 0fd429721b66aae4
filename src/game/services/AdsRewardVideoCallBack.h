#pragma once

#include "game/foundation/Prelude.h"

namespace game {

/// What one request for a rewarded video tells its placement. A placement sets `CloseEvent` to its reward and leaves
/// the rest empty.
class AdsRewardVideoCallBack {
public:
    using RewardVideoCallBackEvent = Action;

    RewardVideoCallBackEvent LoadEvent;
    RewardVideoCallBackEvent FailToLoadEvent;
    RewardVideoCallBackEvent OpenEvent;
    RewardVideoCallBackEvent FailToShowEvent;
    RewardVideoCallBackEvent RewardEvent;
    /// Runs one frame after the advert closes, and only when the reward was earned.
    RewardVideoCallBackEvent CloseEvent;
    /// The reward was reported since the advert opened.
    bool IsAdReward = false;

    void OnLoad() const;
    void OnFailToLoad() const;
    void OnOpen();
    void OnFailToShow() const;
    void OnReward();
    void OnClose() const;

private:
    static Routine DelaySetRewardVideo();
    /// Takes a copy, since the next request may replace the set before the frame has passed.
    static Routine DelayOnClose(AdsRewardVideoCallBack callBack);

    /// A set handed over while an earlier advert is on screen hears that advert's reward, which is not its own.
    bool hasOpened_ = false;
};

/// The game shows no interstitial adverts, so there is nothing to tell.
class AdsInterstitialCallBack {};

}  // namespace game
