#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace device {

enum class ProductType { Consumable, NonConsumable };

struct Product {
    std::string id;
    ProductType type = ProductType::Consumable;
    std::string title;
    std::string priceText;
    bool isAvailable = true;
};

/// A product that has been paid for.
struct Purchase {
    /// Never the same twice in one data folder.
    std::string transactionId;
    Product product;
};

enum class StoreFailure {
    PurchasingUnavailable,
    ProductUnavailable,
    ExistingPurchasePending,
    UserCancelled,
    PaymentDeclined
};

/// The enumerator's name.
std::string ToText(StoreFailure failure);

/// Any of these may be left empty.
struct StoreListener {
    std::function<void()> initialized;
    std::function<void(StoreFailure)> initializeFailed;
    std::function<void(const Purchase&)> purchased;
    std::function<void(const Product&, StoreFailure)> purchaseFailed;
};

/// Shows the sheet that asks the player about a product, and calls `decide` once with the answer.
using StorePresenter = std::function<void(const Product& product, std::function<void(bool buy)> decide)>;

/// In-app purchases. A paid purchase is delivered once in each run, after `Initialize`, until it is confirmed.
class Store {
public:
    virtual ~Store() = default;

    /// Without a presenter every purchase fails.
    virtual void SetPresenter(StorePresenter presenter) = 0;

    /// Each call gets one answer. The sandbox sells the products at the titles and prices given here.
    virtual void Initialize(std::vector<Product> products, StoreListener listener) = 0;
    /// Empty until initialised.
    virtual const std::vector<Product>& Products() const = 0;
    virtual const Product* FindProduct(std::string_view id) const = 0;

    /// Asking again for the product that is already being bought changes nothing: there is one purchase and one answer.
    virtual void Buy(const std::string& productId) = 0;
    /// Commits the preferences together with the confirmation. So write the grant to the preferences and confirm with
    /// no commit in between: the disk then holds both or neither, and no crash can lose the goods or give them twice.
    virtual void Confirm(const Purchase& purchase) = 0;
};

}  // namespace device
