/*
 * Loads a list of pictures that exist once for each language, and picks the one for the language
 * in use. The constructor reads the entries from the asset's data file, and GetNowLocalSprite
 * searches them by ID.
 */
#include "game/data/LocalSpriteScriptableObject.h"

#include "engine/assets/Sprite.h"
#include "game/foundation/ResourceStation.h"
#include "game/progress/PlayerPrefsSystem.h"

namespace game {

LocalSpriteScriptableObject::LocalSpriteScriptableObject(const std::string& name) : Asset(name) {
    Fields fields(ResourceStation::DataFile(eBundle::localsprite, name), name);
    fields.Require("LocalSrpties", LocalSrpties);
    // Has to come after the reads, since it checks that they covered the fields.
    fields.CheckAllRead();
}

std::vector<std::string> LocalSpriteScriptableObject::NamesIn(eBundle bundle) {
    if (bundle != eBundle::localsprite) return {};
    return {"LocalSprite"};
}

const Sprite* LocalSpriteScriptableObject::GetNowLocalSprite(std::string_view id) const {
    const auto entry = std::ranges::find(LocalSrpties, id, &sLocalSrptie::ID);
    // An unknown ID gives null, so callers must be ready for it.
    if (entry == LocalSrpties.end()) return nullptr;
    // The language is asked for on each call and not stored, so a change shows at the next call;
    // sprites already handed out stay as they were.
    switch (PlayerPrefsSystem::NowLanguage()) {
        case eLanguage::ZH_TW: return entry->Sprite_ZH_TW;
        case eLanguage::ZH_CH: return entry->Sprite_ZH_CH;
        case eLanguage::JA: return entry->Sprite_JA;
        // English serves every language without a case of its own.
        default: return entry->Sprite_EN;
    }
}

void sLocalSrptie::Describe(Fields& fields) {
    fields.Require("ID", ID);
    fields.Require("Sprite_EN", Sprite_EN);
    fields.Require("Sprite_JA", Sprite_JA);
    fields.Require("Sprite_ZH_TW", Sprite_ZH_TW);
    fields.Require("Sprite_ZH_CH", Sprite_ZH_CH);
}

}  // namespace game
