/*
 * Holds a duration as one signed 64-bit tick count, so sums and comparisons are exact integer
 * work. Minutes, hours and days go through `FromSeconds` and share its rounding and limit, while
 * `FromTicks` and the operators take the count as it is.
 */
#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

/// A length of time, positive or negative, in ticks of 100 nanoseconds.
class TimeSpan {
public:
    static constexpr std::int64_t TicksPerSecond = 10'000'000;
    static constexpr std::int64_t TicksPerMinute = 60 * TicksPerSecond;
    static constexpr std::int64_t TicksPerHour = 60 * TicksPerMinute;
    static constexpr std::int64_t TicksPerDay = 24 * TicksPerHour;

    constexpr TimeSpan() = default;
    static constexpr TimeSpan FromTicks(std::int64_t ticks) { return TimeSpan(ticks); }
    /// Rounds to the nearest tick and stops at ten thousand years either way; not a number gives zero.
    static TimeSpan FromSeconds(double seconds);
    static TimeSpan FromMinutes(double minutes) { return FromSeconds(minutes * 60); }
    static TimeSpan FromHours(double hours) { return FromSeconds(hours * 3600); }
    static TimeSpan FromDays(double days) { return FromSeconds(days * 86400); }

    /// The text is [-][days.]hh:mm:ss[.fffffff].
    static std::optional<TimeSpan> Parse(std::string_view text);
    // Days appear only from 24 hours up and a fraction only when it is not zero: 90,000 seconds
    // give 1.01:00:00.
    std::string ToString() const;

    constexpr std::int64_t Ticks() const { return ticks_; }
    // The count converts to double exactly up to 2^53 ticks, about 28 years; longer spans may lose
    // their last ticks.
    constexpr double TotalSeconds() const { return static_cast<double>(ticks_) / TicksPerSecond; }
    constexpr double TotalMinutes() const { return static_cast<double>(ticks_) / TicksPerMinute; }
    constexpr double TotalHours() const { return static_cast<double>(ticks_) / TicksPerHour; }

    constexpr TimeSpan operator-() const { return TimeSpan(-ticks_); }
    // Not limited as in `FromSeconds`: the caller must keep the sum within 64 bits.
    constexpr TimeSpan operator+(TimeSpan other) const { return TimeSpan(ticks_ + other.ticks_); }
    constexpr TimeSpan operator-(TimeSpan other) const { return TimeSpan(ticks_ - other.ticks_); }
    constexpr TimeSpan& operator+=(TimeSpan other) { return *this = *this + other; }
    constexpr TimeSpan& operator-=(TimeSpan other) { return *this = *this - other; }
    // Also supplies `==`. The order is signed, so -2 seconds comes before -1 second.
    constexpr auto operator<=>(const TimeSpan&) const = default;

private:
    constexpr explicit TimeSpan(std::int64_t ticks) : ticks_(ticks) {}

    std::int64_t ticks_ = 0;
};

}  // namespace engine
