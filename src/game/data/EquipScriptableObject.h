#pragma once

#include <string>
#include <vector>

#include "engine/assets/Asset.h"
#include "game/data/EquipBonuses.h"
#include "game/foundation/Prelude.h"
#include "game/foundation/eBundle.h"

namespace game {

/// A piece of equipment's pictures and values, under its record's `Asset` in the package `equip`. The values are those
/// of `EquipTable`.
struct EquipScriptableObject final : Asset, EquipBonuses {
    explicit EquipScriptableObject(const std::string& name);
    static std::vector<std::string> NamesIn(eBundle bundle);

    std::string ID;
    int Type = 0;
    const Sprite* SpriteIcon = nullptr;
    /// How the two heroes wear it, in front of and behind the body; null where nothing shows.
    const Sprite* SpritePaperDoll = nullptr;
    const Sprite* SpritePaperDollBack = nullptr;
    const Sprite* SpritePaperDollPlus = nullptr;
    const Sprite* SpritePaperDollBackPlus = nullptr;
    std::string LocalName;
    std::string LocalInfo;
    int Rank = 0;
    std::string Next;
};

}  // namespace game
