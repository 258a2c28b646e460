/*
 * Checks that largestEntries writes the map's values into the array in descending key order, keeps
 * at most 100 of them, and empties the array for an empty map.
 */
#include "LargestEntries.h"

#include <gtest/gtest.h>

#include <map>

namespace {

TEST(LargestEntries, ValuesOfTheLargestKeysComeFirst)
{
    const std::map<double, int> entries = {{0.5, 1}, {2.5, 2}, {-1.0, 3}, {1.5, 4}};
    Array1D<int> out;
    largestEntries(entries, out);
    ASSERT_EQ(out.size, 4);
    EXPECT_EQ(out[0], 2);
    EXPECT_EQ(out[1], 4);
    EXPECT_EQ(out[2], 1);
    EXPECT_EQ(out[3], 3);
}

TEST(LargestEntries, AtMostOneHundredEntries)
{
    std::map<int, int> entries;
    for (int k = 0; k < 150; ++k)
        entries[k] = 1000 + k;
    Array1D<int> out;
    largestEntries(entries, out);
    ASSERT_EQ(out.size, 100);
    // Keys 149 down to 50 survive, so the values run from 1149 to 1050.
    EXPECT_EQ(out[0], 1149);
    EXPECT_EQ(out[99], 1050);

    largestEntries(std::map<int, int>{}, out);
    EXPECT_EQ(out.size, 0);
}

} // namespace
