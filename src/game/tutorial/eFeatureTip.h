#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace game {

/// The pieces of teaching, one bit each. A set of them is saved with the progress, so the values never change.
enum class eFeatureTip : std::int32_t {
    None = 0,
    GameOpening = 1 << 0,
    MergeWeapon = 1 << 1,
    DragToPlatform = 1 << 2,
    ClickStaff = 1 << 3,
    MergeWeapon2 = 1 << 4,
    Weapon1_4 = 1 << 6,
    Weapon1_5 = 1 << 7,
    Weapon1_6 = 1 << 8,
    Weapon1_7 = 1 << 9,
    IAP = 1 << 10,
    FreeGacha = 1 << 11,
    PlayerHead = 1 << 12,
    SlideAttck = 1 << 13,
    DragToPlatform2 = 1 << 19,
    PlayerLv3 = 1 << 20,
    PlayerLv5 = 1 << 21,
    PlayerLv7 = 1 << 22,
    PlayerLv10 = 1 << 23,
    PlayerLv12 = 1 << 24,
    PlayerLv15 = 1 << 25,
    PopupRate = 1 << 26,
};

constexpr eFeatureTip operator|(eFeatureTip a, eFeatureTip b) {
    return static_cast<eFeatureTip>(static_cast<std::int32_t>(a) | static_cast<std::int32_t>(b));
}
constexpr eFeatureTip operator&(eFeatureTip a, eFeatureTip b) {
    return static_cast<eFeatureTip>(static_cast<std::int32_t>(a) & static_cast<std::int32_t>(b));
}

/// The set in which every tip is done.
eFeatureTip AllFeatureTips();
/// The member of that name, if there is one.
std::optional<eFeatureTip> ParseFeatureTip(std::string_view name);
/// The names of a set's members, as "GameOpening, MergeWeapon"; its number when it has a bit without a name.
std::string FeatureTipNames(eFeatureTip tips);

}  // namespace game
