#pragma once

#include "game/popups/NoticePopup.h"

namespace game {

/// The fairy's offer to end the cool-downs of the five battle skills for watching an advert.
class PopupBonusCD_Content final : public NoticePopup {
public:
    static void PopShow();
    void Hide() override;

    void Describe(Fields& fields) override;

    Button* ButtonAdsCDZero = nullptr;

private:
    void OnFirstFrame() override;
    void Reward();
};

}  // namespace game
