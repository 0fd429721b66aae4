/*
 * Finds sprites by name. An atlas holds no sprites itself: its own name leads to the package that
 * is searched. A missing atlas, package or sprite gives null.
 */
#include "game/foundation/AtlasStation.h"

#include "engine/assets/Sprite.h"
#include "game/foundation/ResourceStation.h"

namespace game {

const Sprite* SpriteAtlas::GetSprite(std::string_view name) const {
    const Package* package = Assets::Current().FindPackage(Name());
    return package ? package->Find<Sprite>(name) : nullptr;
}

const Sprite* AtlasStation::GetSprite(eBundle bundle, std::string_view spritename) const {
    const SpriteAtlas* atlas = ResourceStation::LoadAsset<SpriteAtlas>(bundle, EnumName(bundle));
    return atlas ? atlas->GetSprite(spritename) : nullptr;
}

}  // namespace game
