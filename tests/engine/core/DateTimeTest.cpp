/*
 * Checks dates and time spans as texts and in arithmetic, with Central European time as the local
 * zone. A text ending in Z is universal, one with an offset is local, and one with neither is a
 * bare wall clock reading that keeps no zone. The fixture's zone decides which offsets come back
 * unchanged, so expected texts depend on it.
 */
#include "engine/core/DateTime.h"

#include <gtest/gtest.h>

#include "support/ScopedTimeZone.h"

namespace engine {
namespace {

class DateTimeTest : public testing::Test {
protected:
    static DateTime At(std::string_view text) { return DateTime::Parse(text).value(); }

    ScopedTimeZone zone{ScopedTimeZone::kCentralEurope};
};

TEST_F(DateTimeTest, TextsKeepTheirZoneAndFraction) {
    for (const char* text :
         {"0001-01-01T00:00:00", "2030-01-01T12:00:00Z", "2030-01-01T12:00:10.12+01:00",
          "2030-07-01T00:00:00.0000001+02:00", "2028-02-29T05:00:00", "9999-12-31T23:59:59.9999999Z"}) {
        // The offsets match the fixture's zone, +01:00 in January and +02:00 in July, and a
        // fraction returns without padding.
        EXPECT_EQ(At(text).ToString(), text);
    }
    EXPECT_EQ(DateTime().ToString(), "0001-01-01T00:00:00");
    EXPECT_EQ(DateTime::FromUnixTime({}, DateTime::Zone::Universal).ToString(), "1970-01-01T00:00:00Z");
    // Among these are a 29 February outside a leap year, the year 0, the hour 24 and a point
    // without digits.
    for (const char* text : {"", "2030-01-01", "2030-02-29T00:00:00", "0000-01-01T00:00:00", "2030-01-01T24:00:00",
                             "2030-01-01T00:00:00.", "2030-01-01T00:00:00+1", "2030-01-01T00:00:00Zx"}) {
        EXPECT_FALSE(DateTime::Parse(text)) << text;
    }
}

TEST_F(DateTimeTest, AnInstantSurvivesAJourneyWhileAWallClockReadingTravelsAlong) {
    // The sign in such a zone text counts westwards, so this zone is three and a half hours behind
    // universal time.
    const ScopedTimeZone abroad("NST3:30");
    EXPECT_EQ(At("2030-01-01T01:00:00+01:00").ToString(), "2029-12-31T20:30:00-03:30");
    // A reading without a zone is taken as local wherever the device is now, so 05:00 becomes
    // 08:30 universal.
    EXPECT_EQ(At("2030-01-01T05:00:00").ToUniversal().ToString(), "2030-01-01T08:30:00Z");
}

TEST_F(DateTimeTest, SummerTimeChangesNoCountdown) {
    const DateTime before(2030, 3, 31, 1, 30, 0, DateTime::Zone::Local);
    // Clocks jump from 2:00 to 3:00 that night, so one real hour after 1:30 is 3:30.
    EXPECT_EQ(before.AddHours(1).Hour(), 3);
    EXPECT_EQ((before.AddHours(1) - before).TotalHours(), 1);

    const DateTime morning(2030, 3, 30, 5);
    // Adding a day keeps the wall clock at 5, although the night of the change makes it only 23
    // hours long.
    EXPECT_EQ(morning.AddDays(1).Hour(), 5);
    EXPECT_EQ((morning.AddDays(1) - morning).TotalHours(), 23);
}

TEST_F(DateTimeTest, ArithmeticStopsAtTheEndsOfTheCalendar) {
    EXPECT_EQ(DateTime().AddDays(-1).Ticks(), 0);
    EXPECT_EQ(At("2030-01-01T00:00:00+01:00").AddSeconds(1e300).Year(), 9999);
}

TEST(TimeSpan, WritesAndReadsItsText) {
    // -90000 seconds are 25 hours, written as one day and one hour under a single sign.
    const std::pair<double, const char*> cases[] = {
        {0, "00:00:00"}, {3723.5, "01:02:03.5000000"}, {-90000, "-1.01:00:00"}};
    for (const auto& [seconds, text] : cases) {
        EXPECT_EQ(TimeSpan::FromSeconds(seconds).ToString(), text);
        EXPECT_EQ(TimeSpan::Parse(text).value().TotalSeconds(), seconds);
    }
    for (const char* text : {"", "5", "00:60:00", ".00:00:00", "99999999999999999999.00:00:00"}) {
        EXPECT_FALSE(TimeSpan::Parse(text)) << text;
    }
}

}  // namespace
}  // namespace engine
