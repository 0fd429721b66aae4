#pragma once

#include "game/data/TableBase.h"

namespace game {

struct ExpData {
    int Exp = 0;

    void Describe(Fields& fields);
};

/// The experience needed to pass each player level, by the level as text; 0 for a level without a row.
class ExpTable final : public TableBase<ExpData> {
public:
    using TableBase::TableBase;

    int Exp(std::string_view id) const { return Field(id, &ExpData::Exp); }
};

}  // namespace game
