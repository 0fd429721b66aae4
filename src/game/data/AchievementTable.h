#pragma once

#include "game/data/TableBase.h"
#include "game/foundation/eAchievementType.h"

namespace game {

struct AchievementData {
    /// Its id with the game services.
    std::string GoogleID;
    eAchievementType Type{};
    int Rank = 0;
    std::string LocalName;
    std::string LocalInfo;
    /// The count to reach.
    std::int64_t Times = 0;
    /// The reward's kind and amount.
    int ProfitType = 0;
    int ProfitValue = 0;
    std::string Next;

    void Describe(Fields& fields);
};

/// The achievements by id. Those of one type form a chain from rank 1 on.
class AchievementTable final : public TableBase<AchievementData> {
public:
    using TableBase::TableBase;

    eAchievementType Type(std::string_view id) const {
        return Field(id, &AchievementData::Type, eAchievementType::BuyWeaponTimes);
    }
    int Rank(std::string_view id) const { return Field(id, &AchievementData::Rank); }
    int ProfitType(std::string_view id) const { return Field(id, &AchievementData::ProfitType); }
    std::string LocalName(std::string_view id) const { return Field(id, &AchievementData::LocalName); }
    std::string LocalInfo(std::string_view id) const { return Field(id, &AchievementData::LocalInfo); }
    std::string GoogleID(std::string_view id) const { return Field(id, &AchievementData::GoogleID); }
    std::string Next(std::string_view id) const { return Field(id, &AchievementData::Next); }
    std::int64_t Times(std::string_view id) const { return Field(id, &AchievementData::Times); }
    int ProfitValue(std::string_view id) const { return Field(id, &AchievementData::ProfitValue); }

    /// The start of a chain; empty when the type has none.
    std::string Type1stID(eAchievementType achievementType) const;
};

}  // namespace game
