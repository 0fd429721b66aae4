/*
 * Holds the fixed table of item levels and finds the level for a number of copies by climbing it.
 */
#include "game/progress/ItemLevel.h"

#include <algorithm>
#include <array>

#include "game/foundation/Usefull.h"

namespace game {

ItemLevel::ItemLevel(int level, int lastCount, int needCount, const std::string& hexColor)
    : Level(level),
      LastCount(lastCount),
      NeedCount(needCount),
      TotalCount(lastCount + needCount),
      RankColor(Usefull::HexToColor(hexColor)) {}

const ItemLevel& ItemLevel::Numbered(int level) {
    // Each LastCount equals the TotalCount of the level before, so the totals run 0, 1, 3, 8, 28
    // and 128. An edit to one row must be carried through the rows after it.
    static const std::array levels{
        ItemLevel(0, 0, 0, "FFFFFF"), ItemLevel(1, 0, 1, "FFFFFF"),  ItemLevel(2, 1, 2, "8BFF5F"),
        ItemLevel(3, 3, 5, "4290FF"), ItemLevel(4, 8, 20, "F23DF2"), ItemLevel(5, 28, 100, "FFE96A"),
    };
    // Capping the index makes the last level its own successor.
    return levels[std::min<std::size_t>(level, levels.size() - 1)];
}

// Eight copies reach level 3, whose total is 8, and seven stay on level 2. The loop must stop at
// the highest level, which would otherwise follow itself for ever.
const ItemLevel& ItemLevel::ForCount(int count) {
    const ItemLevel* level = &Level0();
    while (level != &MaxLevel() && count >= level->NextLevel().TotalCount) level = &level->NextLevel();
    return *level;
}

std::string ItemLevel::ToString() const {
    const std::string color = Format("RGBA({0}, {1}, {2}, {3})", RankColor.r, RankColor.g, RankColor.b, RankColor.a);
    return Format("Level:{0} LastCount:{1} NeedCount:{2} TotalCount:{3} RanckColor:{4} NextLevel:{5}", Level, LastCount,
                  NeedCount, TotalCount, color, NextLevel().Level);
}

}  // namespace game
