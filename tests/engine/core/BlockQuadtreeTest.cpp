/*
 * Checks how BlockQuadtree labels one square block of an image into a shared PixelMap. labelBlock
 * takes the block's top-left corner and the first free label, and returns the next free one, so
 * calls for adjacent blocks chain through that result. A block the tests treat as uniform takes
 * one label. Otherwise it splits into four quadrants labelled top-left, top-right, bottom-left,
 * bottom-right, and each quadrant is finished before the next starts. The expectations fit blocks
 * of side 16 that halve down to side 1.
 */
#include "BlockQuadtree.h"
#include "PixelMap.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// Every quadtree here gets this threshold, and the tests assume that two different kColors entries
// in one block always split it.
constexpr double kThreshold = 1e-4;

const uint32_t kColors[] = {
    packBgra(255, 0, 0, 255),     packBgra(0, 255, 0, 255), packBgra(0, 0, 255, 255),
    packBgra(255, 255, 255, 255), packBgra(0, 0, 0, 255),   packBgra(80, 160, 240, 255),
};

// Fills the given rectangle of the image with one colour.
void paint(BgraImage& image, int x0, int y0, int w, int h, uint32_t color)
{
    for (int y = y0; y < y0 + h; ++y)
        for (int x = x0; x < x0 + w; ++x)
            image.at(x, y) = color;
}

struct Labelled
{
    PixelMap map;
    int32_t next;
};

Labelled labelWholeBlock(const BgraImage& image, int32_t firstLabel)
{
    Labelled result;
    result.map.init(image.width, image.height);
    // Pixels start at -1, so any pixel the quadtree leaves unlabelled stays negative and fails the
    // >= 0 checks.
    result.map.labels.fill(-1);
    BlockQuadtree quadtree(kThreshold, result.map, image);
    result.next = quadtree.labelBlock(0, 0, firstLabel);
    return result;
}

TEST(BlockQuadtree, UniformBlockBecomesOneLabel)
{
    BgraImage image(16, 16);
    image.fill(kColors[5]);
    Labelled r = labelWholeBlock(image, 7);
    // The first label is 7 and only one label is used, so the next free label is 8.
    EXPECT_EQ(r.next, 8);
    for (int i = 0; i < 256; ++i)
        ASSERT_EQ(r.map.labels.data[i], 7);
}

TEST(BlockQuadtree, FourUniformQuadrantsBecomeFourLabelsInChildOrder)
{
    BgraImage image(16, 16);
    paint(image, 0, 0, 8, 8, kColors[0]);
    paint(image, 8, 0, 8, 8, kColors[1]);
    paint(image, 0, 8, 8, 8, kColors[2]);
    paint(image, 8, 8, 8, 8, kColors[3]);
    Labelled r = labelWholeBlock(image, 0);
    EXPECT_EQ(r.next, 4);
    EXPECT_EQ(r.map.labels.at(3, 3), 0);
    EXPECT_EQ(r.map.labels.at(12, 3), 1);
    EXPECT_EQ(r.map.labels.at(3, 12), 2);
    EXPECT_EQ(r.map.labels.at(12, 12), 3);
}

// A non-uniform child labels its own uniform children during its visit, before
// the later siblings take theirs.
TEST(BlockQuadtree, NonUniformChildLabelsItsPartsFirst)
{
    BgraImage image(16, 16);
    paint(image, 0, 0, 16, 16, kColors[4]);
    paint(image, 4, 0, 4, 4, kColors[0]); // top-left quadrant splits into 4 x 4 blocks
    paint(image, 8, 0, 8, 8, kColors[1]);
    paint(image, 0, 8, 8, 8, kColors[2]);
    Labelled r = labelWholeBlock(image, 0);
    // The four 4 x 4 blocks of the top-left quadrant take labels 0 to 3, then the other quadrants
    // take 4, 5 and 6.
    EXPECT_EQ(r.next, 7);
    EXPECT_EQ(r.map.labels.at(0, 0), 0);
    EXPECT_EQ(r.map.labels.at(4, 0), 1);
    EXPECT_EQ(r.map.labels.at(0, 4), 2);
    EXPECT_EQ(r.map.labels.at(4, 4), 3);
    EXPECT_EQ(r.map.labels.at(8, 0), 4);
    EXPECT_EQ(r.map.labels.at(0, 8), 5);
    EXPECT_EQ(r.map.labels.at(8, 8), 6);
}

TEST(BlockQuadtree, SinglePixelChildrenAlwaysCountAsUniform)
{
    BgraImage image(16, 16);
    image.fill(kColors[3]);
    paint(image, 1, 1, 1, 1, kColors[4]); // one odd pixel splits down to side 1
    Labelled r = labelWholeBlock(image, 0);
    for (int i = 0; i < 256; ++i)
        ASSERT_GE(r.map.labels.data[i], 0);
    EXPECT_EQ(r.map.labels.at(0, 0), 0);
    EXPECT_EQ(r.map.labels.at(1, 0), 1);
    EXPECT_EQ(r.map.labels.at(0, 1), 2);
    EXPECT_EQ(r.map.labels.at(1, 1), 3);
    EXPECT_EQ(r.map.labels.at(2, 0), 4); // the 2 x 2 siblings of the side-4 block
    EXPECT_NE(r.map.labels.at(1, 1), r.map.labels.at(2, 2));
}

// At the image border, children wholly outside count as uniform and take a label
// that holds no pixel; every pixel inside still gets a label.
TEST(BlockQuadtree, ChildrenOutsideTheImageStillTakeALabel)
{
    BgraImage image(8, 16);
    paint(image, 0, 0, 8, 8, kColors[0]);
    paint(image, 0, 8, 8, 8, kColors[1]);
    Labelled r = labelWholeBlock(image, 0);
    // The right-hand 8 x 8 quadrants lie wholly outside the 8-wide image yet take labels 1 and 3,
    // so the lower-left quadrant has 2 and next is 4.
    EXPECT_EQ(r.next, 4);
    EXPECT_EQ(r.map.labels.at(0, 0), 0);
    EXPECT_EQ(r.map.labels.at(0, 8), 2);

    BgraImage small(5, 3);
    small.fill(kColors[2]);
    // All 15 pixels of the 5 x 3 image sit in one block that counts as uniform.
    Labelled s = labelWholeBlock(small, 0);
    EXPECT_EQ(s.next, 1);
    for (int i = 0; i < 15; ++i)
        ASSERT_EQ(s.map.labels.data[i], 0);
}

TEST(BlockQuadtree, BlocksAtAnOffsetLabelOnlyTheirOwnPixels)
{
    BgraImage image(20, 16);
    image.fill(kColors[0]);
    paint(image, 16, 0, 4, 16, kColors[1]);
    PixelMap map;
    map.init(20, 16);
    map.labels.fill(-1);
    BlockQuadtree quadtree(kThreshold, map, image);
    int32_t next = quadtree.labelBlock(0, 0, 0);
    // The second block starts at x = 16 and covers only the four remaining columns, which are all
    // one colour, so it takes label 1 without touching the first block's pixels.
    next = quadtree.labelBlock(16, 0, next);
    EXPECT_EQ(next, 2);
    EXPECT_EQ(map.labels.at(15, 15), 0);
    EXPECT_EQ(map.labels.at(16, 0), 1);
    EXPECT_EQ(map.labels.at(19, 15), 1);
}

} // namespace
