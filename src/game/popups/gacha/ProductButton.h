// The gem shop's pack slots, and what a tap on one does.
#pragma once

#include <string>

#include "game/data/IAPProduct.h"

namespace game {

/// One slot of the gem shop, and the product that it sells.
struct sIAPCompoment {
    Button* ButtonIAP = nullptr;
    /// Either label may be absent.
    Label* TextCount = nullptr;
    Label* TextPrice = nullptr;
    sIAPProductData Data;
    std::string ProductID;

    void Describe(Fields& fields);
};

/// Labels a slot with its product and answers its button. It must live as long as that button.
class ProductButton {
public:
    explicit ProductButton(sIAPCompoment iAPCompoment);
    ProductButton(const ProductButton&) = delete;
    ProductButton& operator=(const ProductButton&) = delete;
    virtual ~ProductButton() = default;

    virtual void Click() = 0;

protected:
    sIAPCompoment IAPCompoment;
};

class ProductBuyGem final : public ProductButton {
public:
    using ProductButton::ProductButton;

    void Click() override;
    void BuyCallBack();
    /// The purchase service reports the failure itself.
    void BuyFailCallBack() {}
};

}  // namespace game
