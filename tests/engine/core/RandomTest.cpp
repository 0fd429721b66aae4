/*
 * Pins the number sequence of a seeded stream and checks the bounds of its ranges.
 */
#include "engine/core/Random.h"

#include <gtest/gtest.h>

#include <limits>
#include <map>

namespace engine {
namespace {

TEST(Random, ASeedGivesTheSameNumbersEverywhere) {
    EXPECT_EQ(RandomStream(0).Next(), 0xE220A8397B1DCDAF);
}

TEST(Random, RangesAreEvenAndExcludeTheirUpperBound) {
    RandomStream stream(1);
    std::map<int, int> counts;
    float sum = 0;
    for (int i = 0; i < 3000; ++i) {
        // The upper bound is excluded, so this gives -1, 0 or 1, about a thousand times each.
        ++counts[stream.Range(-1, 2)];
        // Bounds in falling order are accepted and still average 3.
        sum += stream.Range(4.0f, 2.0f);
    }
    for (const int value : {-1, 0, 1}) EXPECT_NEAR(counts[value], 1000, 100);
    EXPECT_EQ(counts.size(), 3u);
    EXPECT_NEAR(sum / 3000, 3, 0.05);

    EXPECT_EQ(stream.Range(5, 5), 5);
    // The width of this range does not fit in an int, so it must be computed in a wider or
    // unsigned type.
    EXPECT_LT(stream.Range(std::numeric_limits<int>::min(), std::numeric_limits<int>::max()),
              std::numeric_limits<int>::max());
}

}  // namespace
}  // namespace engine
