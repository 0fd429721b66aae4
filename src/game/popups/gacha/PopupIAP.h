#pragma once

#include <memory>
#include <string>
#include <vector>

#include "game/battle/cooldown/CoolDownObserver.h"
#include "game/popups/PanelPopup.h"
#include "game/popups/gacha/ProductButton.h"
#include "game/progress/ValueObservers.h"

namespace device {
struct Product;
}

namespace game {

/// The gem shop: the reward box, free whenever its timer has run out and otherwise for gems, the way to the lucky
/// wheel, and the gem packs. The draws are static, so that other popups can open boxes without calling the shop up.
class PopupIAP final : public PanelPopup, public ICoolDownObserver, public ICoolDownTimeObserver, public IGemObserver {
public:
    static void PopShow();
    void Show() override;
    /// The equipment page opens the shop past the queue, and is redrawn when it closes.
    void Show(bool isOpenByEquip);
    void Hide() override;
    void EscapeDo() override;

    /// A gift: no gems and no timer. False, with nothing changed, when the machine cannot fill so many boxes.
    static bool Free_Gacha(const std::string& machineID, int count);
    static void Paid_Gacha(const std::string& machineID, int count, bool isDoShowBack);
    /// The free draw that starts the wait for the next one.
    static void GetFree1_Paid_Gacha(const std::string& machineID, int count);

    Vec2 FreeGachaPos() const;
    /// Lifts the box panel under `parent` for the lesson of the free box, which ends with the draw or with the shop.
    void TakeOutFreeButton(Node& parent);

    void OnCD(bool isCD, CoolDownType type) override;
    void OnCDTime(double second, CoolDownType type) override;
    void OnGem(int gem) override;

    void Describe(Fields& fields) override;

private:
    void OnCreate() override;
    void OnFirstFrame() override;
    void OnFrame() override;

    void BuildPacksFromDictionary();
    void BuildPacksFromStore(const std::vector<device::Product>& products);
    void Sell(sIAPCompoment& slot, const std::string& productID, const sIAPProductData& data);
    void HidePacks();
    void ShowDefaultPrices();

    void PutPanelBack();
    void FinishFreeLesson();

    Label* TextGem = nullptr;
    Button* close = nullptr;
    Button* ButtonWheel = nullptr;
    Node* ObjectWheelCD = nullptr;
    Label* TextWheelCD = nullptr;
    Button* ButtonDraw1 = nullptr;
    Label* TextCostDraw1 = nullptr;
    Button* ButtonFree = nullptr;
    Label* TextFreeGachaCD = nullptr;
    Node* boxImageBack = nullptr;
    std::vector<sIAPCompoment> IAPCompoments;
    bool IsOpenByEquip = false;
    /// The box panel's own parent, while the tutorial holds the panel.
    Node* machine = nullptr;
    Action Escape;

    std::vector<std::unique_ptr<ProductButton>> packs_;
    /// The lesson's listener on the free button; 0 outside the lesson.
    Signal<>::Id lessonListener_ = 0;
};

}  // namespace game
