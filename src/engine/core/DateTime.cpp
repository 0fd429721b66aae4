/*
 * Keeps a moment as one tick count and a zone, and converts between universal time and the wall
 * clock with the offset the device reports. Comparisons go through Ticks and calendar fields
 * through WallTicks, and each of them converts just the zone whose stored count is of the other
 * kind. Counts are clamped to the calendar when they are stored, which the date arithmetic depends
 * on.
 */
#include "engine/core/DateTime.h"

#include <algorithm>
#include <chrono>
#include <ctime>

#include "engine/core/Format.h"
#include "engine/core/TimeText.h"

namespace engine {
namespace {

constexpr std::chrono::sys_days FirstDay = std::chrono::year(1) / 1 / 1;

// The date must be a valid one, as std::chrono promises no day count for a month out of range;
// Parse checks this before it calls.
constexpr std::int64_t TicksOfDate(std::chrono::year_month_day date) {
    return (std::chrono::sys_days(date) - FirstDay).count() * TimeSpan::TicksPerDay;
}

constexpr std::int64_t UnixEpochTicks = TicksOfDate(std::chrono::year(1970) / 1 / 1);
constexpr std::int64_t LastTick = TicksOfDate(std::chrono::year(10000) / 1 / 1) - 1;

std::int64_t WithinCalendar(std::int64_t ticks) {
    return std::clamp<std::int64_t>(ticks, 0, LastTick);
}

// The division truncates toward zero, so it finds the right day only for ticks that are not
// negative.
std::chrono::year_month_day DateOfTicks(std::int64_t ticks) {
    return FirstDay + std::chrono::days(ticks / TimeSpan::TicksPerDay);
}

/// How far local time is ahead of universal time at an instant, in ticks of whole minutes. The two ends of the calendar
/// have no offset, so that they stay inside it.
std::int64_t LocalOffset(std::int64_t universalTicks) {
    if (universalTicks < TimeSpan::TicksPerDay || universalTicks > LastTick - TimeSpan::TicksPerDay) return 0;
    const std::time_t time = (universalTicks - UnixEpochTicks) / TimeSpan::TicksPerSecond;
    std::tm fields{};
    localtime_r(&time, &fields);
    // Seconds are dropped because the text writes offsets as hours and minutes: an offset of 1172
    // seconds counts as 19 minutes.
    return fields.tm_gmtoff / 60 * TimeSpan::TicksPerMinute;
}

// With a clock two hours ahead, a reading of 12:00 is first looked up as if it were universal,
// which suggests 10:00; the offset in force at 10:00 then gives the answer.
std::int64_t UniversalOfLocal(std::int64_t wallTicks) {
    // The offset depends on the instant being sought; a first guess lands on the right side of any change of offset.
    return WithinCalendar(wallTicks - LocalOffset(wallTicks - LocalOffset(wallTicks)));
}

}  // namespace

// Hour, minute and second are simply added up, so 24 hours means midnight of the next day.
DateTime::DateTime(int year, int month, int day, int hour, int minute, int second, Zone zone)
    : DateTime(FromWallTicks(TicksOfDate(std::chrono::year(year) / month / day) + hour * TimeSpan::TicksPerHour +
                                 minute * TimeSpan::TicksPerMinute + second * TimeSpan::TicksPerSecond,
                             zone)) {}

DateTime DateTime::FromTicks(std::int64_t ticks, Zone zone) {
    DateTime time;
    time.ticks_ = WithinCalendar(ticks);
    // The offset is looked up by universal ticks and so must be read before the count becomes a
    // wall clock reading.
    if (zone == Zone::Unspecified) time.ticks_ += LocalOffset(time.ticks_);
    time.zone_ = zone;
    return time;
}

// The counterpart of FromTicks for a count that is already a reading in the zone. Only a local one
// needs converting, because the other two zones store their reading as it is.
DateTime DateTime::FromWallTicks(std::int64_t wallTicks, Zone zone) {
    DateTime time;
    time.ticks_ = zone == Zone::Local ? UniversalOfLocal(wallTicks) : WithinCalendar(wallTicks);
    time.zone_ = zone;
    return time;
}

DateTime DateTime::FromUnixTime(TimeSpan since1970, Zone zone) {
    return FromTicks(UnixEpochTicks + since1970.Ticks(), zone);
}

std::optional<DateTime> DateTime::Parse(std::string_view text) {
    TimeText reader(text);
    const int year = reader.Number(4, 9999);
    reader.Expect('-');
    const int month = reader.Number(2, 12);
    reader.Expect('-');
    const std::chrono::year_month_day date = std::chrono::year(year) / month / reader.Number(2, 31);
    // Must come before TicksOfDate. February 30 has a day within 31 but is no date, and
    // std::chrono accepts the year 0, which lies before FirstDay.
    if (year < 1 || !date.ok()) return std::nullopt;
    reader.Expect('T');
    const std::int64_t wallTicks = TicksOfDate(date) + reader.TimeOfDay();

    DateTime time;
    if (const bool isAhead = reader.Take('+'); isAhead || reader.Take('-')) {
        std::int64_t offset = reader.Number(2, 23) * TimeSpan::TicksPerHour;
        reader.Expect(':');
        offset += reader.Number(2, 59) * TimeSpan::TicksPerMinute;
        // A clock that is ahead shows a later time, so its offset is taken away: 12:00+02:00 is
        // 10:00 universal time.
        time = FromTicks(isAhead ? wallTicks - offset : wallTicks + offset, Zone::Local);
    } else {
        time = FromWallTicks(wallTicks, reader.Take('Z') ? Zone::Universal : Zone::Unspecified);
    }
    // The Expect calls above are not checked one by one; the reader's verdict at the end decides
    // for the whole text.
    return reader.IsComplete() ? std::optional(time) : std::nullopt;
}

std::string DateTime::ToString() const {
    const std::int64_t wallTicks = WallTicks();
    const std::chrono::year_month_day date = DateOfTicks(wallTicks);
    std::string text = Format("{0:0000}-{1:00}-{2:00}T{3}", int{date.year()}, unsigned{date.month()},
                              unsigned{date.day()}, TimeSpan::FromTicks(wallTicks % TimeSpan::TicksPerDay));
    // Only a time with a fraction may lose trailing zeros; 12:00:00 would otherwise be cut to
    // "12:00:".
    if (wallTicks % TimeSpan::TicksPerSecond != 0) text.erase(text.find_last_not_of('0') + 1);

    if (zone_ == Zone::Universal) text += 'Z';
    if (zone_ == Zone::Local) {
        // The sign is written apart from the digits, so -210 minutes gives -03:30.
        const std::int64_t minutes = (wallTicks - ticks_) / TimeSpan::TicksPerMinute;
        text += Format("{0}{1:00}:{2:00}", minutes < 0 ? '-' : '+', std::abs(minutes) / 60, std::abs(minutes) % 60);
    }
    return text;
}

// A value with no zone is converted anew at each call, so its universal time follows the zone the
// device is in at that moment.
std::int64_t DateTime::Ticks() const {
    return zone_ == Zone::Unspecified ? UniversalOfLocal(ticks_) : ticks_;
}

std::int64_t DateTime::WallTicks() const {
    return zone_ == Zone::Local ? ticks_ + LocalOffset(ticks_) : ticks_;
}

int DateTime::Year() const {
    return int{DateOfTicks(WallTicks()).year()};
}
int DateTime::Month() const {
    return static_cast<int>(unsigned{DateOfTicks(WallTicks()).month()});
}
int DateTime::Day() const {
    return static_cast<int>(unsigned{DateOfTicks(WallTicks()).day()});
}
int DateTime::Hour() const {
    return static_cast<int>(WallTicks() / TimeSpan::TicksPerHour % 24);
}
DateTime DateTime::operator+(TimeSpan span) const {
    DateTime time = *this;
    // The span is clamped first, so a huge one stops at an end of the calendar instead of
    // overflowing the addition.
    time.ticks_ = WithinCalendar(ticks_ + std::clamp(span.Ticks(), -LastTick, LastTick));
    return time;
}

}  // namespace engine
