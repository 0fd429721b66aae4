/*
 * Takes a purchase from request to confirmed delivery. `Buy` reserves the single purchase slot,
 * the presenter asks for a decision, and `Pay` records the transaction in the preferences before
 * the listener hears of it. The record stays until `Confirm`, so a purchase whose delivery failed
 * is offered again once a later `Initialize` succeeds.
 */
#include "device/local/SandboxStore.h"

#include <algorithm>

#include "engine/core/Log.h"

namespace device {
namespace {

constexpr std::string_view UnconfirmedKey = "Store.Unconfirmed";
constexpr std::string_view PurchaseCountKey = "Store.PurchaseCount";

}  // namespace

void SandboxStore::Initialize(std::vector<Product> products, StoreListener listener) {
    listener_ = std::move(listener);
    answers_.Post(faults_.storeInitialize, [this, products = std::move(products)](bool fail) {
        if (fail) return Tell(listener_.initializeFailed, StoreFailure::PurchasingUnavailable);
        // Must come before the delivery below, which looks up products by id.
        products_ = products;
        Tell(listener_.initialized);
        DeliverUnconfirmed();
    });
}

const Product* SandboxStore::FindProduct(std::string_view id) const {
    const auto found = std::ranges::find(products_, id, &Product::id);
    return found != products_.end() ? &*found : nullptr;
}

void SandboxStore::Buy(const std::string& productId) {
    // A repeated request for the product being bought is ignored without a failure; one for
    // another product fails as pending.
    if (buying_ == productId) return;
    const Product* known = FindProduct(productId);
    // Copied, because the pointer leads into `products_`, which a later `Initialize` may replace
    // before the posted answers run. An unknown id gets an unavailable product, so the failure can
    // name it.
    const Product product = known != nullptr ? *known : Product{.id = productId, .isAvailable = false};
    if (buying_ || !product.isAvailable) {
        const StoreFailure failure = buying_ ? StoreFailure::ExistingPurchasePending : StoreFailure::ProductUnavailable;
        answers_.Post([this, product, failure] { Tell(listener_.purchaseFailed, product, failure); });
        return;
    }
    buying_ = productId;
    answers_.Post([this, product] { ShowSheet(product); });
}

void SandboxStore::ShowSheet(const Product& product) {
    if (!presenter_) return EndInFailure(product, StoreFailure::PurchasingUnavailable);
    // The shared flag lets only the first decision count, however often the presenter calls back.
    const std::function decide = [this, product, isDecided = std::make_shared<bool>(false)](bool buy) {
        if (std::exchange(*isDecided, true)) return;
        if (!buy) return answers_.Post([this, product] { EndInFailure(product, StoreFailure::UserCancelled); });
        answers_.Post(faults_.purchase, [this, product](bool fail) {
            if (fail) return EndInFailure(product, StoreFailure::PaymentDeclined);
            Pay(product);
        });
    };
    Tell(presenter_, product, decide);
}

void SandboxStore::Pay(const Product& product) {
    // The count keeps ids apart even when two purchases share a tick: a stored 4 gives this one
    // the suffix 5.
    const int number = preferences_.GetInt(PurchaseCountKey) + 1;
    const Purchase purchase{engine::Format("{0}-{1}", clock_.Now().Ticks(), number), product};
    preferences_.SetInt(PurchaseCountKey, number);
    preferences_.SetString(UnconfirmedKey, Unconfirmed().Set(purchase.transactionId, product.id).Dump());
    if (!preferences_.Commit()) {
        // Takes the record back, or a purchase reported as failed could be delivered later.
        Forget(purchase.transactionId);
        return EndInFailure(product, StoreFailure::PurchasingUnavailable);
    }
    // The slot is free before delivery, so another purchase can start meanwhile.
    buying_.reset();
    answers_.Post(faults_.delivery, [this, purchase](bool fail) {
        if (!fail) DeliverOnce(purchase);
    });
}

void SandboxStore::EndInFailure(const Product& product, StoreFailure failure) {
    buying_.reset();
    Tell(listener_.purchaseFailed, product, failure);
}

void SandboxStore::DeliverOnce(const Purchase& purchase) {
    // Marked before the listener is told, so a transaction is announced at most once by this store
    // object.
    if (delivered_.insert(purchase.transactionId).second) Tell(listener_.purchased, purchase);
}

void SandboxStore::DeliverUnconfirmed() {
    // A copy of its own, since a listener may call `Confirm` during the loop and change the stored
    // record.
    const engine::Json unconfirmed = Unconfirmed();
    for (const auto& [transactionId, productId] : unconfirmed.Members()) {
        const Product* product = productId.IsString() ? FindProduct(productId.AsString()) : nullptr;
        if (product != nullptr) DeliverOnce({transactionId, *product});
    }
}

void SandboxStore::Confirm(const Purchase& purchase) {
    Forget(purchase.transactionId);
    preferences_.Commit();
}

engine::Json SandboxStore::Unconfirmed() const {
    try {
        return engine::Json::Object(engine::Json::Parse(preferences_.GetString(UnconfirmedKey, "{}")).Members());
    } catch (const engine::JsonError& error) {
        engine::Log::Error("Cannot read the unconfirmed purchases: {0}", error.what());
        return engine::Json::Object();
    }
}

void SandboxStore::Forget(const std::string& transactionId) {
    engine::Json unconfirmed = Unconfirmed();
    if (unconfirmed.Erase(transactionId)) preferences_.SetString(UnconfirmedKey, unconfirmed.Dump());
}

}  // namespace device
