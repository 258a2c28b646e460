/*
 * Checks that MedianColorAccumulator takes each channel's middle value among the added packed
 * colours and scales it into 0..1, and that an empty or cleared accumulator gives all zeros.
 */
#include "MedianColorAccumulator.h"
#include "BgraImage.h"

#include <gtest/gtest.h>

namespace {

TEST(MedianColorAccumulator, EachChannelTakesItsOwnMiddleElement)
{
    MedianColorAccumulator acc;
    acc.add(packBgra(9, 100, 0, 255));
    acc.add(packBgra(1, 50, 200, 255));
    acc.add(packBgra(5, 75, 100, 0));
    const Color4f m = acc.median();
    // Blue 9, 1, 5 sorts to 1, 5, 9 and gives 5; alpha 255, 255, 0 gives 255, so exactly 1.
    EXPECT_EQ(m.b, 5.0f * (1.0f / 255.0f));
    EXPECT_EQ(m.g, 75.0f * (1.0f / 255.0f));
    EXPECT_EQ(m.r, 100.0f * (1.0f / 255.0f));
    EXPECT_EQ(m.a, 1.0f);
}

// With an even count the element at size/2 of the sorted list is the upper middle.
TEST(MedianColorAccumulator, EvenCountTakesTheUpperMiddle)
{
    MedianColorAccumulator acc;
    for (uint8_t v : {40, 10, 30, 20})
        acc.add(packBgra(v, v, v, v));
    // Sorted 10, 20, 30, 40, index 4 / 2 = 2 picks 30 on every channel.
    EXPECT_EQ(acc.median().toPacked(), packBgra(30, 30, 30, 30));
}

TEST(MedianColorAccumulator, EmptyListGivesZeroColour)
{
    MedianColorAccumulator acc;
    const Color4f m = acc.median();
    EXPECT_EQ(m.b, 0.0f);
    EXPECT_EQ(m.g, 0.0f);
    EXPECT_EQ(m.r, 0.0f);
    EXPECT_EQ(m.a, 0.0f);

    acc.add(packBgra(1, 2, 3, 4));
    acc.clear();
    EXPECT_EQ(acc.count(), 0u);
    EXPECT_EQ(acc.median().toPacked(), 0u);
}

} // namespace
