#include "CoreEngine.h"
#include "NeighbourTables.h"
#include "PixelUnmixer.h"
#include "SegmentationFixtures.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <set>
#include <vector>

using testsupport::loadIntoEngine;
using testsupport::rgb;

namespace {

const uint32_t kRed = rgb(200, 30, 40);
const uint32_t kBlue = rgb(20, 60, 160);

// An engine with the picture loaded and the labels of `labelOf` in the label map,
// prepared for a sub-pixel run (which renumbers the labels in first-pixel order).
template <typename LabelOf> std::unique_ptr<CoreEngine> preparedEngine(const BgraImage& picture, LabelOf labelOf)
{
    auto engine = testsupport::labelledEngine(picture, labelOf);
    engine->subPixelSegmentation.prepare(0, false);
    return engine;
}

double channelDistance(const Color4f& a, const Color4f& b)
{
    double sum = 0.0;
    for (int c = 0; c < 4; ++c)
        sum += (double(a[c]) - double(b[c])) * (double(a[c]) - double(b[c]));
    return sum;
}

TEST(SubPixelRecords, ColourIsTheInteriorMedianFromThreeInteriorPixelsElseTheMean)
{
    // Left region x < 5 (interior x <= 3), right region x >= 5 with a one-pixel region
    // at (7, 2). The left interior is mostly red 100 with a few bright pixels: the median
    // ignores them where the mean would not.
    BgraImage picture(9, 5);
    for (int y = 0; y < 5; ++y)
        for (int x = 0; x < 9; ++x)
            picture.at(x, y) = x < 5 ? rgb((x + y) % 4 == 0 ? 250 : 100, 10, 10) : kBlue;
    picture.at(7, 2) = rgb(77, 88, 99);
    auto engine = preparedEngine(picture, [](int x, int y) { return x < 5 ? 0 : (x == 7 && y == 2 ? 2 : 1); });
    SubPixelSegmentation& seg = engine->subPixelSegmentation;
    const int32_t left = engine->pixelMap.labels.at(0, 0);
    const int32_t dot = engine->pixelMap.labels.at(7, 2);
    EXPECT_EQ(seg.subSegment(left).interiorCount, 20);
    EXPECT_FLOAT_EQ(seg.subSegment(left).color.r, 100.0f / 255.0f);
    EXPECT_GT(seg.subSegment(left).sums[2] / seg.subSegment(left).count, 110.0 / 255.0);
    EXPECT_EQ(seg.subSegment(dot).interiorCount, 0);
    EXPECT_EQ(seg.subSegment(dot).count, 1);
    EXPECT_EQ(seg.subSegment(dot).color.toPacked(), rgb(77, 88, 99));
    EXPECT_EQ(seg.segmentColorRef(dot).toPacked(), rgb(77, 88, 99));
}

// Ring pixels by their definition: a pixel belongs to the ring of every other label
// among its neighbours, and to its own region's ring when it has such a neighbour.
std::vector<std::set<int32_t>> bruteForceRings(const PixelMap& map, bool use24, std::vector<int32_t>& interior)
{
    const int32_t w = map.labels.width;
    const int32_t h = map.labels.height;
    std::vector<std::set<int32_t>> rings(size_t(map.maxLabel) + 1);
    interior.assign(size_t(map.maxLabel) + 1, 0);
    for (int32_t y = 0; y < h; ++y)
        for (int32_t x = 0; x < w; ++x) {
            const int32_t own = map.labels.at(x, y);
            bool boundary = false;
            for (int32_t dy = -2; dy <= 2; ++dy)
                for (int32_t dx = -2; dx <= 2; ++dx) {
                    if ((dx == 0 && dy == 0) || (!use24 && (std::abs(dx) > 1 || std::abs(dy) > 1)))
                        continue;
                    if (x + dx < 0 || y + dy < 0 || x + dx >= w || y + dy >= h)
                        continue;
                    const int32_t other = map.labels.at(x + dx, y + dy);
                    if (other != own) {
                        boundary = true;
                        rings[size_t(other)].insert(x + y * w);
                    }
                }
            if (boundary)
                rings[size_t(own)].insert(x + y * w);
            else
                ++interior[size_t(own)];
        }
    return rings;
}

TEST(SubPixelRecords, RingsHoldBothSidesOfEveryBoundaryInAscendingOrder)
{
    BgraImage picture(13, 11);
    picture.fill(kRed);
    // Blocks, a diagonal and single pixels: five labels in many arrangements.
    auto labelOf = [](int x, int y) {
        if (x == y)
            return 3;
        if ((x * 7 + y * 3) % 19 == 0)
            return 4;
        return (x / 5) + 2 * (y / 6);
    };
    for (bool use24 : {false, true}) {
        SCOPED_TRACE(use24 ? "24 neighbours" : "8 neighbours");
        auto engine = preparedEngine(picture, labelOf);
        SubPixelSegmentation& seg = engine->subPixelSegmentation;
        seg.rebuildStatistics(4, use24, false);
        std::vector<int32_t> interior;
        const auto rings = bruteForceRings(engine->pixelMap, use24, interior);
        ASSERT_GT(engine->pixelMap.maxLabel, 4);
        for (int32_t i = 0; i <= engine->pixelMap.maxLabel; ++i) {
            const std::vector<int32_t>& ring = seg.subSegment(i).ringPixels;
            EXPECT_TRUE(std::is_sorted(ring.begin(), ring.end()));
            EXPECT_EQ(std::set<int32_t>(ring.begin(), ring.end()).size(), ring.size());
            EXPECT_EQ(std::set<int32_t>(ring.begin(), ring.end()), rings[size_t(i)]) << "label " << i;
            EXPECT_EQ(seg.subSegment(i).interiorCount, interior[size_t(i)]) << "label " << i;
        }
    }
}

// Statistics over a picture tall enough for many bands of rows, with regions that
// reach across the bands beside single pixels: the same records, rings and costs to
// the last bit with one thread and with several, for both neighbourhoods, and sums
// equal to those of adding the pixels one by one in scan order.
TEST(SubPixelRecords, StatisticsAreTheSameForAnyThreadCount)
{
    // Large enough for several groups of labels in the colour sums as well; single
    // pixels are strewn over the left half only, so the right half keeps interiors.
    const int w = 130;
    const int h = 300;
    BgraImage picture(w, h);
    uint32_t state = 11;
    auto next = [&state] {
        state = state * 1664525u + 1013904223u;
        return state >> 9;
    };
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            picture.at(x, y) = rgb(uint8_t(next()), uint8_t((x / 9) * 40 + next() % 7), uint8_t(y));
    std::vector<int32_t> labelOf(size_t(w) * h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            labelOf[size_t(x + y * w)] = x < w / 2 && next() % 11 == 0 ? 3 : ((x + y / 3) / 13) % 3;
    auto label = [&](int x, int y) { return labelOf[size_t(x + y * w)]; };
    for (const bool use24 : {false, true}) {
        SCOPED_TRACE(use24 ? "24 neighbours" : "8 neighbours");
        std::unique_ptr<CoreEngine> engines[2];
        for (int k = 0; k < 2; ++k) {
            engines[k] = testsupport::labelledEngine(picture, label);
            engines[k]->threadPool.setThreadCount(k == 0 ? 1 : 8);
            engines[k]->subPixelSegmentation.prepare(0, false);
            engines[k]->subPixelSegmentation.rebuildStatistics(4, use24, false);
        }
        const SubPixelSegmentation& one = engines[0]->subPixelSegmentation;
        const SubPixelSegmentation& many = engines[1]->subPixelSegmentation;
        const int32_t maxLabel = engines[0]->pixelMap.maxLabel;
        ASSERT_GT(maxLabel, 100);
        ASSERT_EQ(engines[1]->pixelMap.maxLabel, maxLabel);
        int64_t interiorPixels = 0;
        for (int32_t i = 0; i <= maxLabel; ++i)
            interiorPixels += one.subSegments[i].interiorCount;
        // Enough for several groups of labels in the medians too.
        ASSERT_GT(interiorPixels, 3 * 4096);
        for (int32_t i = 0; i <= maxLabel; ++i) {
            const SubPixelSegment& a = one.subSegments[i];
            const SubPixelSegment& b = many.subSegments[i];
            ASSERT_EQ(a.count, b.count) << "label " << i;
            ASSERT_EQ(a.interiorCount, b.interiorCount) << "label " << i;
            ASSERT_EQ(a.ringPixels, b.ringPixels) << "label " << i;
            for (int c = 0; c < 4; ++c) {
                ASSERT_EQ(a.sums[c], b.sums[c]) << "label " << i;
                ASSERT_EQ(a.squares[c], b.squares[c]) << "label " << i;
                ASSERT_EQ(a.interiorSums[c], b.interiorSums[c]) << "label " << i;
                ASSERT_EQ(a.interiorSquares[c], b.interiorSquares[c]) << "label " << i;
                ASSERT_EQ(a.color[c], b.color[c]) << "label " << i;
            }
        }
        for (int p = 0; p < w * h; ++p)
            ASSERT_EQ(one.costImage->data[p], many.costImage->data[p]) << "pixel " << p;

        // The sums are those of adding every pixel in scan order.
        std::vector<int32_t> interior;
        const auto rings = bruteForceRings(engines[1]->pixelMap, use24, interior);
        std::vector<SubPixelSegment> expected(size_t(maxLabel) + 1);
        for (int p = 0; p < w * h; ++p) {
            const int32_t i = engines[1]->pixelMap.labels.data[p];
            const Color4f colour = Color4f::fromPacked(picture.data[p]);
            SubPixelSegment& e = expected[size_t(i)];
            e.add(colour);
            if (rings[size_t(i)].count(p))
                continue;
            ++e.interiorCount;
            for (int c = 0; c < 4; ++c) {
                e.interiorSums[c] += double(colour[c]);
                e.interiorSquares[c] += double(colour[c]) * double(colour[c]);
            }
        }
        for (int32_t i = 0; i <= maxLabel; ++i) {
            const SubPixelSegment& a = many.subSegments[i];
            const SubPixelSegment& e = expected[size_t(i)];
            ASSERT_EQ(a.count, e.count) << "label " << i;
            ASSERT_EQ(a.interiorCount, e.interiorCount) << "label " << i;
            for (int c = 0; c < 4; ++c) {
                ASSERT_EQ(a.sums[c], e.sums[c]) << "label " << i;
                ASSERT_EQ(a.squares[c], e.squares[c]) << "label " << i;
                ASSERT_EQ(a.interiorSums[c], e.interiorSums[c]) << "label " << i;
                ASSERT_EQ(a.interiorSquares[c], e.interiorSquares[c]) << "label " << i;
            }
        }
    }
}

TEST(SubPixelCosts, StatCostIsTheInteriorSquaredErrorAroundTheOtherColour)
{
    BgraImage picture(9, 5);
    for (int y = 0; y < 5; ++y)
        for (int x = 0; x < 9; ++x)
            picture.at(x, y) = x < 5 ? rgb(uint8_t(90 + 7 * ((x * 3 + y) % 5)), 40, 10) : kBlue;
    picture.at(7, 2) = kRed;
    auto engine = preparedEngine(picture, [](int x, int y) { return x < 5 ? 0 : (x == 7 && y == 2 ? 2 : 1); });
    SubPixelSegmentation& seg = engine->subPixelSegmentation;
    const int32_t left = engine->pixelMap.labels.at(0, 0);
    const int32_t right = engine->pixelMap.labels.at(8, 0);
    const int32_t dot = engine->pixelMap.labels.at(7, 2);

    // The left interior is x <= 3.
    for (int32_t other : {-1, right}) {
        const Color4f c = seg.segmentColorRef(other < 0 ? left : other);
        double expected = 0.0;
        for (int y = 0; y < 5; ++y)
            for (int x = 0; x <= 3; ++x)
                expected += channelDistance(Color4f::fromPacked(picture.at(x, y)), c);
        EXPECT_NEAR(seg.statCost(left, other), expected, 1e-9 * (1.0 + expected));
    }
    // No interior pixels: no interior cost, whatever the colour.
    EXPECT_EQ(seg.statCost(dot, -1), 0.0);
    EXPECT_EQ(seg.statCost(dot, left), 0.0);
}

TEST(SubPixelCosts, PixelCostAddsThePenaltiesOfALowOwnWeight)
{
    // (4, 2) is blue but belongs to the red region beside the blue one.
    BgraImage picture(9, 5);
    for (int y = 0; y < 5; ++y)
        for (int x = 0; x < 9; ++x)
            picture.at(x, y) = x < 5 ? kRed : kBlue;
    picture.at(4, 2) = kBlue;
    picture.at(1, 1) = rgb(210, 30, 40);
    auto engine = preparedEngine(picture, [](int x, int) { return x < 5 ? 0 : 1; });
    SubPixelSegmentation& seg = engine->subPixelSegmentation;

    // Inside its region the own weight is 1: the cost is the colour residual alone.
    const double residual = channelDistance(Color4f::fromPacked(picture.at(1, 1)), Color4f::fromPacked(kRed));
    EXPECT_NEAR(seg.pixelCost(1, 1, -1, -1), residual, 1e-7);

    // Explained almost wholly by the other colour: own weight near 0, so nearly the
    // full penalties 0.01 and 0.1 are added to a near-zero residual.
    // (The unmixer's pull towards an even blend keeps the weight a little above 0.)
    const double misplaced = seg.pixelCost(4, 2, -1, -1);
    EXPECT_GT(misplaced, 0.08);
    EXPECT_LT(misplaced, 0.01 + 0.1 + 1e-3);
    // Looked at as a pixel of the blue region it costs next to nothing.
    const int32_t red = engine->pixelMap.labels.at(0, 0);
    const int32_t blue = engine->pixelMap.labels.at(8, 0);
    EXPECT_LT(seg.pixelCost(4, 2, blue, red), 0.01);
}

TEST(SubPixelCosts, PairCostIsTheStoredRingCostPlusTheInteriorCost)
{
    BgraImage picture(12, 7);
    for (int y = 0; y < 7; ++y)
        for (int x = 0; x < 12; ++x)
            picture.at(x, y) = x < 6 ? kRed : (x == 6 ? rgb(110, 45, 100) : kBlue);
    auto engine = preparedEngine(picture, [](int x, int) { return x < 6 ? 0 : (x == 6 ? 1 : 2); });
    SubPixelSegmentation& seg = engine->subPixelSegmentation;
    const int32_t w = engine->pixelMap.width();
    for (int32_t label = 0; label <= engine->pixelMap.maxLabel; ++label) {
        double ring = 0.0;
        for (const int32_t p : seg.subSegment(label).ringPixels)
            ring += seg.pixelCost(p % w, p / w, -1, -1);
        EXPECT_NEAR(seg.pairCost(label, -1), ring + seg.statCost(label, -1), 1e-6) << "label " << label;
    }
    // Relabelled: every ring pixel costed as if the region were the other one.
    const int32_t column = engine->pixelMap.labels.at(6, 0);
    const int32_t red = engine->pixelMap.labels.at(0, 0);
    double relabelled = 0.0;
    for (const int32_t p : seg.subSegment(column).ringPixels)
        relabelled += seg.pixelCost(p % w, p / w, red, column);
    EXPECT_NEAR(seg.pairCost(column, red), relabelled + seg.statCost(column, red), 1e-9);
    // The partial sum stops once past its limit and is the full sum otherwise.
    EXPECT_NEAR(seg.partialSegmentCost(1e9, column, red), relabelled, 1e-9);
    const double stopped = seg.partialSegmentCost(relabelled / 4.0, column, red);
    EXPECT_GT(stopped, relabelled / 4.0);
    EXPECT_LE(stopped, relabelled + 1e-9);
}

TEST(SubPixelMerge, MergeJoinsLabelsStatisticsAndRings)
{
    BgraImage picture(12, 7);
    for (int y = 0; y < 7; ++y)
        for (int x = 0; x < 12; ++x)
            picture.at(x, y) = x < 6 ? kRed : (x < 8 ? rgb(110, 45, 100) : kBlue);
    auto engine = preparedEngine(picture, [](int x, int) { return x < 6 ? 0 : (x < 8 ? 1 : 2); });
    SubPixelSegmentation& seg = engine->subPixelSegmentation;
    PixelMap& map = engine->pixelMap;
    const int32_t red = map.labels.at(0, 0);
    const int32_t band = map.labels.at(6, 0);
    const SubPixelSegment before = seg.subSegment(red);
    const SubPixelSegment source = seg.subSegment(band);

    seg.mergeInto(red, band);
    const SubPixelSegment& after = seg.subSegment(red);
    EXPECT_EQ(map.labelAt(7, 3), red);
    EXPECT_EQ(after.count, before.count + source.count);
    EXPECT_EQ(after.interiorCount, before.interiorCount + source.interiorCount);
    for (int c = 0; c < 4; ++c) {
        EXPECT_DOUBLE_EQ(after.sums[c], before.sums[c] + source.sums[c]);
        EXPECT_DOUBLE_EQ(after.interiorSums[c], before.interiorSums[c] + source.interiorSums[c]);
    }
    EXPECT_EQ(seg.subSegment(band).count, 0);
    EXPECT_TRUE(seg.subSegment(band).ringPixels.empty());
    std::set<int32_t> expected(before.ringPixels.begin(), before.ringPixels.end());
    expected.insert(source.ringPixels.begin(), source.ringPixels.end());
    EXPECT_EQ(std::set<int32_t>(after.ringPixels.begin(), after.ringPixels.end()), expected);
    EXPECT_TRUE(std::is_sorted(after.ringPixels.begin(), after.ringPixels.end()));
    // The source's ring pixels were costed again as pixels next to the target.
    const int32_t w = map.width();
    for (const int32_t p : source.ringPixels)
        EXPECT_FLOAT_EQ(engine->subPixelWorkImage.data[p], float(seg.pixelCost(p % w, p / w, -1, -1)));
}

TEST(SubPixelNeighbours, ClosestNeighbourPixelTakesTheFirstOfEquallyCloseNonShadowPixels)
{
    // Row: A | P | A' with both neighbours equally far from P: the left one wins.
    BgraImage picture(3, 3);
    picture.fill(kBlue);
    picture.at(0, 1) = rgb(100, 100, 100);
    picture.at(1, 1) = rgb(110, 100, 100);
    picture.at(2, 1) = rgb(120, 100, 100);
    auto labelOf = [](int x, int y) { return y != 1 ? 0 : x + 1; };
    auto engine = preparedEngine(picture, labelOf);
    SubPixelSegmentation& seg = engine->subPixelSegmentation;
    PixelMap& map = engine->pixelMap;
    double distance = 0.0;
    int32_t label = -1;
    ASSERT_TRUE(seg.closestNeighbourPixel(1 + 1 * 3, distance, label));
    EXPECT_EQ(label, map.labels.at(0, 1));
    EXPECT_NEAR(distance, (10.0 / 255) * (10.0 / 255), 1e-8);

    // A shadow region does not count: the right neighbour wins then.
    seg.subSegment(map.labels.at(0, 1)).flags |= 1;
    ASSERT_TRUE(seg.closestNeighbourPixel(4, distance, label));
    EXPECT_EQ(label, map.labels.at(2, 1));
    // All four neighbours shadows: none found.
    seg.subSegment(map.labels.at(2, 1)).flags |= 1;
    seg.subSegment(map.labels.at(1, 0)).flags |= 1;
    seg.subSegment(map.labels.at(1, 2)).flags |= 1;
    EXPECT_FALSE(seg.closestNeighbourPixel(4, distance, label));
}

TEST(SubPixelNeighbours, OnePixelWideImagesReadNothingOutside)
{
    for (const auto& size : std::vector<std::pair<int, int>>{{1, 1}, {1, 6}, {6, 1}}) {
        BgraImage picture(size.first, size.second);
        for (int y = 0; y < size.second; ++y)
            for (int x = 0; x < size.first; ++x)
                picture.at(x, y) = rgb(uint8_t(40 * (x + y)), 50, 60);
        auto engine = preparedEngine(picture, [](int x, int y) { return (x + y) / 2; });
        SubPixelSegmentation& seg = engine->subPixelSegmentation;
        for (bool use24 : {false, true})
            seg.rebuildStatistics(8, use24, false);
        const int64_t n = picture.pixelCount();
        for (int64_t p = 0; p < n; ++p) {
            double distance = 0.0;
            int32_t label = -1;
            const bool found = seg.closestNeighbourPixel(p, distance, label);
            EXPECT_EQ(found, n > 1);
            if (found) {
                EXPECT_GE(label, 0);
                EXPECT_LE(label, engine->pixelMap.maxLabel);
            }
        }
        for (int32_t i = 0; i <= engine->pixelMap.maxLabel; ++i) {
            EXPECT_GE(seg.pairCost(i, -1), 0.0);
            for (const int32_t p : seg.subSegment(i).ringPixels) {
                EXPECT_GE(p, 0);
                EXPECT_LT(p, n);
            }
        }
    }
}

TEST(SubPixelRecords, ReleaseFreesRecordsAndLetsTheUnmixerGo)
{
    BgraImage picture(6, 4);
    picture.fill(kRed);
    auto engine = preparedEngine(picture, [](int x, int) { return x / 3; });
    SubPixelSegmentation& seg = engine->subPixelSegmentation;
    EXPECT_EQ(engine->pixelUnmixer.colorSource, &seg);
    seg.releaseRecords();
    EXPECT_EQ(seg.subSegments.size, 0);
    EXPECT_EQ(seg.listValid, 0);
    EXPECT_EQ(engine->subPixelWorkImage.pixelCount(), 0);
    EXPECT_EQ(engine->pixelUnmixer.colorSource, nullptr);
    EXPECT_EQ(engine->pixelUnmixer.indexSource, nullptr);
}

} // namespace
