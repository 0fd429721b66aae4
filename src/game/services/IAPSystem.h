#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "device/Store.h"
#include "game/data/IAPProduct.h"
#include "game/foundation/Singleton.h"

namespace game {

/// Sells the gem packs through the device's store. Every delivered purchase is granted exactly once: by the success
/// action that waits for it or, when none does, here. The grant and the confirmation reach the disk together, so a
/// purchase that cannot be saved in this run is left for the store to deliver again in the next.
class IAPSystem final : public Singleton<IAPSystem> {
public:
    using Products = std::vector<device::Product>;
    using ProductMap = std::map<std::string, sIAPProductData>;

    void Initialize() { InitializePurchasing({}); }
    /// `action` runs once, when the store has answered. Nothing happens if it has already.
    void InitializePurchasing(std::function<void(const Products&)> action);
    bool IsInitialized() const { return m_StoreController != nullptr; }

    /// The table's records with the store's prices; empty until the store has answered.
    const ProductMap& IAPproducts() const { return iapproducts; }
    std::string ProductPrice(const std::string& productID) const;
    /// Drops a ".00" that no digit follows: $30.00 becomes $30, and 15.000 stays.
    static std::string ShortPrice(std::string_view priceText);

    /// `callback` must grant and save the goods before it returns.
    void BuyProduct(const std::string& productId, Action callback, Action failcallback);
    /// The success action replaces one that is waiting, since one purchase pays once; failure actions add up.
    void AddCallBack(const std::string& productId, Action callback, Action failcallback);

private:
    static Products AddProducts();
    void PriceMark(const Products& products);
    Routine Deliver(device::Purchase purchase);

    void OnInitializeFailed(device::StoreFailure reason);
    void ProcessPurchase(const device::Purchase& purchase);
    void OnPurchaseFailed(const device::Product& product, device::StoreFailure reason);
    void OnInitialized();

    /// Null until the store has answered.
    device::Store* m_StoreController = nullptr;
    Signal<const Products&> AfterInitialize;
    std::map<std::string, Action> buyCallbacks;
    std::map<std::string, Signal<>> buyFailCallbacks;
    ProductMap iapproducts;
};

}  // namespace game
