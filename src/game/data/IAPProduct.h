#pragma once

#include "game/data/TableBase.h"

namespace game {

enum class eProductType { Consumable, NonConsumable };

struct sIAPProductData {
    std::string ProductName;
    eProductType ProductType{};
    /// What it grants, and how many.
    std::string ItemID;
    int Count = 0;
    /// Shown until the store has named its own price.
    std::string PriceText;

    void Describe(Fields& fields);
};

/// What the store sells, by product id.
class IAPProduct final : public TableBase<sIAPProductData> {
public:
    using TableBase::TableBase;

    /// The gem packs, in the order of the file.
    std::vector<std::string> ListIAP_Gem() const;
    bool HasProductID(std::string_view key) const { return Find(key) != nullptr; }
    /// An unknown id silently gives the empty record.
    const sIAPProductData& IAPProductData(std::string_view id) const { return HasProductID(id) ? Data(id) : Empty(); }
};

}  // namespace game
