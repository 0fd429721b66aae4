/*
 * Turns numbers and durations into short texts, converts between text, bytes and colours, and
 * supplies the clock, the scene index and some geometry. Big numbers go through one path: the
 * value becomes a string of digits, from which one function cuts the mantissa and another picks
 * the suffix. Both work from the length of that string, so their thresholds and groups of three
 * must stay in step. The functions keep no state of their own.
 */
#include "game/foundation/Usefull.h"

#include <array>
#include <charconv>
#include <stdexcept>
#include "device/Device.h"
#include "engine/input/BoxCollider.h"
#include "game/services/Cheater.h"

namespace game::Usefull {

namespace {

constexpr std::string_view kZeroText = "0.0";
constexpr std::size_t kShownDigits = 4;
constexpr std::array<std::string_view, 6> kNamedSuffixes{"", "K", "M", "B", "T", "Q"};
constexpr std::size_t kLetters = 26;

// aa..zz, Aa..Zz, AA..ZZ, aaa..zzz, Aaa..: each round of the alphabet has one capital more, or else one letter more.
std::string LetterSuffix(std::size_t index) {
    std::size_t length = 2;
    // Counts the rounds of the alphabet; a length of n letters has n + 1 of them, from no capital
    // to all capitals. Index 30 is round 1, letter 4, so "Ee". Index 78 is round 3, more than 2
    // letters can hold, so the length becomes 3, the rounds drop to 0 and the result is "aaa".
    std::size_t capitals = index / kLetters;
    while (capitals > length) capitals -= ++length;
    const auto letter = static_cast<int>(index % kLetters);
    return std::string(capitals, static_cast<char>(Capital_A + letter)) +
           std::string(length - capitals, static_cast<char>(Lower_A + letter));
}

struct ClockFields {
    int hours;
    int minutes;
    int seconds;
};

ClockFields ToClockFields(int totalSecond) {
    const int minutes = totalSecond / SECONDS_PER_MINUTE;
    return {minutes / MINUTES_PER_HOUR, minutes % MINUTES_PER_HOUR, totalSecond % SECONDS_PER_MINUTE};
}

}  // namespace

std::string BigNumberString(const BigValue& bigNumber) {
    const std::string digits = bigNumber.ToIntegerString();
    return BigNumberFix(digits) + BigNumberDigit(digits);
}

std::string BigNumberString(float num) {
    return BigNumberString(BigValue(std::nearbyint(static_cast<double>(num))));
}

std::string BigNumberFix(std::string_view bigNumberFullString) {
    // BigNumberDigit needs no such case, since three characters are too short for a suffix.
    if (bigNumberFullString == kZeroText) return "0";
    std::string mantissa(bigNumberFullString.substr(0, kShownDigits));
    // The point goes after the one to three digits that lead the groups of three: "12345" has (5 -
    // 1) % 3 + 1 = 2 of them and gives "12.34".
    if (bigNumberFullString.size() > kShownDigits) mantissa.insert((bigNumberFullString.size() - 1) % 3 + 1, ".");
    return mantissa;
}

std::string BigNumberDigit(std::string_view bigNumberFullString) {
    if (bigNumberFullString.size() <= kShownDigits) return {};
    // Five digits are group 1, K. Nineteen digits are group 6, the first past the named suffixes,
    // so "aa".
    const std::size_t group = (bigNumberFullString.size() - 1) / 3;
    return group < kNamedSuffixes.size() ? std::string(kNamedSuffixes[group])
                                         : LetterSuffix(group - kNamedSuffixes.size());
}

std::string TimeString(int totalSecond) {
    const auto [hours, minutes, seconds] = ToClockFields(totalSecond);
    return hours > 0 ? Format("{0}:{1:00}:{2:00}", hours, minutes, seconds) : Format("{0:00}:{1:00}", minutes, seconds);
}

std::string TimeStringHMS(int totalSecond) {
    const auto [hours, minutes, seconds] = ToClockFields(totalSecond);
    // Seconds are dropped from an hour on: 3725 gives "01h:02m".
    if (hours > 0) return Format("{0:00}h:{1:00}m", hours, minutes);
    return minutes == 0 ? Format("{0:00}s", seconds) : Format("{0:00}m:{1:00}s", minutes, seconds);
}

std::vector<std::uint8_t> StringToByteArray(std::string_view text) {
    return {text.begin(), text.end()};
}

std::string ByteArrayToString(std::span<const std::uint8_t> byteArray) {
    return {byteArray.begin(), byteArray.end()};
}

DateTime Now() {
    const device::Device& machine = device::Device::Current();
    return Cheater::CanCheat() ? machine.Clock().DeviceNow() : machine.Clock().Now();
}

int SceneNumber() {
    const World& world = World::Current();
    const std::vector<std::string>& scenes = world.GetProject().scenes;
    const auto open = std::ranges::find(scenes, world.SceneName());
    // A scene that is not in the project's list also gives 0.
    return open != scenes.end() ? static_cast<int>(open - scenes.begin()) : 0;
}

ColliderPoint MathColliderPoint(const BoxCollider& boxCollider2D) {
    const Rect bounds = boxCollider2D.Bounds();
    return MathColliderPoint(bounds.Center(), bounds.Size() / 2);
}

Vec2 BezierCurveNow(Vec2 p0, Vec2 p1, Vec2 p2, float t) {
    if (t < 0 || t > 1) return {};
    const float rest = 1 - t;
    return rest * rest * p0 + 2 * rest * t * p1 + t * t * p2;
}

std::vector<Vec2> BezierCurve(Vec2 p0, Vec2 p2, bool /*isUI*/) {
    constexpr int kSteps = 100;
    constexpr float kBulge = 0.3f;
    // The control point lies off the middle by 30% of the distance; the curve itself passes the
    // middle at half of that, 15%.
    const Vec2 control = Lerp(p0, p2, 0.5f) + Vec2::FromAngle(Random::Range(0.f, 360.f)) * (Distance(p0, p2) * kBulge);
    std::vector<Vec2> points;
    points.reserve(kSteps + 1);
    for (int step = 0; step <= kSteps; ++step)
        points.push_back(BezierCurveNow(p0, control, p2, static_cast<float>(step) / kSteps));
    return points;
}

Color HexToColor(std::string_view hex) {
    const auto byte = [hex](std::size_t at) {
        std::uint8_t value = 0;
        // The length is tested first, so that no character past the end is read. Parsing must also
        // use up both characters: "3G" stops after the 3 and throws.
        if (at + 2 > hex.size() ||
            std::from_chars(&hex[at], hex.data() + at + 2, value, 16).ptr != hex.data() + at + 2) {
            throw std::invalid_argument(Format("\"{0}\" is not a colour", hex));
        }
        return value;
    };
    return Color::FromBytes(byte(0), byte(2), byte(4), hex.size() == 8 ? byte(6) : 255);
}

}  // namespace game::Usefull
