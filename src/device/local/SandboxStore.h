#pragma once

#include <optional>
#include <set>

#include "device/Preferences.h"
#include "device/Store.h"
#include "device/local/Answers.h"
#include "engine/core/Json.h"

namespace device {

/// A store that charges nothing. Its unconfirmed purchases live in the preferences, beside the save, which is what lets
/// a grant and its confirmation share one transaction.
class SandboxStore final : public Store {
public:
    SandboxStore(Answers& answers, const Faults& faults, Preferences& preferences, const Clock& clock)
        : answers_(answers), faults_(faults), preferences_(preferences), clock_(clock) {}

    void SetPresenter(StorePresenter presenter) override { presenter_ = std::move(presenter); }
    void Initialize(std::vector<Product> products, StoreListener listener) override;
    const std::vector<Product>& Products() const override { return products_; }
    const Product* FindProduct(std::string_view id) const override;
    void Buy(const std::string& productId) override;
    void Confirm(const Purchase& purchase) override;

private:
    void ShowSheet(const Product& product);
    void Pay(const Product& product);
    void EndInFailure(const Product& product, StoreFailure failure);
    void DeliverOnce(const Purchase& purchase);
    void DeliverUnconfirmed();

    /// Product ids by transaction id.
    engine::Json Unconfirmed() const;
    void Forget(const std::string& transactionId);

    Answers& answers_;
    const Faults& faults_;
    Preferences& preferences_;
    const Clock& clock_;
    StorePresenter presenter_;
    StoreListener listener_;
    std::vector<Product> products_;
    /// The product that is between `Buy` and its payment or failure.
    std::optional<std::string> buying_;
    std::set<std::string> delivered_;
};

}  // namespace device
