/*
 * Gives a purchase failure a readable name.
 */
#include "device/Store.h"

namespace device {

std::string ToText(StoreFailure failure) {
    switch (failure) {
        case StoreFailure::PurchasingUnavailable: return "PurchasingUnavailable";
        case StoreFailure::ProductUnavailable: return "ProductUnavailable";
        case StoreFailure::ExistingPurchasePending: return "ExistingPurchasePending";
        case StoreFailure::UserCancelled: return "UserCancelled";
        case StoreFailure::PaymentDeclined: return "PaymentDeclined";
    }
    // The switch has no default, so a value cast from outside the enumerators, say 9, ends up here
    // and becomes "9".
    return std::to_string(static_cast<int>(failure));
}

}  // namespace device
