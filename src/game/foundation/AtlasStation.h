#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "game/foundation/Singleton.h"
#include "game/foundation/eBundle.h"

namespace game {

/// The sprites of one package, as one asset that is named like the package.
class SpriteAtlas final : public Asset {
public:
    using Asset::Asset;
    static std::vector<std::string> NamesIn(eBundle bundle) { return {std::string(EnumName(bundle))}; }

    /// Null for a name that it lacks.
    const Sprite* GetSprite(std::string_view name) const;
};

/// Looks sprites up in the atlases: the stage badges, the property icons, the shadows and the character's pictures.
class AtlasStation final : public Singleton<AtlasStation> {
public:
    /// Every atlas comes from its package on demand, so there is nothing to prepare and no request to answer.
    void Initialize() {}
    void RequestAtlas(std::string_view /*tag*/, const std::function<void(const SpriteAtlas&)>& /*callback*/) {}

    /// Null for a name that the atlas lacks.
    const Sprite* GetSprite(eBundle bundle, std::string_view spritename) const;
};

}  // namespace game
