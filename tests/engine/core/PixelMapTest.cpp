/*
 * Tests PixelMap, a grid of labels together with a union-find parent array indexed by label. join
 * links labels and sets the merged flag. labelAt returns a label's root and writes that root back
 * into the grid. setMaxLabel sizes the parents. resolveLabels rewrites every pixel to its root and
 * clears the parents, with or without a thread pool. floodFill is checked against a breadth-first
 * reference, and misuse is checked to raise an internal error.
 */
#include "PixelMap.h"
#include "Random15.h"
#include "ThreadPool.h"

#include "TestSupport.h"

#include <gtest/gtest.h>

#include <deque>
#include <vector>

namespace {

// A map of the given width whose rows are given top to bottom.
PixelMap mapOf(int width, const std::vector<int>& labels)
{
    // The height is the label count divided by the width. Labels fill the grid row by row.
    PixelMap map;
    map.init(width, int(labels.size()) / width);
    for (size_t i = 0; i < labels.size(); ++i)
        map.labels.data[i] = labels[i];
    return map;
}

std::vector<int> labelsOf(const PixelMap& map)
{
    // Copies the labels in row-major order for whole-grid comparison.
    return std::vector<int>(map.labels.data, map.labels.data + map.labels.pixelCount());
}

TEST(PixelMap, InitSizesTheLabelsAndForgetsTheSegments)
{
    PixelMap map;
    // init discards the segment state set before it: maxLabel returns to -1 and segmentCount to 0.
    map.setMaxLabel(3);
    map.init(4, 3);
    EXPECT_EQ(map.width(), 4);
    EXPECT_EQ(map.height(), 3);
    EXPECT_EQ(map.maxLabel, -1);
    EXPECT_EQ(map.segmentCount, 0);
}

TEST(PixelMap, LabelOutsideTheMapIsMinusOne)
{
    PixelMap map = mapOf(3, {1, 2, 3, 4, 5, 6});
    EXPECT_EQ(map.labelAt(-1, 0), -1);
    EXPECT_EQ(map.labelAt(3, 0), -1);
    // The map is 3 x 2, so row 2 lies outside it.
    EXPECT_EQ(map.labelAt(0, 2), -1);
    EXPECT_EQ(map.labelAt(0, -1), -1);
    EXPECT_EQ(map.labelAt(2, 1), 6);
    EXPECT_EQ(map.labelAtSubstituted(3, 0, 9, 1), -1);
}

TEST(PixelMap, JoinedLabelsReadAsTheirRootAndAreRewrittenByTheRead)
{
    // setMaxLabel(5) covers labels 0..5, giving 6 parents and 6 segments. Each of the two joins
    // below removes one segment, so 6 becomes 4.
    PixelMap map = mapOf(3, {5, 2, 0});
    map.setMaxLabel(5);
    ASSERT_EQ(map.parents.size, 6);
    EXPECT_EQ(map.segmentCount, 6);
    map.join(5, 2);
    map.join(2, 0);
    EXPECT_EQ(map.merged, 1);
    EXPECT_EQ(map.segmentCount, 4);

    // Pixel (0,0) holds 5, which resolves through 2 to 0. The read stores 0 in the grid and points
    // parents[5] straight at 0.
    EXPECT_EQ(map.labelAt(0, 0), 0);
    EXPECT_EQ(map.labels.at(0, 0), 0);
    EXPECT_EQ(map.parents[5], 0);
    EXPECT_EQ(map.labelAt(1, 0), 0);
    EXPECT_EQ(map.labelAt(2, 0), 0);
}

TEST(PixelMap, SubstitutedLabelReplacesOneSegment)
{
    PixelMap map = mapOf(2, {1, 2});
    map.setMaxLabel(2);
    map.join(2, 1);
    // Pixel (1,0) holds 2, whose root is 1. The substitute 7 is returned only when the label named
    // last is that root. Naming 2 or passing a substitute of -1 gives the plain root 1.
    EXPECT_EQ(map.labelAtSubstituted(1, 0, 7, 1), 7);
    EXPECT_EQ(map.labelAtSubstituted(1, 0, 7, 2), 1);
    EXPECT_EQ(map.labelAtSubstituted(1, 0, -1, 1), 1);
}

// Label n itself needs a parent entry, so the array holds n + 1 entries.
TEST(PixelMap, SetMaxLabelMakesRoomForLabelNItself)
{
    PixelMap map = mapOf(2, {0, 4});
    map.setMaxLabel(4);
    ASSERT_EQ(map.parents.size, 5);
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(map.parents[i], -1);
    map.join(4, 0);
    EXPECT_EQ(map.labelAt(1, 0), 0);

    // Large enough already: the parents stay as they are.
    map.setMaxLabel(4);
    EXPECT_EQ(map.parents.size, 5);
    EXPECT_EQ(map.parents[4], 0);
    map.setMaxLabel(2);
    EXPECT_EQ(map.parents.size, 5);
    EXPECT_EQ(map.maxLabel, 2);
    EXPECT_EQ(map.segmentCount, 3);
}

// Chains of unions running up and down the label range, with labels outside the
// parent array, resolved by a pool of threads over a map of many parts.
TEST(PixelMap, ResolveLabelsWithAPoolGivesEveryPixelItsRoot)
{
    const int w = 512;
    const int h = 300;
    const int labelCount = 4000;
    for (const int threads : {1, 6}) {
        PixelMap map;
        map.init(w, h);
        for (int p = 0; p < w * h; ++p)
            map.labels.data[p] = (p * 7919) % (labelCount + 10);
        map.setMaxLabel(labelCount - 1);
        // Upward chain 0 <- 1 <- ... <- 999, downward chain 1999 <- 1998 <- ... <- 1000,
        // and every label from 2000 on joined to the one 1000 below it.
        for (int l = 1; l < 1000; ++l)
            map.join(l, l - 1);
        for (int l = 1000; l < 1999; ++l)
            map.join(l, l + 1);
        for (int l = 2000; l < labelCount; ++l)
            map.join(l, l - 1000);
        std::vector<int> expected(size_t(w * h));
        for (int p = 0; p < w * h; ++p)
            expected[size_t(p)] = map.rootOfLabel(map.labels.data[p]);
        ThreadPool pool;
        pool.setThreadCount(threads);
        // Run with 1 and 6 threads. Both must give the single-threaded roots, clear merged and
        // reset every parent to -1.
        map.resolveLabels(&pool);
        EXPECT_EQ(labelsOf(map), expected) << threads << " threads";
        EXPECT_EQ(map.merged, 0);
        for (int i = 0; i < map.parents.size; ++i)
            ASSERT_EQ(map.parents[i], -1);
    }
}

TEST(PixelMap, ResolveLabelsFlattensOnlyAfterUnions)
{
    PixelMap map = mapOf(4, {3, 2, 1, 0});
    map.setMaxLabel(3);
    // A link written without join leaves merged clear, so resolveLabels does nothing and the grid
    // is unchanged.
    map.parents[3] = 0; // not through join: merged stays clear
    map.resolveLabels();
    EXPECT_EQ(labelsOf(map), (std::vector<int>{3, 2, 1, 0}));

    map.join(3, 2);
    map.join(2, 1);
    map.resolveLabels();
    // The joins 3 to 2 and 2 to 1 send labels 3 and 2 to root 1, while 0 is untouched.
    EXPECT_EQ(labelsOf(map), (std::vector<int>{1, 1, 1, 0}));
    for (int i = 0; i < map.parents.size; ++i)
        EXPECT_EQ(map.parents[i], -1);
    EXPECT_EQ(map.merged, 0);

    map.join(1, 0);
    // resetParents clears the link and the merged flag without touching the labels.
    map.resetParents();
    EXPECT_EQ(map.parents[1], -1);
    EXPECT_EQ(map.merged, 0);
}

TEST(PixelMap, ResizeParentsKeepsTheFirstEntries)
{
    PixelMap map = mapOf(1, {0});
    map.setMaxLabel(5);
    map.join(2, 1);
    map.maxLabel = 2;
    // The array is resized to maxLabel + 1 = 3 entries. Entries 0..2, including the link from 2 to
    // 1, survive.
    map.resizeParents();
    ASSERT_EQ(map.parents.size, 3);
    EXPECT_EQ(map.parents[0], -1);
    EXPECT_EQ(map.parents[1], -1);
    EXPECT_EQ(map.parents[2], 1);
}

TEST(PixelMap, CopyTakesLabelsParentsAndCounts)
{
    PixelMap map = mapOf(2, {1, 0});
    map.setMaxLabel(1);
    map.join(1, 0);
    // The copy holds its own labels and parents, so writes to the original afterwards do not show
    // in it.
    PixelMap copy = map;
    map.labels.data[1] = 9;
    map.parents[1] = -1;
    EXPECT_EQ(copy.labels.data[1], 0);
    EXPECT_EQ(copy.parents[1], 0);
    EXPECT_EQ(copy.maxLabel, 1);
    EXPECT_EQ(copy.segmentCount, 1);
    EXPECT_EQ(copy.merged, 1);
}

TEST(PixelMap, InteriorPixelsHaveOnlyTheirOwnSegmentAround)
{
    // 5 x 5 of label 1 with a corner pixel of label 2.
    std::vector<int> labels(25, 1);
    labels[24] = 2;
    PixelMap map = mapOf(5, labels);
    // With false, the 3 x 3 window around (2,2) holds only label 1. With true, the window is 5 x 5
    // and takes in the corner pixel of label 2.
    EXPECT_TRUE(map.isInterior(1, 2 + 2 * 5, false));
    EXPECT_FALSE(map.isInterior(1, 2 + 2 * 5, true)); // (4, 4) lies in the 5 x 5 window
    EXPECT_FALSE(map.isInterior(1, 3 + 3 * 5, false));
    // At pixel 0, only neighbours inside the map are compared.
    EXPECT_TRUE(map.isInterior(1, 0, true)); // neighbours outside the map do not count
    EXPECT_FALSE(map.isInterior(2, 0, false));
}

TEST(PixelMap, SingleCornerHasOneDifferingDiagonal)
{
    // Stepping from (0,0) by (1,1), the diagonal pixel (1,1) holds 2 while the other three hold 1,
    // which gives 1. The same window entered from (1,1) toward (0,0) gives 0, as does a uniform
    // window.
    PixelMap corner = mapOf(2, {1, 1, 1, 2});
    EXPECT_EQ(corner.isSingleCorner(0, 0, 1, 1), 1);
    EXPECT_EQ(corner.isSingleCorner(1, 1, -1, -1), 0);
    PixelMap flat = mapOf(2, {1, 1, 1, 1});
    EXPECT_EQ(flat.isSingleCorner(0, 0, 1, 1), 0);
}

TEST(PixelMapFloodFill, DiagonalNeighboursKeepTheirLabel)
{
    PixelMap map = mapOf(3, {1, 0, 1, 0, 1, 0, 1, 1, 0});
    // The fill starts at index 4, pixel (1,1), and moves to (1,2) and (0,2). The corner pixels of
    // label 1 touch (1,1) only diagonally, so they stay 1.
    map.floodFill(1, 7, 1 + 1 * 3);
    EXPECT_EQ(labelsOf(map), (std::vector<int>{1, 0, 1, 0, 7, 0, 7, 7, 0}));
}

// Reference: breadth-first search over the 4-connected pixels of the old label.
std::vector<int> referenceFill(std::vector<int> labels, int width, int oldLabel, int newLabel, int start)
{
    // The labels are taken by value, so the caller's vector is left as it was. Each pixel is
    // relabelled when queued, so it is never queued twice.
    const int height = int(labels.size()) / width;
    std::deque<int> queue{start};
    labels[start] = newLabel;
    while (!queue.empty()) {
        const int p = queue.front();
        queue.pop_front();
        const int x = p % width, y = p / width;
        const int nx[4] = {x + 1, x - 1, x, x};
        const int ny[4] = {y, y, y + 1, y - 1};
        for (int k = 0; k < 4; ++k) {
            if (nx[k] < 0 || ny[k] < 0 || nx[k] >= width || ny[k] >= height)
                continue;
            const int q = nx[k] + ny[k] * width;
            if (labels[q] == oldLabel) {
                labels[q] = newLabel;
                queue.push_back(q);
            }
        }
    }
    return labels;
}

// Random maps with spirals, holes and runs that wrap above and below the scan line.
TEST(PixelMapFloodFill, RelabelsExactlyTheFourConnectedRegion)
{
    // A fixed seed makes every round reproducible. Maps range from 1 x 1 to 23 x 19 with 2 or 3
    // labels. The new label 10 never occurs among them, so filled pixels are never matched again.
    Random15 random(12345);
    for (int round = 0; round < 200; ++round) {
        const int width = 1 + random.next() % 23;
        const int height = 1 + random.next() % 19;
        const int labelCount = 2 + random.next() % 2;
        std::vector<int> labels(size_t(width * height));
        for (int& l : labels)
            l = random.next() % labelCount;
        const int start = random.next() % (width * height);
        const int oldLabel = labels[size_t(start)];
        const int newLabel = 10;

        PixelMap map = mapOf(width, labels);
        map.floodFill(oldLabel, newLabel, start);
        ASSERT_EQ(labelsOf(map), referenceFill(labels, width, oldLabel, newLabel, start))
            << "round " << round << ", " << width << " x " << height;
    }
}

TEST(PixelMapInternalError, FloodFillFromAPixelOfAnotherLabelIsAnInternalError)
{
    PixelMap map = mapOf(2, {1, 3});
    // The start pixel holds 1, not the named old label 3, which raises the internal error shown.
    EXPECT_EQ(testsupport::internalErrorOf([&] { map.floodFill(3, 4, 0); }),
              "PixelMap.cpp @ 1138: PixelMap::floodFill 1: Major problem: segment_old: 3, segment_new: 4, k: 0, "
              "self(k): 1");
    // Old and new labels that are equal are refused as well.
    EXPECT_NE(testsupport::internalErrorOf([&] { map.floodFill(1, 1, 0); }).find("segment_old: 1, segment_new: 1"),
              std::string::npos);
    // Nothing was filled.
    EXPECT_EQ(map.labels[0], 1);
    EXPECT_EQ(map.labels[1], 3);
}

} // namespace
