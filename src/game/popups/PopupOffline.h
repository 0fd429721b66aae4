#pragma once

#include "game/popups/PanelPopup.h"

namespace game {

/// Hands out the coins earned while the player was away: as they are, or twice for an advert. They wait in the save
/// until one of the two is taken, so a popup that is never answered loses nothing.
class PopupOffline final : public PanelPopup {
public:
    static void PopShow(const BigValue& offlineProfit);
    /// Shows it again as it was.
    static void PopShow();

    void Show(const BigValue& offlineProfit);
    void RefreshValue(const BigValue& offlineProfit);
    void Hide() override;
    void EscapeDo() override {}

    void Describe(Fields& fields) override;

    Label* TextWelcome = nullptr;
    Label* TextX2 = nullptr;
    /// Collects. It is usable until the earnings have been taken, either way.
    Button* close = nullptr;
    Label* textMoney = nullptr;
    Label* textMoneyX2 = nullptr;
    Button* playAds = nullptr;
    Animator* AnimatorOffline = nullptr;
    Animator* AnimatorPopup = nullptr;

private:
    using PanelPopup::Show;
    void OnFirstFrame() override;
    void Collect();
    void AskForAdvert();
    void CollectTwice(const BigValue& doubled);

    BigValue profit;
    RoutineHandle revealClose_;
};

}  // namespace game
