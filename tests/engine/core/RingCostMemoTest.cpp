#include "RingCostMemo.h"
#include "CoreEngine.h"
#include "SegmentationFixtures.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <utility>
#include <vector>

using testsupport::rgb;

namespace {

const uint32_t kBlue = rgb(20, 60, 160);
const uint32_t kYellow = rgb(250, 200, 40);
const uint32_t kRed = rgb(200, 30, 40);

// A blue field, 24 x 18, dotted with one-pixel regions: yellow ones in a grid, red ones
// in a second grid, a few of them touching each other diagonally so that candidate
// rings overlap, and blue ones of the field's own colour. Each dot is a region of its
// own; the field is one region.
std::unique_ptr<CoreEngine> dottedField()
{
    const int w = 24, h = 18;
    BgraImage picture(w, h);
    std::vector<int> labels(size_t(w * h), 0);
    int next = 1;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            uint32_t c = kBlue;
            if (x % 3 == 1 && y % 3 == 1)
                c = kYellow;
            else if (x % 6 == 2 && y % 6 == 2)
                c = kRed;
            picture.at(x, y) = c;
            if (c != kBlue || (x % 5 == 3 && y % 4 == 3))
                labels[size_t(x + y * w)] = next++;
        }
    auto engine = testsupport::labelledEngine(picture, [&](int x, int y) { return labels[size_t(x + y * w)]; });
    engine->subPixelSegmentation.prepare(0, false);
    return engine;
}

TEST(RingCostMemo, DecidesEveryCandidateAsTheFullRingSumDoes)
{
    auto engine = dottedField();
    SubPixelSegmentation& seg = engine->subPixelSegmentation;
    PixelMap& map = engine->pixelMap;
    const int32_t field = map.labelAt(0, 0);
    ASSERT_GE(seg.subSegment(field).ringPixels.size(), RingCostMemo::kMinRing);
    // The field's large ring, and the 9-pixel rings of a yellow and a red dot: a lone
    // pixel's candidates are costed through the tables too.
    for (const int32_t region : {field, map.labelAt(1, 1), map.labelAt(2, 2)}) {
        SCOPED_TRACE(testing::Message() << "region " << region);
        ASSERT_GE(seg.subSegment(region).ringPixels.size(), RingCostMemo::kMinRing);
        std::vector<int32_t> candidates;
        for (int32_t l = 0; l <= map.maxLabel; ++l)
            if (l != region)
                candidates.push_back(l);
        ASSERT_GT(candidates.size(), 40u);

        // The full values, and bounds around each: far below, at, just above, far above.
        std::vector<double> full;
        for (const int32_t e : candidates)
            full.push_back(seg.segmentCostBelow(region, e, 0.0, HUGE_VAL));
        struct Case
        {
            const char* name;
            double offset;
            int bound; // 0: below the value, 1: the value itself, 2: just above, 3: far above
        };
        const Case cases[] = {{"rejected", 0.0, 0},
                              {"tie", 0.0, 1},
                              {"just below", 0.0, 2},
                              {"accepted", 0.0, 3},
                              {"negative offset", -5.0, 2}};
        for (const Case& c : cases) {
            SCOPED_TRACE(c.name);
            RingCostMemo memo;
            memo.begin(&seg, region);
            // Every candidate twice, so that the colours' tables are made and then used.
            for (int round = 0; round < 2; ++round)
                for (size_t k = 0; k < candidates.size(); ++k) {
                    const double value = c.offset + full[k];
                    const double bounds[] = {value * 0.5, value, std::nextafter(value, HUGE_VAL), value * 2.0 + 1.0};
                    const double bound = bounds[c.bound];
                    const double plain = seg.segmentCostBelow(region, candidates[k], c.offset, bound);
                    const double kept = memo.costBelow(candidates[k], c.offset, bound);
                    if (plain < bound)
                        EXPECT_EQ(kept, plain) << "candidate " << candidates[k];
                    else
                        EXPECT_GE(kept, bound) << "candidate " << candidates[k];
                }
        }
    }
}

TEST(RingCostMemo, PartialSumsStopAtThePixelThePlainSumStopsAt)
{
    // The tiny-region search: every region, the field's large ring and the dots' short
    // ones, against every other region as candidate, with limits around the full sum.
    auto engine = dottedField();
    SubPixelSegmentation& seg = engine->subPixelSegmentation;
    const int32_t maxLabel = engine->pixelMap.maxLabel;
    const int32_t field = engine->pixelMap.labelAt(0, 0);
    struct Case
    {
        const char* name;
        double scale; // limit = full sum x scale + shift
        double shift;
    };
    const Case cases[] = {{"negative", 0.0, -1.0}, {"zero", 0.0, 0.0},       {"first pixels", 0.1, 0.0},
                          {"half", 0.5, 0.0},      {"at the sum", 1.0, 0.0}, {"above", 2.0, 1.0}};
    for (const int32_t region : {field, engine->pixelMap.labelAt(1, 1), engine->pixelMap.labelAt(2, 2)}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(testing::Message() << "region " << region << ", " << c.name);
            RingCostMemo memo;
            memo.begin(&seg, region);
            // Every candidate twice, so that the colours' tables are made and then used.
            for (int round = 0; round < 2; ++round)
                for (int32_t t = 0; t <= maxLabel; ++t) {
                    if (t == region)
                        continue;
                    const double full = seg.partialSegmentCost(HUGE_VAL, region, t);
                    const double limit = full * c.scale + c.shift;
                    EXPECT_EQ(memo.partialCost(t, limit), seg.partialSegmentCost(limit, region, t))
                        << "candidate " << t;
                }
            // The limit just below the full sum stops at the last pixel, not before.
            for (int32_t t = 0; t <= maxLabel; ++t)
                if (t != region) {
                    const double full = seg.partialSegmentCost(HUGE_VAL, region, t);
                    const double limit = std::nextafter(full, -HUGE_VAL);
                    EXPECT_EQ(memo.partialCost(t, limit), seg.partialSegmentCost(limit, region, t));
                }
        }
    }
}

TEST(RingCostMemo, CostsHandedToAMergeAreTheCostsTheMergeWouldCompute)
{
    // The field joins each kind of neighbour: another colour, its own colour.
    for (const auto& at : {std::pair{1, 1}, std::pair{3, 3}}) {
        SCOPED_TRACE(at.first);
        auto handed = dottedField();
        auto computed = dottedField();
        const int32_t field = handed->pixelMap.labelAt(0, 0);
        const int32_t target = handed->pixelMap.labelAt(at.first, at.second);
        SubPixelSegmentation& seg = handed->subPixelSegmentation;
        seg.keepExactCosts(true);
        RingCostMemo memo;
        memo.begin(&seg, field);
        for (int round = 0; round < 3; ++round)
            for (int32_t l = 0; l <= handed->pixelMap.maxLabel; ++l)
                if (l != field && seg.segmentColor(l).toPacked() == seg.segmentColor(target).toPacked())
                    memo.costBelow(l, 0.0, HUGE_VAL);
        const double* costs = memo.ringCostsAs(target);
        ASSERT_NE(costs, nullptr);
        seg.mergeInto(target, field, costs);
        computed->subPixelSegmentation.mergeInto(target, field);

        const Array2D<float>& a = *seg.costImage;
        const Array2D<float>& b = *computed->subPixelSegmentation.costImage;
        for (int64_t p = 0; p < a.pixelCount(); ++p)
            ASSERT_EQ(a.data[p], b.data[p]) << "pixel " << p;
        // The exact costs kept are those of the labelling after the merge.
        const int32_t w = a.width;
        for (const int32_t p : seg.subSegment(target).ringPixels) {
            double kept;
            if (seg.exactCost(p, kept)) {
                EXPECT_EQ(kept, computed->subPixelSegmentation.pixelCost(p % w, p / w, -1, -1)) << "pixel " << p;
            }
        }
    }
}

} // namespace
