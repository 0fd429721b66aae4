/*
 * Checks decimal numbers of any size in their texts, arithmetic, order and conversions. Sums,
 * differences and products are exact, while quotients and powers are rounded to 32 significant
 * digits. Most cases are tables of texts that Big turns into values, so a broken Parse fails the
 * arithmetic tests as well.
 */
#include "engine/core/BigValue.h"

#include <gtest/gtest.h>

#include <limits>

namespace engine {
namespace {

// For texts known to be good: value() throws on an empty result, which fails the test at once.
BigValue Big(std::string_view text) {
    return BigValue::Parse(text).value();
}

TEST(BigValue, WritesAndReadsItsTexts) {
    const struct {
        const char *plain, *exponent, *integer;
    } cases[] = {
        {"0", "0.0E+0", "0"},     {"5", "5E+0", "5"},         {"1234", "1.234E+3", "1234"},
        {"1000", "1E+3", "1000"}, {"-0.025", "-2.5E-2", "0"}, {"-12.5", "-1.25E+1", "-12"},
    };
    // Each plain text is written in exponent form and read back from it. The integer text cuts
    // towards zero, so -12.5 gives -12 and -0.025 gives 0 without a sign.
    for (const auto& [plain, exponent, integer] : cases) {
        EXPECT_EQ(Big(plain).ToExponentString(), exponent);
        EXPECT_EQ(Big(exponent).ToString(), plain);
        EXPECT_EQ(Big(plain).ToIntegerString(), integer);
    }
    // An exponent beyond the range makes the text invalid rather than giving a clamped value.
    for (const char* text : {"", "-", ".", "1.2.3", "1 2", "0x10", "1E", "E5", "NaN", "1E+999999999", "1E-999999999"}) {
        EXPECT_FALSE(BigValue::Parse(text)) << text;
    }
}

TEST(BigValue, AddsSubtractsAndMultipliesExactlyAndDividesAndRaisesToThirtyTwoDigits) {
    const struct {
        const char* a;
        char operation;
        const char* b;
        const char* expected;
    } cases[] = {
        {"0.1", '+', "0.2", "0.3"},
        {"1E+40", '+', "1", "10000000000000000000000000000000000000001"},
        {"-7.5", '+', "7.5", "0"},
        {"12345678901234567890123456789012345", '-', "1E-35",
         "12345678901234567890123456789012344.99999999999999999999999999999999999"},
        {"123456789012345678901234567890", '*', "987654321098765432109876543210",
         "121932631137021795226185032733622923332237463801111263526900"},
        {"1.15", '*', "100", "115"},
        {"-2.5", '*', "-0.4", "1"},
        {"-2", '/', "3", "-0.66666666666666666666666666666667"},
        {"1", '/', "7", "0.14285714285714285714285714285714"},
        {"1", '/', "3E+50", "3.3333333333333333333333333333333E-51"},
        {"1E+100", '/', "8", "1.25E+99"},
        {"-1000000000000000000000000000000050", '/', "1", "-1.0000000000000000000000000000001E+33"},
        {"2", '^', "200", "1.6069380442589902755419620923412E+60"},
        {"1.1", '^', "100", "13780.612339822270184118337172090"},
        {"1.5", '^', "-3", "0.29629629629629629629629629629630"},
        {"-3", '^', "3", "-27"},
        {"0", '^', "0", "1"},
    };
    // The division by 1 shows the rounding: 1000000000000000000000000000000050 has 34 digits, the
    // last two, 50, are exactly half a step, and the result moves away from zero to end in 1.
    for (const auto& [a, operation, b, expected] : cases) {
        const BigValue result = [&, a = Big(a), b = Big(b)] {
            switch (operation) {
                case '+': return a + b;
                case '-': return a - b;
                case '*': return a * b;
                case '/': return a / b;
                // This is the power, whose exponent is a plain int and may be negative.
                default: return a.Pow(b.ToInt());
            }
        }();
        // Both sides are written in the same form, so trailing zeros and the notation used in the
        // table do not matter.
        EXPECT_EQ(result.ToExponentString(), Big(expected).ToExponentString()) << a << operation << b;
    }
    // A double would lose the half beside 1E+60; here the sum keeps it.
    EXPECT_EQ((Big("1E+60") + 0.5f - Big("1E+60")).ToString(), "0.5");
    // The float nearest to 1.15 lies slightly below it, and its exact value would floor to 114.
    // The float must therefore enter as its short decimal text.
    EXPECT_EQ((BigValue(100) * 1.15f).Floor().ToString(), "115");
    // Floor goes down, unlike ToIntegerString, which would give -2.
    EXPECT_EQ(Big("-2.5").Floor().ToString(), "-3");
    EXPECT_THROW(BigValue(1) / 0, std::domain_error);
}

TEST(BigValue, OrdersAcrossSignsAndExponents) {
    // The neighbours are chosen to mislead a comparison by digits alone: 99 has larger digits than
    // 100 but a smaller size, and 1E+50 differs from the last value only in its final digit.
    const BigValue rising[] = {Big("-1E+50"), -2, -0.5f, 0, Big("1E-50"), 99, 100, Big("1E+50"), Big("1E+50") + 1};
    for (std::size_t i = 0; i < std::size(rising); ++i) {
        for (std::size_t j = 0; j < std::size(rising); ++j)
            EXPECT_TRUE((rising[i] <=> rising[j]) == (i <=> j)) << i << j;
    }
}

TEST(BigValue, ConversionsStopAtTheirLimits) {
    // Values too large for the target stop at its limit, those too small for a double become 0,
    // and a NaN becomes zero on the way in.
    EXPECT_EQ(Big("-1E+400").ToInt(), std::numeric_limits<int>::min());
    EXPECT_EQ(Big("1E+400").ToDouble(), std::numeric_limits<double>::max());
    EXPECT_EQ(Big("1E-400").ToDouble(), 0);
    EXPECT_EQ(Big("0.75").ToDouble(), 0.75);
    EXPECT_TRUE(BigValue(std::numeric_limits<float>::quiet_NaN()).IsZero());
}

}  // namespace
}  // namespace engine
