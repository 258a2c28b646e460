/*
 * Checks BoundaryBandImage through a CoreEngine: each test fills the engine's pixelMap labels,
 * calls compute with a number of levels and reads band, which holds one byte per pixel and matches
 * the map's size. Pixels of any 2 x 2 block holding more than one stored label get the full level,
 * and each further 8-neighbour ring gets one less, down to zero. With no such block, or with zero
 * levels, the band stays all zero, and release empties it.
 */
#include "BoundaryBandImage.h"
#include "CoreEngine.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>

namespace {

// Sizes the map, then writes label(x, y) into each pixel. The tests pass captureless lambdas,
// which convert to this function pointer.
void fillLabels(PixelMap& map, int32_t width, int32_t height, int32_t (*label)(int32_t, int32_t))
{
    map.init(width, height);
    for (int32_t y = 0; y < height; ++y)
        for (int32_t x = 0; x < width; ++x)
            map.labels.at(x, y) = label(x, y);
}

TEST(BoundaryBandImage, TwoHalvesWithTwoLevels)
{
    CoreEngine engine;
    fillLabels(engine.pixelMap, 10, 4, [](int32_t x, int32_t) { return x < 5 ? 0 : 1; });
    engine.boundaryBandImage.compute(2);
    const Array2D<uint8_t>& band = engine.boundaryBandImage.band;
    ASSERT_EQ(band.width, 10);
    ASSERT_EQ(band.height, 4);
    // Only the 2 x 2 blocks spanning x = 4 and 5 mix labels, so those columns get level 2, columns
    // 3 and 6 one ring out get 1, and the rest get 0.
    const uint8_t expected[10] = {0, 0, 0, 1, 2, 2, 1, 0, 0, 0};
    for (int32_t y = 0; y < 4; ++y)
        for (int32_t x = 0; x < 10; ++x)
            EXPECT_EQ(band.at(x, y), expected[x]) << x << "," << y;
}

TEST(BoundaryBandImage, RingsAroundASinglePixel)
{
    // The boundary blocks cover the 3 x 3 block around the odd pixel (level 3); each
    // further ring of 8-neighbours holds one less.
    CoreEngine engine;
    fillLabels(engine.pixelMap, 11, 11, [](int32_t x, int32_t y) { return (x == 5 && y == 5) ? 7 : 2; });
    engine.boundaryBandImage.compute(3);
    for (int32_t y = 0; y < 11; ++y) {
        for (int32_t x = 0; x < 11; ++x) {
            // d is the ring number in 8-neighbour steps: d = 2 gives 2, d = 3 gives 1, and d of 4
            // or more gives 0.
            const int d = std::max(std::abs(x - 5), std::abs(y - 5));
            const int expected = d <= 1 ? 3 : std::max(0, 4 - d);
            EXPECT_EQ(engine.boundaryBandImage.band.at(x, y), expected) << x << "," << y;
        }
    }
}

TEST(BoundaryBandImage, StoredLabelsAreCompared)
{
    // Label 3 has parent 1: the roots agree but the stored labels do not.
    CoreEngine engine;
    fillLabels(engine.pixelMap, 4, 2, [](int32_t x, int32_t) { return x < 2 ? 1 : 3; });
    engine.pixelMap.setMaxLabel(3);
    engine.pixelMap.resetParents();
    engine.pixelMap.join(3, 1);
    engine.boundaryBandImage.compute(1);
    // With one level, only the columns beside the seam, x = 1 and x = 2, get 1.
    EXPECT_EQ(engine.boundaryBandImage.band.at(1, 0), 1);
    EXPECT_EQ(engine.boundaryBandImage.band.at(2, 1), 1);
    EXPECT_EQ(engine.boundaryBandImage.band.at(0, 0), 0);
}

TEST(BoundaryBandImage, NoBoundaryNoBand)
{
    struct Case
    {
        int32_t w, h;
        int32_t (*label)(int32_t, int32_t);
    };
    // One label everywhere; and images one pixel wide or high, which have no 2 x 2
    // block at all, even with a different label on every pixel.
    const Case cases[] = {
        {6, 5, [](int32_t, int32_t) { return 4; }},
        {1, 7, [](int32_t, int32_t y) { return y; }},
        {7, 1, [](int32_t x, int32_t) { return x; }},
        {1, 1, [](int32_t, int32_t) { return 0; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.w) + " x " + std::to_string(c.h));
        CoreEngine engine;
        fillLabels(engine.pixelMap, c.w, c.h, c.label);
        engine.boundaryBandImage.compute(2);
        const Array2D<uint8_t>& band = engine.boundaryBandImage.band;
        ASSERT_EQ(band.width, c.w);
        ASSERT_EQ(band.height, c.h);
        for (int64_t i = 0; i < band.pixelCount(); ++i)
            EXPECT_EQ(band[i], 0);
    }
    CoreEngine engine;
    fillLabels(engine.pixelMap, 3, 3, [](int32_t x, int32_t) { return x; });
    // Zero levels leave the band all zero, even though every column boundary here changes label.
    engine.boundaryBandImage.compute(0);
    for (int64_t i = 0; i < 9; ++i)
        EXPECT_EQ(engine.boundaryBandImage.band[i], 0);
    engine.boundaryBandImage.release();
    EXPECT_EQ(engine.boundaryBandImage.band.pixelCount(), 0);
}

} // namespace
