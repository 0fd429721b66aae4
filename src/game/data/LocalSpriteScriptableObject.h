#pragma once

#include <string>
#include <vector>

#include "engine/assets/Asset.h"
#include "game/foundation/Prelude.h"
#include "game/foundation/eBundle.h"

namespace game {

struct sLocalSrptie {
    std::string ID;
    const Sprite* Sprite_EN = nullptr;
    const Sprite* Sprite_JA = nullptr;
    const Sprite* Sprite_ZH_TW = nullptr;
    const Sprite* Sprite_ZH_CH = nullptr;

    void Describe(Fields& fields);
};

/// The pictures that differ by language: the asset "LocalSprite" of the package `localsprite`.
struct LocalSpriteScriptableObject final : Asset {
    explicit LocalSpriteScriptableObject(const std::string& name);
    static std::vector<std::string> NamesIn(eBundle bundle);

    std::vector<sLocalSrptie> LocalSrpties;

    /// For the language that is stored now; null for an unknown id.
    const Sprite* GetNowLocalSprite(std::string_view id) const;
};

}  // namespace game
