#pragma once

#include "game/data/TableBase.h"
#include "game/foundation/eLanguage.h"

namespace game {

struct LocalizationData {
    std::string EN;
    std::string ZH_TW;
    std::string ZH_CH;
    std::string JA;

    /// English for a value that is no language.
    const std::string& In(eLanguage language) const;
    void Describe(Fields& fields);
};

/// Every text of the game in four languages, and the fonts that go with them. The language is the stored one at the
/// moment the table is built, and stays for the run.
class LocalizationTable final : public TableBase<LocalizationData> {
public:
    LocalizationTable() = default;
    explicit LocalizationTable(const Json& content);

    static constexpr std::string_view RETURN = "[r]";
    static constexpr std::string_view NEWLINE = "\n";

    eLanguage Language() const { return language; }

    /// In the table's language, with its line breaks; empty for an unknown id. It may be a pattern for `Format`.
    std::string LocalizationText(std::string_view id) const;

    /// As the file has them.
    std::string TextEN(std::string_view id) const { return Field(id, &LocalizationData::EN); }
    std::string TextZH_TW(std::string_view id) const { return Field(id, &LocalizationData::ZH_TW); }
    std::string TextZH_CH(std::string_view id) const { return Field(id, &LocalizationData::ZH_CH); }
    std::string TextJA(std::string_view id) const { return Field(id, &LocalizationData::JA); }

    /// Fonts of the package `font`.
    static std::string FontOf(eLanguage textLanguage);
    std::string DefaultFont() const { return FontOf(language); }
    std::string FontNum() const { return FontOf(eLanguage::EN); }
    /// Fonts for `ResourceStation::LoadSdfFont`.
    std::string SdfDefaultFont() const { return Format("Fonts & Materials/{0} SDF", DefaultFont()); }
    std::string SdfFontNumWhite() const { return "Fonts & Materials/Baloo-IAP"; }
    std::string SdfFontNumBlack() const { return "Fonts & Materials/Baloo-Regular SDF"; }

private:
    eLanguage language = eLanguage::EN;
};

}  // namespace game
