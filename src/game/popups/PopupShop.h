#pragma once

#include "game/popups/PanelPopup.h"
#include "game/progress/ValueObservers.h"

namespace engine {
class RecyclingScrollView;
}

namespace game {

/// The weapon shop: one row for each weapon. It follows the two balances only while it is open.
class PopupShop final : public PanelPopup, public IMoneyObserver, public IGemObserver {
public:
    static void PopShow();
    void Show() override;
    void Hide() override;

    void OnMoney(const BigValue& bigmoney) override;
    void OnGem(int gems) override;

    void Describe(Fields& fields) override;

    Label* money = nullptr;
    Label* gem = nullptr;
    RecyclingScrollView* scrollView = nullptr;
    Button* close = nullptr;

private:
    void OnCreate() override;
    void OnFirstFrame() override;
};

}  // namespace game
