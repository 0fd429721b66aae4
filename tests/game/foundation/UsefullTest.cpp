/*
 * Pins down the exact output of the formatting, clamping, curve and colour helpers. Most checks
 * are tables of input and expected text, with rows placed on either side of the points where the
 * format changes. No game is started, so the tests need no save and no order.
 */
#include "game/foundation/Usefull.h"

#include "support/GameTest.h"

namespace game {
namespace {

TEST(Usefull, BigNumbersShowFourDigitsAndASuffix) {
    // Digits beyond the fourth are cut off, not rounded: 12345 gives 12.34K and 999999 stays at
    // 999.9K instead of becoming 1.000M. Numbers of up to four digits carry no suffix, and the
    // named suffixes give way to letters at 1E+18.
    const std::pair<const char*, const char*> cases[] = {
        {"0", "0"},
        {"999", "999"},
        {"1234", "1234"},
        {"12345", "12.34K"},
        {"123456", "123.4K"},
        {"999999", "999.9K"},
        {"1234567", "1.234M"},
        {"1234.9", "1234"},
        {"1E+9", "1.000B"},
        {"1E+13", "10.00T"},
        {"1E+15", "1.000Q"},
        {"1E+17", "100.0Q"},
        {"1E+18", "1.000aa"},
        {"123456789012345678", "123.4Q"},
        {"1.234E+18", "1.234aa"},
        {"1E+20", "100.0aa"},
        {"1E+21", "1.000bb"},
    };
    for (const auto& [number, text] : cases) EXPECT_EQ(Usefull::BigNumberString(*BigValue::Parse(number)), text);
    // A float is first rounded to a whole number with halves going to the even neighbour, so 2.5
    // gives 2 and 3.5 gives 4. A parsed value such as 1234.9 is cut instead.
    EXPECT_EQ(Usefull::BigNumberString(2.5f), "2");
    EXPECT_EQ(Usefull::BigNumberString(3.5f), "4");
    EXPECT_EQ(Usefull::BigNumberString(3e10f), "30.00B");
}

TEST(Usefull, LetterSuffixesGainCapitalsAndThenLength) {
    // Each block of 26 runs through the alphabet, and the next block turns one more letter into a
    // capital. Two letters have three such blocks, so three letters begin at 78; those have four,
    // so four letters begin at 78 + 104 = 182.
    const std::pair<int, const char*> cases[] = {{0, "aa"},    {25, "zz"},   {26, "Aa"},    {27, "Bb"},    {51, "Zz"},
                                                 {52, "AA"},   {77, "ZZ"},   {78, "aaa"},   {104, "Aaa"},  {130, "AAa"},
                                                 {156, "AAA"}, {181, "ZZZ"}, {182, "aaaa"}, {312, "aaaaa"}};
    for (const auto& [index, letters] : cases)
        EXPECT_EQ(Usefull::BigNumberDigit(std::string(19 + 3 * index, '1')), letters);
}

TEST(Usefull, TimeTexts) {
    // With units, the seconds are dropped once there is an hour: 3723 gives 01h:02m. Hours are not
    // folded into days, so 90000 gives 25 hours.
    const std::tuple<int, const char*, const char*> cases[] = {
        {0, "00:00", "00s"},          {7, "00:07", "07s"},          {59, "00:59", "59s"},
        {60, "01:00", "01m:00s"},     {127, "02:07", "02m:07s"},    {307, "05:07", "05m:07s"},
        {3600, "1:00:00", "01h:00m"}, {3723, "1:02:03", "01h:02m"}, {90000, "25:00:00", "25h:00m"}};
    for (const auto& [seconds, clock, withUnits] : cases) {
        EXPECT_EQ(Usefull::TimeString(seconds), clock);
        EXPECT_EQ(Usefull::TimeStringHMS(seconds), withUnits);
    }
}

TEST(Usefull, TheUpperBoundWinsWhenTheBoundsCross) {
    EXPECT_EQ(Usefull::CheckValid_Int(5, 10, 0), 0);
    EXPECT_EQ(Usefull::CheckValid_Float(5, 10, 0), 0);
}

TEST(Usefull, AFlyPathBulgesByAShareOfItsLength) {
    const std::vector<Vec2> path = Usefull::BezierCurve({1, 1}, {11, 1});
    ASSERT_EQ(path.size(), 101u);
    EXPECT_EQ(path.front(), (Vec2{1, 1}));
    EXPECT_EQ(path.back(), (Vec2{11, 1}));
    // The chord is 10 long and its middle is {6, 1}, so a bulge of 1.5 is 15 percent of the
    // length. Taking the distance leaves open to which side the path bends.
    EXPECT_NEAR(Distance(path[50], {6, 1}), 1.5f, 1e-4f);
    // A time past 1 gives the zero vector, not the end point.
    EXPECT_EQ(Usefull::BezierCurveNow({1, 1}, {2, 2}, {3, 3}, 1.01f), Vec2{});
}

TEST(Usefull, ColoursComeFromWholeHexPairs) {
    EXPECT_EQ(Usefull::HexToColor("FF8000"), Color::FromBytes(255, 128, 0));
    EXPECT_EQ(Usefull::HexToColor("ff800040"), Color::FromBytes(255, 128, 0, 64));
    // These fail in turn for having too few digits, a letter that is not hex, and a leading sign
    // that is not skipped.
    for (const char* bad : {"FF80", "FF800G", "#FF8000"}) EXPECT_THROW(Usefull::HexToColor(bad), std::invalid_argument);
}

}  // namespace
}  // namespace game
