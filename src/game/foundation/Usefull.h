#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "game/foundation/ColliderPoint.h"
#include "game/foundation/Prelude.h"

/// The constants and small helpers that the whole game shares: number and time texts, the clock, and geometry.
namespace game::Usefull {

/// Gem payments take free gems before bought ones.
inline constexpr bool IsCostFreeGemFirst = true;

inline constexpr int Layer_Game = 8;
inline constexpr int Layer_BattleField = 9;
inline constexpr int Layer_Tutorial = 11;
inline constexpr int LAYERMASK_Game = 1 << Layer_Game;
inline constexpr int LAYERMASK_BattleField = 1 << Layer_BattleField;
inline constexpr int LAYERMASK_Tutorial = 1 << Layer_Tutorial;
inline constexpr int LAYERMASK_Normal = LAYERMASK_Game | LAYERMASK_BattleField;

inline constexpr std::string_view SORTLAYER_Background = "Background";
inline constexpr std::string_view SORTLAYER_Monster = "Monster";
inline constexpr std::string_view SORTLAYER_Weapon = "Weapon";
inline constexpr std::string_view SORTLAYER_TutorialRole = "TutorialRole";
inline constexpr std::string_view FONT_BALOO_REGULAR = "Baloo-Regular";

inline constexpr int Lower_A = 'a';
inline constexpr int Capital_A = 'A';
inline constexpr int SECONDS_PER_MINUTE = 60;
inline constexpr int MINUTES_PER_HOUR = 60;

inline constexpr float WEAPON_SCALE_PLATFORM = 0.7f;
inline constexpr float WEAPON_SCALE_BOTTOM = 0.8f;
inline constexpr float WEAPON_SCALE_DRAG = 0.85f;

/// Four digits, cut and not rounded, and a suffix: 1234, 12.34K, 1.234M, and after B, T and Q: 1.234aa, 1.234bb...
std::string BigNumberString(const BigValue& bigNumber);
/// Of the nearest whole number, halves going to the even one.
std::string BigNumberString(float num);
template <std::integral T>
std::string BigNumberString(T num) {
    return BigNumberString(BigValue(num));
}
/// The two halves of that text, from a number's digits: the mantissa and the suffix.
std::string BigNumberFix(std::string_view bigNumberFullString);
std::string BigNumberDigit(std::string_view bigNumberFullString);

/// 05:07, or 1:02:03 from an hour on.
std::string TimeString(int totalSecond);
/// 07s, 02m:07s or 01h:02m.
std::string TimeStringHMS(int totalSecond);

std::vector<std::uint8_t> StringToByteArray(std::string_view text);
std::string ByteArrayToString(std::span<const std::uint8_t> byteArray);

/// The local time by a clock that setting the device's time does not move; with cheats on, the device's own.
DateTime Now();

/// The index of the open scene: 0 while loading, 1 in the main scene. Chapters and weapon sets are numbered by it.
int SceneNumber();

/// Clamps in which `max` wins when the bounds cross.
constexpr int CheckValid_Int(int num, int min, int max) {
    return std::min(std::max(num, min), max);
}
constexpr float CheckValid_Float(float num, float min, float max) {
    return std::min(std::max(num, min), max);
}

/// Whether every bit of `value` is set in `flags`.
constexpr bool IsFlagTrue(int flags, int value) {
    return (flags & value) == value;
}

using engine::Distance;

ColliderPoint MathColliderPoint(const BoxCollider& boxCollider2D);
/// `extents` is half the box's size.
constexpr ColliderPoint MathColliderPoint(Vec2 center, Vec2 extents) {
    return {center + Vec2{-extents.x, extents.y}, center + Vec2{extents.x, -extents.y}};
}

/// The x of one item in a row that is centred on 0.
constexpr float Grid_X(int totalCount, int index, float spacing) {
    return static_cast<float>(index) * spacing - spacing * 0.5f * static_cast<float>(totalCount - 1);
}

/// A point of a quadratic Bézier curve; zero for a `t` outside 0 to 1.
Vec2 BezierCurveNow(Vec2 p0, Vec2 p1, Vec2 p2, float t);
/// 101 points from `p0` to `p2` on a curve that bulges in a random direction. `isUI` makes no difference.
std::vector<Vec2> BezierCurve(Vec2 p0, Vec2 p2, bool isUI = false);

/// From RRGGBB or RRGGBBAA. Throws `std::invalid_argument` for anything else.
Color HexToColor(std::string_view hex);
constexpr Color SetColorAlpha(Color color, float a) {
    return color.WithAlpha(a);
}

template <class T>
void SwapData(T& t1, T& t2) {
    std::swap(t1, t2);
}

template <class Array>
Array& SwapArray(Array& array, int index1, int index2) {
    SwapData(array[index1], array[index2]);
    return array;
}

template <class T>
std::vector<T>& SwapList(std::vector<T>& list, int index1, int index2) {
    return SwapArray(list, index1, index2);
}

template <class T>
std::vector<T>& RandomSort(std::vector<T>& list) {
    const int count = static_cast<int>(list.size());
    for (int turn = 0; turn < count; ++turn) SwapList(list, 0, Random::Range(0, count));
    return list;
}

}  // namespace game::Usefull
