#pragma once

#include "game/data/TableBase.h"
#include "game/foundation/eEffect.h"

namespace game {

struct WeaponData {
    std::string Asset;
    std::string LocalName;
    std::string LocalInfo;
    std::string ShareBack;
    /// The number of the scene whose set it belongs to.
    int Stage = 0;
    int Level = 0;
    /// What two of it merge into; "Max" at the end of the line.
    std::string Next;
    std::string Damage;
    /// Seconds between two attacks.
    float Speed = 0;
    std::string Cost;
    /// The critical chance, as a fraction.
    float Crits = 0;
    eEffect Effect{};
    /// The overlap box.
    float OffsetX = 0;
    float OffsetY = 0;
    float SizeX = 0;
    float SizeY = 0;

    void Describe(Fields& fields);
};

/// The weapons by id. Every lookup of an unknown id gives zero or an empty text.
class WeaponTable final : public TableBase<WeaponData> {
public:
    using TableBase::TableBase;

    std::string Asset(std::string_view id) const { return Field(id, &WeaponData::Asset); }
    std::string LocalName(std::string_view id) const { return Field(id, &WeaponData::LocalName); }
    std::string LocalInfo(std::string_view id) const { return Field(id, &WeaponData::LocalInfo); }
    std::string Next(std::string_view id) const { return Field(id, &WeaponData::Next); }
    std::string Damage(std::string_view id) const { return Field(id, &WeaponData::Damage, "0"); }
    int Stage(std::string_view id) const { return Field(id, &WeaponData::Stage); }
    int Level(std::string_view id) const { return Field(id, &WeaponData::Level); }
    eEffect Effect(std::string_view id) const { return Field(id, &WeaponData::Effect); }
    float Speed(std::string_view id) const { return Field(id, &WeaponData::Speed); }
    float Crits(std::string_view id) const { return Field(id, &WeaponData::Crits); }
    float OffsetX(std::string_view id) const { return Field(id, &WeaponData::OffsetX); }
    float OffsetY(std::string_view id) const { return Field(id, &WeaponData::OffsetY); }
    float SizeX(std::string_view id) const { return Field(id, &WeaponData::SizeX); }
    float SizeY(std::string_view id) const { return Field(id, &WeaponData::SizeY); }

    /// Both are empty when the scene has no such weapon.
    std::string Stage1stID(int stage) const { return LevelToID(stage, 1); }
    std::string LevelToID(int stage, int level) const;
};

}  // namespace game
