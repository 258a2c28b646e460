#include "Array1D.h"
#include "Array2D.h"
#include "Color4f.h"
#include "MarkImage.h"
#include "NeighbourTables.h"

#include <gtest/gtest.h>

TEST(Arrays, ResizeKeepsContentsOnlyAtSameSize)
{
    Array1D<int> a(3);
    a[0] = 7;
    a.resize(3);
    EXPECT_EQ(a[0], 7);
    a.resize(0);
    EXPECT_EQ(a.data, nullptr);
    EXPECT_EQ(a.size, 0);

    Array2D<int> b(2, 2);
    b.at(1, 1) = 9;
    b.resize(2, 2);
    EXPECT_EQ(b.at(1, 1), 9);
    b.resize(0, 5);
    EXPECT_EQ(b.data, nullptr);
    EXPECT_EQ(b.height, 5);
}

TEST(Arrays, ToBytesRoundsAndClamps)
{
    Color4f c{1.0f, 0.0f, 0.5f, 1.002f};
    uint8_t bytes[4];
    c.toBytes(bytes, 255.0f, 0.5f);
    EXPECT_EQ(bytes[0], 255);
    EXPECT_EQ(bytes[1], 0);
    EXPECT_EQ(bytes[2], 128);
    EXPECT_EQ(bytes[3], 255);
}

TEST(Arrays, MarkImageWrapsAfter255)
{
    MarkImage m;
    m.resize(2, 1);
    m.mark(0);
    for (int i = 0; i < 254; ++i)
        m.nextMark();
    EXPECT_EQ(m.currentMark, 255);
    m.mark(1);
    m.nextMark();
    EXPECT_EQ(m.currentMark, 1);
    EXPECT_FALSE(m.isMarked(0));
    EXPECT_EQ(m.data[1], 0);
}

TEST(Arrays, EightNeighbourOffsetsFollowWidth)
{
    NeighbourTables::setWidths(13, 13);
    for (int k = 0; k < 8; ++k)
        EXPECT_EQ(NeighbourTables::offset8[k], NeighbourTables::dx8[k] + NeighbourTables::dy8[k] * 13);
}
