/*
 * Holds the monsters' raw values and answers lookups by id, with a fallback for an id the table
 * lacks. HP, profit, experience and damage stay texts that the caller has to parse, while each
 * weak point is stored as two floats and joined into a `Vec2` on lookup.
 */
#pragma once

#include "game/data/TableBase.h"

namespace game {

struct MonsterData {
    std::string Asset;
    /// The shadow's sprite.
    std::string ShadowSize;
    /// The suffix of a boss's entrance.
    std::string AnimationShow;
    /// Multiples of the chapter's base, as decimal texts.
    std::string HP;
    std::string Profit;
    std::string Exp;
    int Stage = 0;
    std::string Damage;
    float WeakPoint1X = 0;
    float WeakPoint1Y = 0;
    float WeakPoint2X = 0;
    float WeakPoint2Y = 0;
    float WeakPoint3X = 0;
    float WeakPoint3Y = 0;

    void Describe(Fields& fields);
};

/// The monsters and bosses by id.
class MonsterTable final : public TableBase<MonsterData> {
public:
    using TableBase::TableBase;

    std::string Asset(std::string_view id) const { return Field(id, &MonsterData::Asset); }
    std::string ShadowSize(std::string_view id) const { return Field(id, &MonsterData::ShadowSize); }
    // As a multiple, "1" leaves the base unchanged. It stands in for an unknown id only: a record
    // that leaves HP out gives an empty text.
    std::string HP(std::string_view id) const { return Field(id, &MonsterData::HP, "1"); }
    std::string Profit(std::string_view id) const { return Field(id, &MonsterData::Profit, "1"); }
    std::string Exp(std::string_view id) const { return Field(id, &MonsterData::Exp, "1"); }
    // Falls back to "0", unlike the three above.
    std::string Damage(std::string_view id) const { return Field(id, &MonsterData::Damage, "0"); }

    /// The whole name of the entrance's animator state.
    std::string AnimationShow(std::string_view id) const;
    // An unknown id gives (0, 0), the same as a record without these fields.
    Vec2 WeakPoint1(std::string_view id) const {
        return {Field(id, &MonsterData::WeakPoint1X), Field(id, &MonsterData::WeakPoint1Y)};
    }
    Vec2 WeakPoint2(std::string_view id) const {
        return {Field(id, &MonsterData::WeakPoint2X), Field(id, &MonsterData::WeakPoint2Y)};
    }
    Vec2 WeakPoint3(std::string_view id) const {
        return {Field(id, &MonsterData::WeakPoint3X), Field(id, &MonsterData::WeakPoint3Y)};
    }
};

}  // namespace game
