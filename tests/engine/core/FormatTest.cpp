/*
 * Checks placeholder filling, number parsing and the splitting and replacing of text; bad input is
 * left as it stands or gives no value.
 */
#include "engine/core/Format.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(Format, FillsAndPadsPlaceholders) {
    // Doubled braces become single ones, and inserted text is not scanned again: the argument {0}
    // stays as it is.
    EXPECT_EQ(Format("{1} {0} {1} {{{2}}}", true, "x", std::string("{0}")), "x True x {{0}}");
    // Padding sets a least number of digits: the sign of -12 is not counted, and 123 is not cut.
    EXPECT_EQ(Format("{0:00} {1:D4} {2:00}", 7, -12, 123), "07 -0012 123");
    // Floats show at most seven significant digits, and negative zero loses its sign.
    EXPECT_EQ(Format("{0} {1} {2} {3} {4}", 0.1f, 250.0f, 1.0f / 3, 12345678.0f, -0.0f),
              "0.1 250 0.3333333 1.234568E+07 0");
}

TEST(Format, LeavesBadPlaceholdersAsTheyStand) {
    for (const char* pattern : {"{", "}", "{}", "{1}", "{-1}", "{0", "{name}", "{0:x}", "{0:D999999999}"}) {
        EXPECT_EQ(Format(pattern, 5), pattern);
    }
}

TEST(Format, ParsesOnlyWholeFiniteNumbers) {
    EXPECT_EQ(ParseInt(" +42 "), 42);
    EXPECT_EQ(ParseFloat("-1.5e2"), -150.0f);
    for (const char* text : {"", " ", "12a", "1.0", "+-1", "2147483648"}) EXPECT_FALSE(ParseInt(text)) << text;
    for (const char* text : {"nan", "inf", "1e99", "1,5"}) EXPECT_FALSE(ParseFloat(text)) << text;
}

TEST(Format, SplitKeepsEmptyPiecesAndReplaceDoesNotRescan) {
    EXPECT_EQ(Split(",a,,", ','), (std::vector<std::string>{"", "a", "", ""}));
    // Scanning the inserted text again would find new matches without end.
    EXPECT_EQ(ReplaceAll("a-a", "a", "aa"), "aa-aa");
}

}  // namespace
}  // namespace engine
