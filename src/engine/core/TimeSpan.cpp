/*
 * Converts spans from seconds and to and from text. Parsing leaves the digits to `TimeText` and
 * applies the sign last; printing splits the absolute tick count into the same fields.
 */
#include "engine/core/TimeSpan.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Format.h"
#include "engine/core/TimeText.h"

namespace engine {
namespace {

constexpr int LongestSpanDays = 3'652'500;

}  // namespace

TimeSpan TimeSpan::FromSeconds(double seconds) {
    constexpr double Longest = LongestSpanDays * 86400.0;
    if (std::isnan(seconds)) return {};
    // The limit is about 3.2e18 ticks, which fits in 64 bits, so `llround` stays in range.
    return TimeSpan(std::llround(std::clamp(seconds, -Longest, Longest) * TicksPerSecond));
}

std::optional<TimeSpan> TimeSpan::Parse(std::string_view text) {
    const bool isNegative = text.starts_with('-');
    if (isNegative) text.remove_prefix(1);

    TimeText reader(text);
    std::int64_t ticks = 0;
    // A point before the first colon ends the days, as in 1.02:03:04; a later one starts the
    // fraction.
    if (const std::size_t point = text.find('.'); point > 0 && point < text.find(':')) {
        ticks = reader.Number(point, LongestSpanDays) * TicksPerDay;
        reader.Expect('.');
    }
    ticks += reader.TimeOfDay();
    if (!reader.IsComplete()) return std::nullopt;
    return TimeSpan(isNegative ? -ticks : ticks);
}

std::string TimeSpan::ToString() const {
    const std::int64_t ticks = std::abs(ticks_);
    std::string text = ticks_ < 0 ? "-" : "";
    if (ticks >= TicksPerDay) text += Format("{0}.", ticks / TicksPerDay);
    text += Format("{0:00}:{1:00}:{2:00}", ticks / TicksPerHour % 24, ticks / TicksPerMinute % 60,
                   ticks / TicksPerSecond % 60);
    // Padded to seven digits, so 500 ticks print as .0000500.
    if (ticks % TicksPerSecond != 0) text += Format(".{0:D7}", ticks % TicksPerSecond);
    return text;
}

}  // namespace engine
