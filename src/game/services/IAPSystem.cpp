/*
 * Links the device's store with the goods of the product table. InitializePurchasing hands the
 * products and four listeners to the store, and its answer sets m_StoreController, on which prices
 * and purchases depend. BuyProduct leaves its actions in two maps under the product id, and the
 * store then answers through ProcessPurchase or OnPurchaseFailed. A success goes on to Deliver,
 * which waits for the game to start, pays and only then confirms.
 */
#include "game/services/IAPSystem.h"

#include <cctype>
#include <utility>

#include "device/Device.h"
#include "game/battle/GameSystem.h"
#include "game/foundation/ResourceStation.h"
#include "game/progress/PlayerPrefsSystem.h"
#include "game/progress/ValueSystem.h"
#include "game/services/AnalyticsSystem.h"

namespace game {
namespace {

const IAPProduct& ProductTable() {
    return ResourceStation::LoadJson<IAPProduct>();
}

void GrantGemPack(int count) {
    ValueSystem& values = ValueSystem::Instance();
    values.AddBuyGem(count);
    // Read after the addition, so the total already holds the new pack.
    values.SetGemFake(values.TotalGem());
    AnalyticsSystem::SendAnalytics([count] { AnalyticsSystem::BuyIAP_Gem(count); });
}

}  // namespace

void IAPSystem::InitializePurchasing(std::function<void(const Products&)> action) {
    if (IsInitialized()) return;
    if (action) AfterInitialize.Add(std::move(action));
    device::StoreListener listener{
        .initialized = std::bind_front(&IAPSystem::OnInitialized, this),
        .initializeFailed = std::bind_front(&IAPSystem::OnInitializeFailed, this),
        .purchased = std::bind_front(&IAPSystem::ProcessPurchase, this),
        .purchaseFailed = std::bind_front(&IAPSystem::OnPurchaseFailed, this),
    };
    device::Store& store = device::Device::Current().Store();
    store.Initialize(AddProducts(), std::move(listener));
}

IAPSystem::Products IAPSystem::AddProducts() {
    Products products;
    for (const std::string& id : ProductTable().GetListID()) {
        const sIAPProductData& data = ProductTable().IAPProductData(id);
        // A type other than Consumable is sold as NonConsumable.
        const auto type = data.ProductType == eProductType::Consumable ? device::ProductType::Consumable
                                                                       : device::ProductType::NonConsumable;
        products.push_back({.id = id, .type = type, .title = data.ProductName, .priceText = data.PriceText});
    }
    return products;
}

std::string IAPSystem::ProductPrice(const std::string& productID) const {
    // An unknown id and a store that has not answered yet both end in the fallback text.
    const device::Product* product = IsInitialized() ? m_StoreController->FindProduct(productID) : nullptr;
    return product ? product->priceText : "Buy";
}

std::string IAPSystem::ShortPrice(std::string_view priceText) {
    constexpr std::string_view noCents = ".00";
    std::string text(priceText);
    // In 1.000.00 the first ".00" is followed by a digit and is skipped, the second ends the text
    // and is cut, which leaves 1.000.
    for (std::size_t at = text.find(noCents); at != std::string::npos; at = text.find(noCents, at)) {
        // When ".00" ends the text this reads the null character at size(), which std::string
        // allows and which is no digit. The cast is needed because isdigit takes no negative char.
        if (std::isdigit(static_cast<unsigned char>(text[at + noCents.size()]))) {
            at += noCents.size();
        } else {
            text.erase(at, noCents.size());
        }
    }
    return text;
}

void IAPSystem::BuyProduct(const std::string& productId, Action callback, Action failcallback) {
    if (!IsInitialized()) return Log::Error("BuyProductID FAIL. Not initialized.");
    const device::Product* product = m_StoreController->FindProduct(productId);
    // Up to here nothing has been registered, so a refusal runs neither action.
    if (!product || !product->isAvailable) {
        Log::Info("BuyProductID: FAIL. Not purchasing product, either is not found or is not available for purchase");
        return;
    }
    Log::Warning("Purchasing product asychronously: '{0}'", productId);
    // Registered ahead of Buy, so that an answer given during that call finds them. Without a
    // success action nothing is registered, and Deliver pays from the table unless an earlier
    // action still waits.
    if (callback) AddCallBack(productId, std::move(callback), std::move(failcallback));
    m_StoreController->Buy(productId);
}

void IAPSystem::AddCallBack(const std::string& productId, Action callback, Action failcallback) {
    if (callback) buyCallbacks[productId] = std::move(callback);
    if (failcallback) buyFailCallbacks[productId].Add(std::move(failcallback));
}

void IAPSystem::OnInitialized() {
    Log::Info("OnInitialized: PASS");
    // Set before the actions run, so that they can already ask for prices.
    m_StoreController = &device::Device::Current().Store();
    PriceMark(m_StoreController->Products());
    // The signal is emptied before it fires, so its actions do not run again if the store answers
    // twice.
    std::exchange(AfterInitialize, {})(m_StoreController->Products());
}

void IAPSystem::PriceMark(const Products& products) {
    iapproducts.clear();
    for (const device::Product& product : products) {
        if (!ProductTable().HasProductID(product.id)) {
            Log::Error("Product {0} Incompatible!!!!", product.id);
            continue;
        }
        // The assignment copies the record, so the store's price changes the copy and the table
        // keeps its own text.
        sIAPProductData& data = iapproducts[product.id] = ProductTable().IAPProductData(product.id);
        data.PriceText = ShortPrice(product.priceText);
    }
}

void IAPSystem::OnInitializeFailed(device::StoreFailure reason) {
    Log::Error("OnInitializeFailed InitializationFailureReason:" + device::ToText(reason));
}

void IAPSystem::ProcessPurchase(const device::Purchase& purchase) {
    const device::Product& product = purchase.product;
    if (!ProductTable().HasProductID(product.id)) {
        Log::Info("ProcessPurchase: FAIL. Unrecognized product: '{0}'", product.id);
        // An id without a record cannot be paid, and left unconfirmed it would be delivered again.
        m_StoreController->Confirm(purchase);
        return;
    }
    Log::Warning("ProcessPurchase: PASS. Product: '{0}', {1}", product.id, product.title);
    Launch(Deliver(purchase));
}

// Takes the purchase by value, since the routine can wait for frames after the caller's reference
// has gone.
Routine IAPSystem::Deliver(device::Purchase purchase) {
    // Until then the balance that the gems are added to has not been taken from the save.
    while (!GameSystem::Instance().HasStarted()) co_await NextFrame();

    const std::string& id = purchase.product.id;
    // Taken out of the map before it runs, so it pays once and may register a new action for the
    // same id.
    const auto waiting = buyCallbacks.extract(id);
    buyFailCallbacks.erase(id);
    if (PlayerPrefsSystem::IsDelete()) co_return;

    if (waiting) {
        waiting.mapped()();
    } else {
        GrantGemPack(ProductTable().IAPProductData(id).Count);
    }
    // Comes last: a routine that ends earlier leaves the purchase unconfirmed.
    m_StoreController->Confirm(purchase);
}

void IAPSystem::OnPurchaseFailed(const device::Product& product, device::StoreFailure reason) {
    Log::Error("OnPurchaseFailed: FAIL. Product: '{0}', {1}", product.id, product.title);
    Log::Error("OnPurchaseFailed: FAIL. Product: '{0}', PurchaseFailureReason: {1}", product.id,
               device::ToText(reason));
    buyCallbacks.erase(product.id);
    // Also taken out first, so a failure action can start another purchase without its new entry
    // being lost.
    if (const auto waiting = buyFailCallbacks.extract(product.id)) waiting.mapped()();
}

}  // namespace game
