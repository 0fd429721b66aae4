#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/TimeSpan.h"

namespace engine {

/// An instant between the years 1 and 9999. Comparing and subtracting always go by universal time, so neither summer
/// time nor a journey changes a countdown; the zone only decides how the calendar fields and the text read. The current
/// time comes from the device's clock, not from here.
class DateTime {
public:
    enum class Zone {
        /// A reading of the wall clock, wherever the device happens to be. Written without an offset.
        Unspecified,
        /// Written with "Z".
        Universal,
        /// Written with the device's offset.
        Local,
    };

    /// 0001-01-01T00:00:00, earlier than everything else.
    constexpr DateTime() = default;
    /// Calendar fields as they read in `zone`.
    DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0, Zone zone = Zone::Unspecified);

    /// From ticks of universal time since the year 1.
    static DateTime FromTicks(std::int64_t ticks, Zone zone = Zone::Local);
    static DateTime FromUnixTime(TimeSpan since1970, Zone zone = Zone::Local);

    /// ISO 8601: 2030-01-01T12:00:00[.fffffff][Z|+hh:mm]. A text with an offset is read as a local time.
    static std::optional<DateTime> Parse(std::string_view text);
    std::string ToString() const;

    /// Ticks of universal time since the year 1.
    std::int64_t Ticks() const;
    DateTime ToLocal() const { return FromTicks(Ticks(), Zone::Local); }
    DateTime ToUniversal() const { return FromTicks(Ticks(), Zone::Universal); }

    int Year() const;
    int Month() const;
    int Day() const;
    int Hour() const;

    /// Stops at the ends of the calendar. With no zone this moves the wall clock: a day later is the same hour.
    DateTime operator+(TimeSpan span) const;
    DateTime operator-(TimeSpan span) const { return *this + -span; }
    DateTime& operator+=(TimeSpan span) { return *this = *this + span; }
    DateTime AddSeconds(double seconds) const { return *this + TimeSpan::FromSeconds(seconds); }
    DateTime AddMinutes(double minutes) const { return *this + TimeSpan::FromMinutes(minutes); }
    DateTime AddHours(double hours) const { return *this + TimeSpan::FromHours(hours); }
    DateTime AddDays(double days) const { return *this + TimeSpan::FromDays(days); }

    TimeSpan operator-(const DateTime& other) const { return TimeSpan::FromTicks(Ticks() - other.Ticks()); }
    std::strong_ordering operator<=>(const DateTime& other) const { return Ticks() <=> other.Ticks(); }
    bool operator==(const DateTime& other) const { return Ticks() == other.Ticks(); }

private:
    static DateTime FromWallTicks(std::int64_t wallTicks, Zone zone);
    std::int64_t WallTicks() const;

    /// Universal time, except with no zone, where it is the wall clock's reading.
    std::int64_t ticks_ = 0;
    Zone zone_ = Zone::Unspecified;
};

}  // namespace engine
