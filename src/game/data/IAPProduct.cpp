/*
 * Reads the store's products and picks out the gem packs.
 */
#include "game/data/IAPProduct.h"

namespace game {

void sIAPProductData::Describe(Fields& fields) {
    fields.Read("ProductName", ProductName);
    ReadNumbered(fields, "ProductType", ProductType);
    fields.Read("ItemID", ItemID);
    fields.Read("Count", Count);
    fields.Read("PriceText", PriceText);
}

std::vector<std::string> IAPProduct::ListIAP_Gem() const {
    std::vector<std::string> ids = ListID;
    // The product id alone decides: it must contain "gem" in lower case, and ItemID is not looked
    // at.
    std::erase_if(ids, [](const std::string& id) { return id.find("gem") == std::string::npos; });
    return ids;
}

}  // namespace game
