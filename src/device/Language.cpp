/*
 * Maps a locale name to a language by its first two tags, ignoring case, encoding and modifier.
 */
#include "device/Language.h"

#include <algorithm>
#include <cctype>
#include <string>

#include "engine/core/Format.h"

namespace device {

SystemLanguage LanguageOfLocale(std::string_view locale) {
    std::string name(locale.substr(0, locale.find_first_of(".@")));
    for (char& c : name) c = c == '-' ? '_' : static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    const std::vector<std::string> tags = engine::Split(name, '_');

    if (tags[0] == "en") return SystemLanguage::English;
    if (tags[0] == "ja") return SystemLanguage::Japanese;
    if (tags[0] != "zh") return SystemLanguage::Other;
    if (tags.size() == 1) return SystemLanguage::Chinese;
    const bool isSimplified = tags[1] == "hans" || tags[1] == "cn" || tags[1] == "sg";
    // Only the second tag counts: zh_Hans_HK is simplified, and zh_TW, zh_HK or an unknown tag is
    // traditional.
    return isSimplified ? SystemLanguage::ChineseSimplified : SystemLanguage::ChineseTraditional;
}

}  // namespace device
