#pragma once

#include <string>

#include "game/foundation/Prelude.h"

namespace game {

/// One of the six levels that an item reaches as its copies are collected. Compare levels by `Level`.
class ItemLevel final {
public:
    /// Level 0.
    ItemLevel() = default;

    static const ItemLevel& Level0() { return Numbered(0); }
    static const ItemLevel& Level1() { return Numbered(1); }
    static const ItemLevel& Level2() { return Numbered(2); }
    static const ItemLevel& Level3() { return Numbered(3); }
    static const ItemLevel& Level4() { return Numbered(4); }
    static const ItemLevel& Level5() { return Numbered(5); }
    static const ItemLevel& MaxLevel() { return Level5(); }
    /// What a count towards the last level reads as, in every language.
    static constexpr const char* MaxLevelText = "Max";
    /// The level that so many copies reach.
    static const ItemLevel& ForCount(int count);

    /// The highest level is its own next level.
    const ItemLevel& NextLevel() const { return Numbered(Level + 1); }
    std::string ToString() const;

    int Level = 0;
    /// The count at which the level before was reached, the copies needed since, and their sum.
    int LastCount = 0;
    int NeedCount = 0;
    int TotalCount = 0;
    Color RankColor;

private:
    ItemLevel(int level, int lastCount, int needCount, const std::string& hexColor);
    static const ItemLevel& Numbered(int level);
};

}  // namespace game
