// The device's language, as far as the game tells languages apart.
#pragma once

#include <string_view>

namespace device {

/// `Chinese` is Chinese with no region or script given.
enum class SystemLanguage { English, Japanese, Chinese, ChineseSimplified, ChineseTraditional, Other };

/// Reads "ja_JP.UTF-8" and "zh-Hant" alike.
SystemLanguage LanguageOfLocale(std::string_view locale);

}  // namespace device
