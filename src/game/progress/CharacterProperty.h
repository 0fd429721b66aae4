#pragma once

#include "game/data/EquipTable.h"

namespace game {

/// What the collected equipment does for the character. For each kind, the level of its upgrade material is the rank
/// of the piece in use.
class CharacterProperty {
public:
    CharacterProperty() = delete;

    static sEquipData GetNowEquipData(int type);
    /// The bonuses of every piece in use, summed; the other fields are empty.
    static sEquipData GetNowCharacterData();
    static float GetItemExpPercent(int type);
};

}  // namespace game
