#include "CancelAtLook.h"
#include "CancelTaskException.h"
#include "CoreEngine.h"
#include "ProgressHook.h"
#include "Random15.h"
#include "SegmentationFixtures.h"
#include "StageProgressListener.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <memory>
#include <set>
#include <vector>

using testsupport::labelledEngine;
using testsupport::loadIntoEngine;
using testsupport::rgb;

namespace {

const uint32_t kRed = rgb(200, 30, 40);
const uint32_t kBlue = rgb(20, 60, 160);

uint32_t mix(uint32_t a, uint32_t b, double t)
{
    uint8_t bytes[4];
    for (int c = 0; c < 4; ++c)
        bytes[c] = uint8_t(double(uint8_t(a >> (8 * c))) * (1.0 - t) + double(uint8_t(b >> (8 * c))) * t + 0.5);
    return packBgra(bytes[0], bytes[1], bytes[2], bytes[3]);
}

TEST(SubPixelMerging, OnePixelRegionJoinsTheNeighbourThatExplainsItBetter)
{
    // Red left of x = 8, blue from x = 8 on; the pixel (8, 4) is a region of its own,
    // a blend leaning towards one side.
    struct Case
    {
        double towardsBlue;
        bool joinsBlue;
    };
    for (const Case& c : {Case{0.2, false}, Case{0.8, true}, Case{0.35, false}, Case{0.65, true}}) {
        SCOPED_TRACE(c.towardsBlue);
        BgraImage picture(16, 9);
        for (int y = 0; y < 9; ++y)
            for (int x = 0; x < 16; ++x)
                picture.at(x, y) = x < 8 ? kRed : kBlue;
        picture.at(8, 4) = mix(kRed, kBlue, c.towardsBlue);
        auto engine = labelledEngine(picture, [](int x, int y) { return x == 8 && y == 4 ? 2 : (x < 8 ? 0 : 1); });
        engine->segmenter.subPixelSegmenter.run();
        PixelMap& map = engine->pixelMap;
        EXPECT_EQ(map.maxLabel, 1);
        const int32_t joined = map.labelAt(8, 4);
        EXPECT_EQ(joined, c.joinsBlue ? map.labelAt(15, 0) : map.labelAt(0, 0));
        // The colours of the two regions stay the original ones.
        SubPixelSegmentation& seg = engine->subPixelSegmentation;
        EXPECT_EQ(seg.subSegment(map.labelAt(0, 0)).color.toPacked(), kRed);
        EXPECT_EQ(seg.subSegment(map.labelAt(15, 0)).color.toPacked(), kBlue);
    }
}

TEST(SubPixelMerging, RegionWhoseEveryMergeIsCostlySurvives)
{
    // A one-pixel region and a 3 x 3 block of a colour far from both neighbours.
    BgraImage picture(20, 11);
    for (int y = 0; y < 11; ++y)
        for (int x = 0; x < 20; ++x)
            picture.at(x, y) = x < 10 ? kRed : kBlue;
    const uint32_t green = rgb(40, 220, 60);
    picture.at(4, 5) = green;
    for (int y = 4; y < 7; ++y)
        for (int x = 14; x < 17; ++x)
            picture.at(x, y) = green;
    auto engine = labelledEngine(picture, [&](int x, int y) {
        if (x == 4 && y == 5)
            return 2;
        if (x >= 14 && x < 17 && y >= 4 && y < 7)
            return 3;
        return x < 10 ? 0 : 1;
    });
    SubPixelSegmenter& segmenter = engine->segmenter.subPixelSegmenter;
    segmenter.run();
    PixelMap& map = engine->pixelMap;
    EXPECT_EQ(map.maxLabel, 3);
    std::set<int32_t> labels = {map.labelAt(0, 0), map.labelAt(19, 0), map.labelAt(4, 5), map.labelAt(15, 5)};
    EXPECT_EQ(labels.size(), 4u);
    // Its merge costs are at least lambda_f.
    EXPECT_GE(segmenter.mergeCost(map.labelAt(0, 0), map.labelAt(4, 5)), segmenter.lambda_f);
    EXPECT_GE(segmenter.mergeCost(map.labelAt(19, 0), map.labelAt(15, 5)), segmenter.lambda_f);
}

TEST(SubPixelMerging, PairKeysAreUnsigned32BitAndCollideOnlyFromLabel65536)
{
    EXPECT_EQ(SubPixelSegmenter::pairKey(5, 2), 5u + 131072u);
    EXPECT_NE(SubPixelSegmenter::pairKey(65535, 1), SubPixelSegmenter::pairKey(0, 2));
    EXPECT_EQ(SubPixelSegmenter::pairKey(65541, 1), SubPixelSegmenter::pairKey(5, 2));
    // Region labels past 32767 wrap around without overflow.
    EXPECT_EQ(SubPixelSegmenter::pairKey(1, 70000), uint32_t(1u + uint64_t(65536) * 70000u));
    EXPECT_EQ(SubPixelSegmenter::pairKey(0, 65536), 0u);

    TriedPairSet tried;
    EXPECT_FALSE(tried.contains(0));
    EXPECT_TRUE(tried.insert(0));
    EXPECT_FALSE(tried.insert(0));
    EXPECT_TRUE(tried.insert(0xFFFFFFFFu));
    for (uint32_t k = 1; k < 5000; ++k)
        EXPECT_TRUE(tried.insert(k * 65536u + k));
    EXPECT_TRUE(tried.contains(4999u * 65536u + 4999u));
    EXPECT_TRUE(tried.contains(0xFFFFFFFFu));
    EXPECT_EQ(tried.size(), 5000u);
    tried.clear();
    EXPECT_FALSE(tried.contains(0));
    EXPECT_FALSE(tried.contains(0xFFFFFFFFu));
    EXPECT_FALSE(tried.contains(7u * 65536u + 7u));
    EXPECT_TRUE(tried.insert(7u * 65536u + 7u));
}

// A picture of blobs of a few colours with blended and noisy pixels between them, each
// pixel a region of its own: the merge sweeps join regions all over it, next to regions
// that an earlier sweep found nothing to join.
BgraImage blobsWithNoise(int w, int h, uint32_t seed)
{
    Random15 rng(seed);
    const uint32_t colours[] = {kRed, kBlue, rgb(240, 230, 200), rgb(40, 150, 70)};
    BgraImage picture(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const uint32_t a = colours[(x / 5 + 2 * (y / 4)) % 4];
            const uint32_t b = colours[(x / 5 + 2 * (y / 4) + 1) % 4];
            const int roll = rng.next() % 8;
            picture.at(x, y) = roll < 4
                                   ? a
                                   : (roll < 6 ? mix(a, b, (rng.next() % 100) / 100.0)
                                               : rgb(uint8_t(rng.next()), uint8_t(rng.next()), uint8_t(rng.next())));
        }
    return picture;
}

TEST(SubPixelMerging, PassingOverSettledRegionsChangesNoMerge)
{
    // The small pictures are ones where a merge two pixels away from a settled region's
    // pixels changes what that region joins.
    struct Case
    {
        int width, height;
        uint32_t seed;
        int use24; // the phase on the 24-neighbourhood
    };
    const Case cases[] = {{.width = 16, .height = 12, .seed = 36, .use24 = 0},
                          {.width = 16, .height = 12, .seed = 43, .use24 = 0},
                          {.width = 16, .height = 12, .seed = 38, .use24 = 1},
                          {.width = 30, .height = 24, .seed = 3, .use24 = 0},
                          {.width = 30, .height = 24, .seed = 5, .use24 = 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.width << " x " << c.height << ", seed " << c.seed << ", 5 x 5 phase "
                                        << c.use24);
        const BgraImage picture = blobsWithNoise(c.width, c.height, c.seed);
        const auto ownLabel = [&c](int x, int y) { return x + c.width * y; };
        auto skipping = labelledEngine(picture, ownLabel);
        auto costing = labelledEngine(picture, ownLabel);
        for (CoreEngine* engine : {skipping.get(), costing.get()}) {
            SubPixelSegmenter& segmenter = engine->segmenter.subPixelSegmenter;
            segmenter.use_connected_24_iteration = c.use24;
            segmenter.skipSettledRegions = engine == skipping.get();
            segmenter.run();
        }
        ASSERT_EQ(skipping->pixelMap.maxLabel, costing->pixelMap.maxLabel);
        // Many merges, several regions left.
        EXPECT_LT(skipping->pixelMap.maxLabel, c.width * c.height / 2);
        EXPECT_GT(skipping->pixelMap.maxLabel, 5);
        EXPECT_TRUE(std::equal(skipping->pixelMap.labels.data, skipping->pixelMap.labels.data + picture.pixelCount(),
                               costing->pixelMap.labels.data));
        for (int32_t i = 0; i <= skipping->pixelMap.maxLabel; ++i)
            EXPECT_EQ(skipping->subPixelSegmentation.subSegment(i).color.toPacked(),
                      costing->subPixelSegmentation.subSegment(i).color.toPacked())
                << "label " << i;
    }
}

TEST(SubPixelMerging, CandidateHiddenByAnotherPairsKeyIsCostedInTheNextSweep)
{
    // A blue pixel that is a region of its own on the edge of a blue and a white field
    // joins blue. In the first sweep the pair (blue, pixel) is taken as tried already,
    // as another pair with the same key would leave it; white alone explains the pixel
    // too badly to take it, and the next sweep must still cost blue. Only regions of one
    // pixel are costed, so the blue field does not join the pixel instead.
    const uint32_t white = rgb(250, 250, 250);
    BgraImage picture(16, 9);
    for (int y = 0; y < 9; ++y)
        for (int x = 0; x < 16; ++x)
            picture.at(x, y) = x < 8 ? white : kBlue;
    picture.at(8, 4) = kBlue;
    auto engine = labelledEngine(picture, [](int x, int y) { return x == 8 && y == 4 ? 2 : (x < 8 ? 0 : 1); });
    SubPixelSegmenter& segmenter = engine->segmenter.subPixelSegmenter;
    PixelMap& map = engine->pixelMap;
    engine->subPixelSegmentation.prepare(0, true);
    const int32_t blue = map.labelAt(15, 0), pixel = map.labelAt(8, 4);
    ASSERT_NE(pixel, blue);
    segmenter.triedPairs.insert(SubPixelSegmenter::pairKey(blue, pixel));
    EXPECT_EQ(segmenter.iterate(INT32_MAX, 1), 0);
    EXPECT_EQ(map.rootOf(8 + 4 * 16), pixel);
    EXPECT_EQ(segmenter.iterate(INT32_MAX, 1), 1);
    EXPECT_EQ(map.rootOf(8 + 4 * 16), blue);
}

TEST(SubPixelMerging, LargeRegionTakesInItsSmallNeighboursAndKeepsItsLabel)
{
    // A checkerboard of 4-pixel cells: the dark cells of the upper 40 rows are one
    // region (they touch at their corners), every other cell is a region of its own.
    // The large region, whose ring is far longer than a cell's, is costed first and
    // its best candidate is a dark cell. The cells join it under its label, as they
    // come up in the sweep; were it relabelled into a cell, it would come up again at
    // that cell's label and walk its whole ring once for every cell of its colour.
    const int side = 72, cell = 4;
    const uint32_t dark = rgb(51, 51, 51), light = rgb(103, 103, 103);
    BgraImage picture(side, side);
    const auto isDark = [](int x, int y) { return (x / cell + y / cell) % 2 == 1; };
    for (int y = 0; y < side; ++y)
        for (int x = 0; x < side; ++x)
            picture.at(x, y) = isDark(x, y) ? dark : light;
    const int cellsPerRow = side / cell;
    const auto labelOf = [&](int x, int y) {
        return isDark(x, y) && y < 40 ? 0 : 1 + x / cell + cellsPerRow * (y / cell);
    };
    auto engine = labelledEngine(picture, labelOf);
    SubPixelSegmentation& seg = engine->subPixelSegmentation;
    PixelMap& map = engine->pixelMap;
    SubPixelSegmenter& segmenter = engine->segmenter.subPixelSegmenter;
    seg.prepare(0, false);
    // The preparation splits regions into their 4-connected parts; merges join regions
    // that touch only at corners, as the large one is here, and a rebuild that keeps
    // the flags keeps the labels.
    for (int y = 0; y < side; ++y)
        for (int x = 0; x < side; ++x)
            map.labels.at(x, y) = labelOf(x, y);
    map.setMaxLabel(cellsPerRow * cellsPerRow);
    map.resetParents();
    seg.rebuildStatistics(0, false, true);
    const int32_t large = map.rootOf(cell);
    ASSERT_GE(seg.subSegment(large).ringPixels.size(), SubPixelSegmenter::kLongRing);
    for (int sweep = 0; sweep < segmenter.maxSweeps && segmenter.iterate(INT32_MAX, INT32_MAX) > 0; ++sweep) {
    }
    EXPECT_EQ(map.rootOf(cell), large);
    EXPECT_EQ(seg.subSegment(large).color.toPacked(), dark);
    for (int y = 0; y < side; ++y) {
        for (int x = 0; x < side; ++x) {
            if (isDark(x, y)) {
                ASSERT_EQ(map.rootOf(x + side * y), large) << x << ", " << y;
            }
        }
    }
}

int32_t mergedRegions(const PixelMap& map)
{
    int32_t merged = 0;
    for (int32_t i = 0; i <= map.maxLabel; ++i)
        merged += map.parents[i] >= 0 ? 1 : 0;
    return merged;
}

// A sweep over thousands of regions makes no progress report of its own: a cancel
// that comes during it is seen between two regions, long before the sweep's end, and
// the sweep leaves no tried pair behind for the next one.
TEST(SubPixelMerging, ACancelEndsASweepBetweenTwoRegions)
{
    // A checkerboard of 7-pixel cells, each pixel a region of its own.
    const int side = 63;
    BgraImage picture(side, side);
    for (int y = 0; y < side; ++y)
        for (int x = 0; x < side; ++x)
            picture.at(x, y) = (x / 7 + y / 7) % 2 ? rgb(51, 51, 51) : rgb(103, 103, 103);
    const auto ownLabel = [](int x, int y) { return x + side * y; };

    auto whole = labelledEngine(picture, ownLabel);
    whole->subPixelSegmentation.prepare(0, true);
    int sweepMerges = 0;
    int sweepLooks = 0;
    {
        CancelAtLook never(0);
        sweepMerges = whole->segmenter.subPixelSegmenter.iterate(1, 1);
        sweepLooks = never.looks;
    }
    ASSERT_GT(sweepMerges, side * side / 3);
    EXPECT_GE(sweepLooks, 8);

    auto cancelled = labelledEngine(picture, ownLabel);
    cancelled->subPixelSegmentation.prepare(0, true);
    SubPixelSegmenter& segmenter = cancelled->segmenter.subPixelSegmenter;
    {
        CancelAtLook atFirst(1);
        EXPECT_THROW(segmenter.iterate(1, 1), CancelTaskException);
        EXPECT_EQ(atFirst.looks, 1);
    }
    EXPECT_LT(mergedRegions(cancelled->pixelMap), sweepMerges / 4);
    EXPECT_EQ(segmenter.triedPairs.size(), 0u);
}

TEST(SubPixelColours, AbsorbTinySegmentsLeavesLargeRegionsAlone)
{
    BgraImage picture(16, 10);
    for (int y = 0; y < 10; ++y)
        for (int x = 0; x < 16; ++x)
            picture.at(x, y) = x < 5 ? kRed : (x < 11 ? rgb(90, 160, 90) : kBlue);
    auto engine = labelledEngine(picture, [](int x, int) { return x < 5 ? 0 : (x < 11 ? 1 : 2); });
    SubPixelSegmentation& seg = engine->subPixelSegmentation;
    seg.prepare(0, false);
    std::vector<uint32_t> before;
    for (int32_t i = 0; i <= engine->pixelMap.maxLabel; ++i)
        before.push_back(seg.subSegment(i).color.toPacked());
    engine->segmenter.subPixelSegmenter.absorbTinySegments(26);
    for (int32_t i = 0; i <= engine->pixelMap.maxLabel; ++i) {
        EXPECT_EQ(seg.subSegment(i).color.toPacked(), before[size_t(i)]);
        EXPECT_EQ(seg.subSegment(i).paletteIndex, -1);
    }
}

TEST(SubPixelColours, TinyRegionTakesTheColourOfTheLargeRegionThatExplainsItBest)
{
    // A one-pixel region (9, 4) between red and blue whose own colour explains it badly:
    // its colour is a blend, but its own record colour is set far off, as a noisy
    // median would leave it.
    BgraImage picture(18, 9);
    for (int y = 0; y < 9; ++y)
        for (int x = 0; x < 18; ++x)
            picture.at(x, y) = x < 9 ? kRed : kBlue;
    picture.at(9, 4) = mix(kRed, kBlue, 0.7);
    auto engine = labelledEngine(picture, [](int x, int y) { return x == 9 && y == 4 ? 2 : (x < 9 ? 0 : 1); });
    SubPixelSegmentation& seg = engine->subPixelSegmentation;
    seg.prepare(0, false);
    PixelMap& map = engine->pixelMap;
    const int32_t dot = map.labelAt(9, 4);
    seg.subSegment(dot).color = Color4f::fromPacked(rgb(255, 255, 255));
    seg.refreshPixelCosts();
    engine->segmenter.subPixelSegmenter.absorbTinySegments(46);
    EXPECT_EQ(seg.subSegment(dot).color.toPacked(), kBlue);
    EXPECT_EQ(map.labelAt(9, 4), dot);
}

TEST(SubPixelColours, TinyRegionsChooseAlikeOnOneThreadAndOnSeveral)
{
    // Blocks of 6 x 6 pixels in eight colours, two of them used twice, with one-pixel
    // regions and 3 x 3 squares of blended colours inside them whose record colours are
    // set far off: every dot tries the blocks of colours met once (costed ahead on the
    // pool when it has several threads) and of colours met twice (through the memo).
    const uint32_t colours[] = {
        kRed, kBlue, rgb(240, 230, 200), rgb(40, 150, 70),  rgb(250, 200, 40), rgb(120, 60, 160),
        kRed, kBlue, rgb(90, 190, 220),  rgb(230, 120, 170)};
    const int w = 30, h = 12;
    auto blockOf = [](int x, int y) { return x / 6 + 5 * (y / 6); };
    Random15 rng(21);
    BgraImage picture(w, h);
    std::vector<int> labels(size_t(w * h));
    int next = 10;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const uint32_t own = colours[blockOf(x, y)];
            picture.at(x, y) = own;
            labels[size_t(x + w * y)] = blockOf(x, y);
            if (blockOf(x, y) % 3 == 1 && x % 6 >= 2 && x % 6 <= 4 && y % 6 >= 2 && y % 6 <= 4) {
                // A 3 x 3 square: one interior pixel, so its colour's interior cost counts.
                picture.at(x, y) = mix(own, colours[blockOf(x, y) + 1], 0.4 + 0.1 * (y % 6 - 2));
                labels[size_t(x + w * y)] = 100 + blockOf(x, y);
            } else if ((x * 7 + y * 3) % 5 == 0 && x % 6 != 0 && y % 6 != 0) {
                const uint32_t other = colours[blockOf(std::min(x + 3, w - 1), std::min(y + 3, h - 1))];
                picture.at(x, y) = mix(own, other, (rng.next() % 100) / 100.0);
                labels[size_t(x + w * y)] = next++;
            }
        }
    std::vector<uint32_t> chosen[2];
    for (int threads : {1, 4}) {
        auto engine = labelledEngine(picture, [&](int x, int y) { return labels[size_t(x + w * y)]; });
        engine->threadPool.setThreadCount(threads);
        SubPixelSegmentation& seg = engine->subPixelSegmentation;
        seg.prepare(0, false);
        for (int32_t i = 0; i <= engine->pixelMap.maxLabel; ++i)
            if (seg.subSegment(i).interiorCount < 3)
                seg.subSegment(i).color = Color4f::fromPacked(rgb(0, 0, 0));
        seg.refreshPixelCosts();
        engine->segmenter.subPixelSegmenter.absorbTinySegments(26);
        for (int32_t i = 0; i <= engine->pixelMap.maxLabel; ++i)
            chosen[threads > 1].push_back(seg.subSegment(i).color.toPacked());
    }
    EXPECT_EQ(chosen[0], chosen[1]);
    // Most dots took a block's colour.
    int taken = 0;
    for (const uint32_t c : chosen[0])
        taken += c != rgb(0, 0, 0);
    EXPECT_GT(taken, int(chosen[0].size()) * 3 / 4);
}

TEST(SubPixelColours, SnapTakesTheFirstNearestPaletteColour)
{
    BgraImage picture(8, 4);
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 8; ++x)
            picture.at(x, y) = x < 4 ? rgb(100, 100, 100) : rgb(10, 200, 10);
    auto engine = labelledEngine(picture, [](int x, int) { return x / 4; });
    SubPixelSegmentation& seg = engine->subPixelSegmentation;
    seg.prepare(0, false);
    SubPixelSegmenter& segmenter = engine->segmenter.subPixelSegmenter;

    // Nothing to snap to: nothing changes.
    engine->palette.colors.resize(0);
    segmenter.snapSegmentsToPalette();
    EXPECT_EQ(seg.subSegment(0).paletteIndex, -1);

    // Entries 1 and 2 are equally near the grey region: the first of them wins.
    const uint32_t entries[] = {rgb(0, 0, 0), rgb(110, 100, 100), rgb(90, 100, 100), rgb(0, 255, 0)};
    engine->palette.colors.resize(4);
    for (int i = 0; i < 4; ++i)
        engine->palette.colors[i] = Color4f::fromPacked(entries[i]);
    seg.subSegment(1).paletteIndex = 0;
    segmenter.snapSegmentsToPalette();
    EXPECT_EQ(seg.subSegment(0).paletteIndex, 1);
    EXPECT_EQ(seg.subSegment(0).color.toPacked(), entries[1]);
    // A region that has its entry keeps it.
    EXPECT_EQ(seg.subSegment(1).paletteIndex, 0);
}

TEST(SubPixelSchedule, RunWithTheTwentyFourNeighbourPhaseKeepsDistinctRegions)
{
    BgraImage picture(24, 12);
    for (int y = 0; y < 12; ++y)
        for (int x = 0; x < 24; ++x)
            picture.at(x, y) = x < 8 ? kRed : (x == 8 ? mix(kRed, kBlue, 0.5) : (x < 16 ? kBlue : rgb(250, 250, 250)));
    auto engine = labelledEngine(picture, [](int x, int) { return x < 8 ? 0 : (x == 8 ? 1 : (x < 16 ? 2 : 3)); });
    SubPixelSegmenter& segmenter = engine->segmenter.subPixelSegmenter;
    segmenter.use_connected_24_iteration = 1;
    testsupport::ProgressRecorder recorder;
    segmenter.run();
    EXPECT_EQ(engine->pixelMap.maxLabel, 2);
    EXPECT_EQ(segmenter.useInteriorSize, 0);
    bool sawTwelve = false;
    for (const auto& t : recorder.triples)
        sawTwelve = sawTwelve || (t.module == 4 && t.step == 12);
    EXPECT_TRUE(sawTwelve);
}

} // namespace
