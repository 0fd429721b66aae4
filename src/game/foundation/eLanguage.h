#pragma once

namespace game {

/// The game's languages. The number is stored in the preferences.
enum class eLanguage { EN, ZH_TW, ZH_CH, JA };

}  // namespace game
