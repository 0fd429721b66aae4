#pragma once

#include "game/data/TableBase.h"

namespace game {

struct ShopData {
    std::string ID;
    /// The base price in coins.
    std::string Cost;
    /// The weapon that must be owned first, or "None".
    std::string Unlock;

    void Describe(Fields& fields);
};

/// The weapon shop's offers, by weapon id.
class ShopTable final : public TableBase<ShopData> {
public:
    using TableBase::TableBase;

    std::string Cost(std::string_view id) const { return Field(id, &ShopData::Cost, "0"); }
    std::string Unlock(std::string_view id) const { return Field(id, &ShopData::Unlock); }

    bool IsUnlockNone(std::string_view id) const { return Unlock(id) == "None"; }
};

}  // namespace game
