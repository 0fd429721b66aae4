#pragma once

#include "game/foundation/GUIBase.h"

namespace game {

/// Shows the wheel's prize, which is paid already, and offers it once more for an advert. The wheel closes with it.
class PopupWheelReward final : public GUIBase {
public:
    void Show(int rewardCount);
    void Hide() override;
    void DoClose();
    void DoAdsReward();
    void AdsDoubleReward();

    int RewardCount() const { return reward_count; }
    void SetRewardCount(int rewardCount);

    void Describe(Fields& fields) override;

    Node* PopupGroup = nullptr;
    Label* LabelX2 = nullptr;
    Label* LabelCount = nullptr;
    Label* LabelNumberX2 = nullptr;
    Button* ButtonAds = nullptr;
    Button* ButtonX = nullptr;

private:
    using GUIBase::Show;
    void OnFirstFrame() override;
    static void Celebrate(int amount, Vec2 position);

    int reward_count = 0;
    ParticleEffect* confetti_ = nullptr;
};

}  // namespace game
