#pragma once

#include "game/popups/NoticePopup.h"

namespace game {

/// The fairy's offer of a few gems for watching an advert.
class PopupBonusGem final : public NoticePopup {
public:
    static void PopShow();
    /// Draws a new amount.
    void Show() override;
    void Hide() override;

    void Describe(Fields& fields) override;

    Button* ButtonGetAdsGem = nullptr;
    int RewardGemCount = 0;

private:
    void OnCreate() override;
    void OnFirstFrame() override;
    void Reward();

    Label* count_ = nullptr;
    Node* gemPicture_ = nullptr;
};

}  // namespace game
