/*
 * Turns a text id into display text: the constructor fixes the language, `LocalizationText` picks
 * that column through `In` and puts in the line breaks, and `FontOf` names the font for a
 * language.
 */
#include "game/data/LocalizationTable.h"

#include "game/foundation/Usefull.h"
#include "game/progress/PlayerPrefsSystem.h"

namespace game {

void LocalizationData::Describe(Fields& fields) {
    fields.Read("EN", EN);
    fields.Read("ZH_TW", ZH_TW);
    fields.Read("ZH_CH", ZH_CH);
    fields.Read("JA", JA);
}

const std::string& LocalizationData::In(eLanguage language) const {
    switch (language) {
        case eLanguage::ZH_TW: return ZH_TW;
        case eLanguage::ZH_CH: return ZH_CH;
        case eLanguage::JA: return JA;
        default: return EN;
    }
}

LocalizationTable::LocalizationTable(const Json& content)
    : TableBase(content), language(PlayerPrefsSystem::NowLanguage()) {}

std::string LocalizationTable::LocalizationText(std::string_view id) const {
    const LocalizationData* text = Find(id);
    // The file marks a line break as "[r]", so "One[r]Two" comes out as two lines. `TextEN` and
    // its siblings skip this step and keep the mark.
    return text ? ReplaceAll(text->In(language), RETURN, NEWLINE) : std::string();
}

std::string LocalizationTable::FontOf(eLanguage textLanguage) {
    switch (textLanguage) {
        // Falls through, so ZH_TW shares the Japanese font.
        case eLanguage::ZH_TW:
        case eLanguage::JA: return "GenJyuuGothic-P-Bold";
        case eLanguage::ZH_CH: return "FZHei";
        default: return std::string(Usefull::FONT_BALOO_REGULAR);
    }
}

}  // namespace game
