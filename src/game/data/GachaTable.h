#pragma once

#include "game/data/TableBase.h"

namespace game {

struct GachaData {
    int Pool = 0;
    /// The item or weapon that is won.
    std::string ItemID;
    int WeaponLevel = 0;

    void Describe(Fields& fields);
};

/// What the boxes can hold: the entries of their pools, by id.
class GachaTable final : public TableBase<GachaData> {
public:
    using TableBase::TableBase;

    std::string ItemID(std::string_view id) const { return Field(id, &GachaData::ItemID); }
    int WeaponLevel(std::string_view id) const { return Field(id, &GachaData::WeaponLevel); }
    int Pool(std::string_view id) const { return Field(id, &GachaData::Pool); }

    /// In the order of the file.
    std::vector<std::string> PoolGachaIDList(int pool) const;
};

}  // namespace game
