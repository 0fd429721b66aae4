/*
 * Answers with a stage's override values, building the record's id from chapter and stage and
 * falling back to zero when there is no record.
 */
#pragma once

#include "game/data/TableBase.h"

namespace game {

struct MonsterSpecialCaseData {
    std::string HP;
    std::string Profit;
    int Exp = 0;
    int Stage = 0;
    std::string Damage;

    void Describe(Fields& fields);
};

/// Values that replace the computed ones of a stage's monster, by "<chapter>-<stage>". Zero means no override.
class MonsterSpecialCaseTable final : public TableBase<MonsterSpecialCaseData> {
public:
    using TableBase::TableBase;

    // A missing record and a stored "0" look the same to the caller.
    std::string HP(int chapter, int stage) const { return Field(ID(chapter, stage), &MonsterSpecialCaseData::HP, "0"); }
    std::string Profit(int chapter, int stage) const {
        return Field(ID(chapter, stage), &MonsterSpecialCaseData::Profit, "0");
    }
    std::string Damage(int chapter, int stage) const {
        return Field(ID(chapter, stage), &MonsterSpecialCaseData::Damage, "0");
    }
    int Exp(int chapter, int stage) const { return Field(ID(chapter, stage), &MonsterSpecialCaseData::Exp); }

private:
    // Chapter 2, stage 5 gives "2-5", with no padding; the member name in the file has to match it
    // exactly.
    static std::string ID(int chapter, int stage) { return Format("{0}-{1}", chapter, stage); }
};

}  // namespace game
