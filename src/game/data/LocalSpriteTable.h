/*
 * Looks up a sprite's name in one language by id, and gives an empty text when the table lacks
 * that id.
 */
#pragma once

#include "game/data/TableBase.h"

namespace game {

struct LocalSpriteData {
    std::string EN;
    std::string JA;
    std::string ZH_TW;
    std::string ZH_CH;

    // Has to read each field that the file carries, since `TableBase` calls `CheckAllRead`
    // straight after it.
    void Describe(Fields& fields);
};

/// The names of the sprites that differ by language, by id.
class LocalSpriteTable final : public TableBase<LocalSpriteData> {
public:
    using TableBase::TableBase;

    std::string EN(std::string_view id) const { return Field(id, &LocalSpriteData::EN); }
    std::string JA(std::string_view id) const { return Field(id, &LocalSpriteData::JA); }
    std::string ZH_TW(std::string_view id) const { return Field(id, &LocalSpriteData::ZH_TW); }
    std::string ZH_CH(std::string_view id) const { return Field(id, &LocalSpriteData::ZH_CH); }
};

}  // namespace game
