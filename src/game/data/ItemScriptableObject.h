#pragma once

#include <string>
#include <vector>

#include "engine/assets/Asset.h"
#include "game/foundation/Prelude.h"
#include "game/foundation/eBundle.h"

namespace game {

/// An item's pictures and values, under its id in the package `item`. The values are those of `ItemTable`.
struct ItemScriptableObject final : Asset {
    explicit ItemScriptableObject(const std::string& name);
    static std::vector<std::string> NamesIn(eBundle bundle);

    const Sprite* SpriteItem = nullptr;
    const Sprite* SpriteItemIcon = nullptr;
    int Type = 0;
    std::string LocalName;
    std::string LocalInfo;
    int MaxCount = 0;
};

}  // namespace game
