#include "DerivativeImage.h"
#include "CancelAtLook.h"
#include "CancelTaskException.h"
#include "CoreEngine.h"

#include <gtest/gtest.h>

namespace {

uint32_t opaque(uint8_t grey)
{
    return packBgra(grey, grey, grey, 255);
}

// Loads the pixels as the picture and runs the unfiltered preprocessing, so the
// working image holds exactly these pixels.
void prepare(CoreEngine& engine, const BgraImage& pixels)
{
    engine.preprocessor.filter_type = 0;
    ASSERT_EQ(engine.preprocessor.loadFromBuffer(pixels.data, pixels.width, pixels.height), 0);
    engine.preprocessor.run();
}

TEST(DerivativeImage, UniformImageIsFlat)
{
    CoreEngine engine;
    BgraImage pixels(6, 5);
    pixels.fill(packBgra(40, 80, 120, 255));
    prepare(engine, pixels);
    engine.derivativeImage.compute();
    const DerivativeImage& d = engine.derivativeImage;
    ASSERT_EQ(d.gradient.width, 6);
    ASSERT_EQ(d.gradient.height, 5);
    ASSERT_EQ(d.curvature.width, 6);
    ASSERT_EQ(d.curvature.height, 5);
    for (int64_t i = 0; i < 30; ++i) {
        EXPECT_EQ(d.gradient[i], 0.0f);
        EXPECT_EQ(d.curvature[i], 0.0f);
    }
    // The blurred copy is only made for the computation.
    EXPECT_EQ(engine.blurredImage.width, 0);
    EXPECT_EQ(engine.blurredImage.height, 0);
    EXPECT_EQ(engine.blurredImage.data, nullptr);
}

TEST(DerivativeImage, GradientAndCurvatureAtAnEdge)
{
    // Black left half, white right half, 20 x 6.
    CoreEngine engine;
    BgraImage pixels(20, 6);
    for (int32_t y = 0; y < 6; ++y)
        for (int32_t x = 0; x < 20; ++x)
            pixels.at(x, y) = opaque(x < 10 ? 0 : 255);
    prepare(engine, pixels);
    engine.derivativeImage.compute();
    const DerivativeImage& d = engine.derivativeImage;
    for (int32_t y = 0; y < 6; ++y) {
        // One neighbour differs by 1 in three channels.
        EXPECT_EQ(d.gradient.at(9, y), 3.0f);
        EXPECT_EQ(d.gradient.at(10, y), 3.0f);
        EXPECT_EQ(d.gradient.at(8, y), 0.0f);
        EXPECT_EQ(d.gradient.at(0, y), 0.0f);
        // The blur reaches only a few pixels: far from the edge the curvature is 0,
        // at the edge it is not (its exact value depends on the library's blur).
        EXPECT_EQ(d.curvature.at(0, y), 0.0f);
        EXPECT_EQ(d.curvature.at(19, y), 0.0f);
        EXPECT_GT(d.curvature.at(9, y), 0.0f);
        EXPECT_GT(d.curvature.at(10, y), 0.0f);
    }
    engine.derivativeImage.release();
    EXPECT_EQ(d.gradient.pixelCount(), 0);
    EXPECT_EQ(d.curvature.pixelCount(), 0);
}

TEST(DerivativeImage, ReflectionAndOnePixelImages)
{
    struct Case
    {
        int32_t w, h;
    };
    for (const Case& c : {Case{1, 1}, Case{1, 6}, Case{6, 1}, Case{2, 2}}) {
        SCOPED_TRACE(std::to_string(c.w) + " x " + std::to_string(c.h));
        CoreEngine engine;
        BgraImage pixels(c.w, c.h);
        pixels.fill(opaque(200));
        pixels.at(0, 0) = opaque(0);
        prepare(engine, pixels);
        engine.derivativeImage.compute();
        const DerivativeImage& d = engine.derivativeImage;
        ASSERT_EQ(d.gradient.width, c.w);
        ASSERT_EQ(d.gradient.height, c.h);
        const float step = 200.0f / 255.0f;
        const float one = 3.0f * step * step;
        // The corner pixel sees its neighbour along each side of length 2 or more twice
        // (reflection); along a side of length 1 it sees itself.
        const int differing = (c.w > 1 ? 2 : 0) + (c.h > 1 ? 2 : 0);
        EXPECT_FLOAT_EQ(d.gradient.at(0, 0), float(differing) * one);
        for (int32_t y = 0; y < c.h; ++y)
            for (int32_t x = 0; x < c.w; ++x)
                EXPECT_GE(d.curvature.at(x, y), 0.0f);
    }
}

// The blur and the derivatives look at the cancel between their row parts: a cancel
// at the last look, after the blur's, still ends the computation, and the next
// computation gives the uninterrupted images.
TEST(DerivativeImage, ACancelEndsTheBlurAndTheDerivativesBetweenParts)
{
    CoreEngine engine;
    engine.threadPool.setThreadCount(1);
    BgraImage pixels(30, 96);
    for (int32_t y = 0; y < 96; ++y)
        for (int32_t x = 0; x < 30; ++x)
            pixels.at(x, y) = opaque(uint8_t((x * 37 + y * 11) % 256));
    prepare(engine, pixels);
    int blurLooks = 0;
    {
        CancelAtLook never(0);
        engine.preprocessor.blurredCopy(engine.blurredImage);
        blurLooks = never.looks;
    }
    int looks = 0;
    {
        CancelAtLook never(0);
        engine.derivativeImage.compute();
        looks = never.looks;
    }
    EXPECT_GT(blurLooks, 1);
    EXPECT_GT(looks, blurLooks + 1);
    const Array2D<float> gradient = engine.derivativeImage.gradient;
    const Array2D<float> curvature = engine.derivativeImage.curvature;
    for (int at : {1, blurLooks + 1, looks}) {
        {
            CancelAtLook cancel(at);
            EXPECT_THROW(engine.derivativeImage.compute(), CancelTaskException) << at;
        }
        engine.derivativeImage.compute();
        for (int64_t i = 0; i < 30 * 96; ++i) {
            ASSERT_EQ(engine.derivativeImage.gradient[i], gradient[i]) << at << " " << i;
            ASSERT_EQ(engine.derivativeImage.curvature[i], curvature[i]) << at << " " << i;
        }
    }
}

} // namespace
