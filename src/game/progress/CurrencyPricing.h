// The two ways to pay for a weapon of the shop. Each shows its price on a row, says whether the player can afford it
// and takes the payment.
#pragma once

#include <string>

#include "game/foundation/Prelude.h"

namespace game {

class ShopElement;

class iPricing {
public:
    virtual ~iPricing() = default;

    virtual void MarkPrice(const std::string& weaponID) = 0;
    /// Makes the row's button usable exactly when this balance covers the price.
    virtual void Check(const BigValue& bigmoney, const std::string& weaponID) = 0;
    /// Takes the price and shows the next one. Making the weapon is the caller's work.
    virtual void Buy(const std::string& weaponID) = 0;
};

class CurrencyPricing : public iPricing {
public:
    explicit CurrencyPricing(ShopElement& element) : shopElement(element) {}

    void MarkPrice(const std::string&) override {}
    void Check(const BigValue&, const std::string&) override {}
    void Buy(const std::string&) override {}

protected:
    void ShowPrice(const std::string& currencyItemID, const std::string& price);
    void FinishPurchase(const std::string& weaponID);

    ShopElement& shopElement;
};

class CoinPricing final : public CurrencyPricing {
public:
    using CurrencyPricing::CurrencyPricing;

    void MarkPrice(const std::string& weaponID) override;
    void Check(const BigValue& bigCoin, const std::string& weaponID) override;
    void Buy(const std::string& weaponID) override;
};

class GemPricing final : public CurrencyPricing {
public:
    using CurrencyPricing::CurrencyPricing;

    void MarkPrice(const std::string& weaponID) override;
    void Check(const BigValue& totalGem, const std::string& weaponID) override;
    void Buy(const std::string& weaponID) override;
};

}  // namespace game
