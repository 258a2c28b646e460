#include "ShadowFeatures.h"
#include "CoreEngine.h"
#include "DecisionTrees.h"
#include "SegmentationFixtures.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <memory>
#include <vector>

using testsupport::loadIntoEngine;
using testsupport::rgb;

namespace {

const uint32_t kRed = rgb(200, 30, 40);
const uint32_t kBlue = rgb(20, 60, 160);

template <typename LabelOf> std::unique_ptr<CoreEngine> preparedEngine(const BgraImage& picture, LabelOf labelOf)
{
    auto engine = testsupport::labelledEngine(picture, labelOf);
    engine->subPixelSegmentation.prepare(0, false);
    return engine;
}

TEST(ShadowFeatureMath, PrincipalAxisFindsTheDirectionOfLargestSpread)
{
    const double covariance[16] = {1.0, 0.0, 0.0, 0.0, 0.0, 4.0, 0.0, 0.0, 0.0, 0.0, 2.0, 0.0, 0.0, 0.0, 0.0, 0.5};
    double axis[4];
    principalAxis(covariance, axis);
    EXPECT_NEAR(std::fabs(axis[1]), 1.0, 0.02);
    EXPECT_NEAR(axis[0] * axis[0] + axis[1] * axis[1] + axis[2] * axis[2] + axis[3] * axis[3], 1.0, 1e-12);

    const double zero[16] = {};
    principalAxis(zero, axis);
    for (double a : axis)
        EXPECT_EQ(a, 0.0);

    // A point on the axis through the mean has no distance from it.
    const double mean[4] = {0.5, 0.5, 0.5, 1.0};
    const double unit[4] = {0.0, 1.0, 0.0, 0.0};
    const double onAxis[4] = {0.5, 0.9, 0.5, 1.0};
    const double off[4] = {0.8, 0.9, 0.1, 1.0};
    EXPECT_DOUBLE_EQ(distanceFromAxis(onAxis, mean, unit), 0.0);
    EXPECT_NEAR(distanceFromAxis(off, mean, unit), 0.09 + 0.16, 1e-12);
}

TEST(ShadowFeatureMath, NearestColourSearchMatchesTheFullComparison)
{
    uint32_t state = 7;
    auto next = [&state] {
        state = state * 1103515245u + 12345u;
        return float((state >> 8) % 256u) / 255.0f;
    };
    std::vector<Color4f> references(300);
    for (Color4f& c : references)
        c = Color4f{next(), next(), next(), next()};
    // Repeated blue values, so the sort order of equal keys is exercised.
    for (int i = 0; i < 50; ++i)
        references[size_t(i)].b = 0.5f;
    NearestColorSearch search;
    search.setReferences(references.data(), int32_t(references.size()));
    for (int q = 0; q < 200; ++q) {
        const Color4f query{next(), next(), next(), next()};
        double best = 1e100;
        for (const Color4f& c : references) {
            double d = 0.0;
            for (int k = 0; k < 4; ++k)
                d += (double(query[k]) - double(c[k])) * (double(query[k]) - double(c[k]));
            best = std::min(best, d);
        }
        EXPECT_EQ(search.smallestDistance(query), best);
    }
    NearestColorSearch empty;
    empty.setReferences(nullptr, 0);
    EXPECT_EQ(empty.smallestDistance(Color4f{}), 1e100);
}

TEST(ShadowFeatures, FeaturesOfRegionsAndTheirNeighbours)
{
    // Red left (x < 8), a blend column at x = 8, blue right.
    BgraImage picture(16, 10);
    for (int y = 0; y < 10; ++y)
        for (int x = 0; x < 16; ++x)
            picture.at(x, y) = x < 8 ? kRed : (x == 8 ? rgb(110, 45, 100) : kBlue);
    auto engine = preparedEngine(picture, [](int x, int) { return x < 8 ? 0 : (x == 8 ? 1 : 2); });
    SubPixelSegmenter& segmenter = engine->segmenter.subPixelSegmenter;
    segmenter.computeShadowFeatures();
    PixelMap& map = engine->pixelMap;
    const int32_t red = map.labelAt(0, 0);
    const int32_t column = map.labelAt(8, 0);
    ASSERT_EQ(segmenter.shadowFeatures.size(), 3u);
    const ShadowFeatures& big = segmenter.shadowFeatures[size_t(red)];
    const ShadowFeatures& thin = segmenter.shadowFeatures[size_t(column)];

    EXPECT_EQ(big[ShadowFeatures::num_pixels], 80.0);
    EXPECT_EQ(big[ShadowFeatures::num_interior_pixels], 70.0);
    EXPECT_EQ(big[ShadowFeatures::num_neighbors], 1.0);
    EXPECT_EQ(thin[ShadowFeatures::num_pixels], 10.0);
    EXPECT_EQ(thin[ShadowFeatures::num_interior_pixels], 0.0);
    EXPECT_EQ(thin[ShadowFeatures::num_neighbors], 2.0);
    EXPECT_EQ(thin[ShadowFeatures::num_empty_neighbors], 0.0);
    EXPECT_EQ(thin[ShadowFeatures::num_big15_neighbors], 2.0);
    EXPECT_EQ(big[ShadowFeatures::num_empty_neighbors], 1.0);
    // Red is lighter than the blend column by these weights, blue darker.
    EXPECT_EQ(thin[ShadowFeatures::num_lighter_neighbors] + thin[ShadowFeatures::num_darker_neighbors], 2.0);
    EXPECT_NEAR(big[ShadowFeatures::gray_level], 0.11 * 40 / 255.0 + 0.59 * 30 / 255.0 + 0.30 * 200 / 255.0, 1e-6);
    // A flat region: no variance, no spread off its axis, no distance to itself.
    EXPECT_NEAR(big[ShadowFeatures::variance], 0.0, 1e-9);
    EXPECT_NEAR(big[ShadowFeatures::principal_axis_residual], 0.0, 1e-9);
    EXPECT_EQ(big[ShadowFeatures::distance_to_closest_big_color], 0.0);
    EXPECT_GT(thin[ShadowFeatures::distance_to_closest_big_color], 0.0);
    // The column's ring spans columns 7 to 9 over all ten rows.
    EXPECT_DOUBLE_EQ(thin[ShadowFeatures::height_to_width_span], 2.0 / 9.0);
    EXPECT_EQ(thin[ShadowFeatures::interior_to_boundary_ratio], 0.0);
    // Gradients are summed per pixel and divided by the pixel count.
    EXPECT_GT(thin[ShadowFeatures::gradient_ssq], 0.0);
    EXPECT_DOUBLE_EQ(thin[ShadowFeatures::gradient_ssq_per_pixel], thin[ShadowFeatures::gradient_ssq] / 10.0);
    EXPECT_DOUBLE_EQ(thin[ShadowFeatures::gradient_rms], std::sqrt(thin[ShadowFeatures::gradient_ssq] / 10.0));
    for (int k = ShadowFeatures::before_cost; k <= ShadowFeatures::delta_mean_cost; ++k)
        EXPECT_EQ(thin[k], 0.0);
}

TEST(ShadowFeatures, RingWithinOneRowHasAnInfiniteSpanRatio)
{
    BgraImage picture(12, 1);
    for (int x = 0; x < 12; ++x)
        picture.at(x, 0) = x < 6 ? kRed : kBlue;
    auto engine = preparedEngine(picture, [](int x, int) { return x < 6 ? 0 : 1; });
    SubPixelSegmenter& segmenter = engine->segmenter.subPixelSegmenter;
    segmenter.computeShadowFeatures();
    const double span = segmenter.shadowFeatures[0][ShadowFeatures::height_to_width_span];
    EXPECT_TRUE(std::isinf(span));
}

TEST(ShadowRejection, WithoutFlaggedRegionsNothingChanges)
{
    BgraImage picture(16, 10);
    for (int y = 0; y < 10; ++y)
        for (int x = 0; x < 16; ++x)
            picture.at(x, y) = x < 8 ? kRed : (x == 8 ? rgb(110, 45, 100) : kBlue);
    auto engine = preparedEngine(picture, [](int x, int) { return x < 8 ? 0 : (x == 8 ? 1 : 2); });
    const Array2D<int32_t> before = engine->pixelMap.labels;
    testsupport::ProgressRecorder recorder;
    engine->segmenter.subPixelSegmenter.rejectShadowSegments();
    ASSERT_EQ(recorder.triples.size(), 2u);
    EXPECT_EQ(recorder.triples[0].module, 4);
    EXPECT_EQ(recorder.triples[0].step, 31);
    EXPECT_EQ(recorder.triples[0].value, 0);
    EXPECT_EQ(recorder.triples[1].step, 31);
    EXPECT_EQ(recorder.triples[1].value, 1);
    EXPECT_TRUE(std::equal(before.data, before.data + before.pixelCount(), engine->pixelMap.labels.data));
}

TEST(ShadowRejection, DissolutionMovesTheClosestPixelsFirst)
{
    // One row: A | s0 s1 s2 | B, the shadow s0 s1 s2 in the middle.
    BgraImage picture(6, 1);
    picture.at(0, 0) = rgb(100, 100, 100);
    picture.at(1, 0) = rgb(104, 100, 100);
    picture.at(2, 0) = rgb(150, 100, 100);
    picture.at(3, 0) = rgb(190, 100, 100);
    picture.at(4, 0) = rgb(160, 100, 100);
    picture.at(5, 0) = rgb(200, 100, 100);
    auto engine = preparedEngine(picture, [](int x, int) { return x == 0 ? 0 : (x < 4 ? 1 : 2); });
    PixelMap& map = engine->pixelMap;
    SubPixelSegmentation& seg = engine->subPixelSegmentation;
    const int32_t a = map.labelAt(0, 0);
    const int32_t shadow = map.labelAt(1, 0);
    const int32_t b = map.labelAt(5, 0);
    seg.subSegment(shadow).flags |= 1;
    engine->segmenter.subPixelSegmenter.dissolveShadow({1, 2, 3});
    // s0 joins A first (4 levels off); s2 joins B through (4, 0) (30 off); s1, touching
    // no region before, then has s0 (46 off) and s2 (40 off) beside it and follows s2.
    EXPECT_EQ(map.labels.at(1, 0), a);
    EXPECT_EQ(map.labels.at(3, 0), b);
    EXPECT_EQ(map.labels.at(2, 0), b);
}

TEST(ShadowFeatures, SameBitsForAnyThreadCount)
{
    // Noisy blocks of several colours, large enough for several distance parts; one
    // label covers most of the picture, as a logo's background does.
    const int w = 200, h = 190;
    BgraImage picture(w, h);
    uint32_t state = 11;
    auto noise = [&state] {
        state = state * 1103515245u + 12345u;
        return int((state >> 16) % 40u);
    };
    auto labelOf = [](int x, int y) { return x < 120 ? 0 : 1 + (x / 20) % 3 + 3 * ((y / 30) % 2); };
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const int l = labelOf(x, y);
            picture.at(x, y) = rgb(30 * l + noise(), 200 - 25 * l + noise(), 90 + noise());
        }
    std::vector<std::vector<ShadowFeatures>> results;
    for (const int threads : {1, 3, 8}) {
        auto engine = preparedEngine(picture, labelOf);
        engine->threadPool.setThreadCount(threads);
        engine->segmenter.subPixelSegmenter.computeShadowFeatures();
        results.push_back(engine->segmenter.subPixelSegmenter.shadowFeatures);
        EXPECT_EQ(results.back().size(), results[0].size()) << threads << " threads";
    }
    ASSERT_GT(results[0].size(), 7u);
    EXPECT_GT(results[0][0][ShadowFeatures::principal_axis_residual], 0.0);
    for (size_t r = 1; r < results.size(); ++r)
        for (size_t i = 0; i < results[0].size() && i < results[r].size(); ++i)
            for (int k = 0; k < ShadowFeatures::count; ++k)
                EXPECT_EQ(std::memcmp(&results[r][i].values[k], &results[0][i].values[k], sizeof(double)), 0)
                    << "run " << r << " region " << i << " feature " << k;
}

struct FlaggedBand
{
    std::unique_ptr<CoreEngine> engine;
    int32_t band;
};

// A picture 20x12 of red up to column 8, a band two pixels wide of the colours left and
// right, and blue from column 11, segmented as those three regions; the band is flagged
// as a shadow by hand and the shadow rejection run.
FlaggedBand rejectFlaggedBand(uint32_t left, uint32_t right)
{
    BgraImage picture(20, 12);
    for (int y = 0; y < 12; ++y)
        for (int x = 0; x < 20; ++x)
            picture.at(x, y) = x < 9 ? kRed : (x == 9 ? left : (x == 10 ? right : kBlue));
    FlaggedBand flagged{preparedEngine(picture, [](int x, int) { return x < 9 ? 0 : (x < 11 ? 1 : 2); }), 0};
    SubPixelSegmenter& segmenter = flagged.engine->segmenter.subPixelSegmenter;
    segmenter.computeShadowFeatures();
    flagged.band = flagged.engine->pixelMap.labelAt(9, 0);
    flagged.engine->subPixelSegmentation.subSegment(flagged.band).flags |= 1;
    segmenter.rejectShadowSegments();
    return flagged;
}

// The band of rejectFlaggedBand is still a region of its own.
void expectBandKept(PixelMap& map)
{
    EXPECT_EQ(map.maxLabel, 2);
    for (int y = 0; y < 12; ++y)
        for (int x = 9; x < 11; ++x)
            EXPECT_EQ(map.labelAt(x, y), map.labelAt(9, 0));
    EXPECT_NE(map.labelAt(9, 0), map.labelAt(0, 0));
    EXPECT_NE(map.labelAt(9, 0), map.labelAt(19, 0));
}

TEST(ShadowRejection, FlaggedRegionIsDissolvedOrRestoredAsTheReducedTreeDecides)
{
    // A band two pixels wide between red and blue, flagged as a shadow by hand: a blend
    // of the two sides (the reduced tree keeps the dissolution) and a red a little off
    // (near a large region's colour at a low cost: the tree restores the band).
    struct Case
    {
        const char* name;
        uint32_t left, right;
        bool dissolved;
    };
    const Case cases[] = {{"blend", rgb(140, 45, 100), rgb(80, 45, 100), true},
                          {"near red", rgb(190, 35, 45), rgb(190, 35, 45), false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const FlaggedBand flagged = rejectFlaggedBand(c.left, c.right);
        CoreEngine* engine = flagged.engine.get();
        PixelMap& map = engine->pixelMap;
        const ShadowFeatures& f = engine->segmenter.subPixelSegmenter.shadowFeatures[size_t(flagged.band)];
        EXPECT_GT(f[ShadowFeatures::before_cost], 0.0);
        EXPECT_GT(f[ShadowFeatures::after_cost], 0.0);
        // m: the band's 24 pixels and its outside ring, two columns on each side with
        // 24 neighbours.
        EXPECT_DOUBLE_EQ(f[ShadowFeatures::before_mean_cost], f[ShadowFeatures::before_cost] / (24.0 + 48.0));
        EXPECT_DOUBLE_EQ(f[ShadowFeatures::after_mean_cost], f[ShadowFeatures::after_cost] / (24.0 + 48.0));
        EXPECT_DOUBLE_EQ(f[ShadowFeatures::delta_cost], f[ShadowFeatures::after_cost] - f[ShadowFeatures::before_cost]);
        EXPECT_EQ(decideShadowSegmentReduced(f.data(), engine->shared.shadowTreeMode), c.dissolved);
        // The segmentation was prepared again: labels consecutive, records fresh.
        EXPECT_GE(engine->subPixelSegmentation.subSegments.size, map.maxLabel + 1);
        if (c.dissolved) {
            EXPECT_EQ(map.maxLabel, 1);
            for (int y = 0; y < 12; ++y)
                for (int x = 9; x < 11; ++x)
                    EXPECT_TRUE(map.labelAt(x, y) == map.labelAt(0, 0) || map.labelAt(x, y) == map.labelAt(19, 0));
        } else {
            expectBandKept(map);
        }
        for (int32_t i = 0; i <= map.maxLabel; ++i)
            EXPECT_EQ(engine->subPixelSegmentation.subSegment(i).flags, 0);
    }
}

TEST(ShadowRejection, BandOfItsOwnColourStaysWhenItsDissolvedPixelsAreNoBlend)
{
    // A yellow band two pixels wide between red and blue, flagged by hand. Its
    // dissolution raises the cost far more than the tree's bound while the band cost
    // almost nothing before, so the reduced tree answers "dissolve"; but yellow is no
    // blend of red and blue, and the band stays.
    const uint32_t yellow = rgb(233, 185, 19);
    const FlaggedBand flagged = rejectFlaggedBand(yellow, yellow);
    CoreEngine* engine = flagged.engine.get();
    PixelMap& map = engine->pixelMap;
    const ShadowFeatures& f = engine->segmenter.subPixelSegmenter.shadowFeatures[size_t(flagged.band)];
    EXPECT_TRUE(decideShadowSegmentReduced(f.data(), engine->shared.shadowTreeMode));
    EXPECT_GT(f[ShadowFeatures::after_cost], 24.0 * engine->subPixelSegmentation.explainedPixelCostBound());
    expectBandKept(map);
    for (int32_t i = 0; i <= map.maxLabel; ++i)
        EXPECT_EQ(engine->subPixelSegmentation.subSegment(i).flags, 0);
}

} // namespace
