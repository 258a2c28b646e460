/*
 * Tests the controller that loads a picture, hands settings to the engine and runs its stages:
 * palette search, segmentation, contour smoothing, Bezier fitting and vector writing. Pictures
 * come either as PNG bytes built with Magick++ by threeBandPng or as raw pixel arrays given to
 * loadImagePixels. Each stage remembers the settings it last ran with, and the needs queries
 * report whether a call would do work. A cancel stays pending until startTask and makes the next
 * stage or load return 2. An allocation failure inside a stage returns 3. PercentLog records the
 * forwarded percentages and can cancel from inside a report.
 */
#include "LuController.h"
#include "CoreEngine.h"
#include "IPercentProgressCallback.h"
#include "ImageLibrary.h"
#include "SyntheticImages.h"
#include "TestSupport.h"
#include "WriterTestSupport.h"

#include <Magick++.h>
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <fstream>
#include <new>
#include <vector>

namespace {

// Records every percentage the controller forwards, in order, and can cancel the controller from
// inside the callback, which is how tests stop a stage while the engine is running.
class PercentLog : public IPercentProgressCallback
{
public:
    void reportPercent(int p) override
    {
        seen.push_back(p);
        // cancelAt counts reports from one, so with cancelAt 1 the first report already cancels.
        // With -1 or no controller it never cancels, and clearing seen restarts the count.
        if (cancelAt >= 0 && int(seen.size()) == cancelAt && controller)
            controller->cancel();
    }
    std::vector<int> seen;
    int cancelAt = -1;
    LuController* controller = nullptr;
};

// Three flat colours in vertical bands, encoded as PNG.
std::vector<uint8_t> threeBandPng(int w = 60, int h = 40)
{
    // Initialised here so the helper also works when it is the first thing a test calls.
    ImageLibrary::initialise();
    std::vector<uint32_t> px(size_t(w) * h);
    // With the default 60 x 40 the bands are x 0..19, 20..39 and 40..59, and with 30 x 10 they are
    // 0..9, 10..19 and 20..29. Later tests index pixels by these ranges.
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            px[size_t(x + y * w)] = x < w / 3 ? 0xff2030c0u : (x < 2 * w / 3 ? 0xff20b040u : 0xfff0f0f0u);
    Magick::Image image;
    // The pixel array is read as bytes in the B, G, R, A map order, one byte per channel.
    image.read(size_t(w), size_t(h), "BGRA", Magick::CharPixel, px.data());
    image.magick("PNG");
    Magick::Blob blob;
    // Writing to the blob encodes in the format set by magick("PNG"), so the returned bytes are a
    // whole PNG file ready for loadImageData.
    image.write(&blob);
    const auto* b = static_cast<const uint8_t*>(blob.data());
    return std::vector<uint8_t>(b, b + blob.length());
}

// The shared settings for most tests. The numeric codes are used as they stand, and the tests rely
// only on these settings tracing threeBandPng into three shapes.
LuVectorizationSettings logoSettings()
{
    LuVectorizationSettings s;
    s.imageCategory = 2;
    s.imageQuality = 1;
    s.paletteMode = 2;
    return s;
}

} // namespace

// Checks where the two ends of the advanced complexity and smoothness scales land in the engine's
// fields. Complexity 12 gives the smallest initial threshold and 1 the largest, for both region
// merging and curve fitting.
TEST(LuControllerSettings, ComplexityAndSmoothnessBoundaries)
{
    LuController c;
    LuVectorizationSettings s;
    s.useAdvancedMode = true;
    CoreEngine& e = *c.engine();
    struct Case
    {
        int complexity;
        float lambdaInitial, lambdaFinal;
    };
    // The same settings object is reused, so each applySettings also carries the advanced values
    // set by earlier iterations. lambda_pre is expected to equal lambda_initial.
    for (const Case& k : {Case{12, 0.0001f, 0.05f}, Case{1, 0.0012f, 20.0f}}) {
        s.advancedSettings.segmentationComplexity = k.complexity;
        c.applySettings(s, 2);
        EXPECT_NEAR(e.segmenter.regionMerger.lambda_initial, k.lambdaInitial, 1e-7);
        EXPECT_NEAR(e.segmenter.regionMerger.lambda_pre, k.lambdaInitial, 1e-7);
        EXPECT_NEAR(e.segmenter.regionMerger.lambda_final, k.lambdaFinal, 1e-5);
    }
    // At complexity 12, curve fitting ends at 0.1 rather than segmentation's 0.05. The initial
    // values follow the same scale as segmentation.
    for (const Case& k : {Case{12, 0.0001f, 0.1f}, Case{1, 0.0012f, 20.0f}}) {
        s.advancedSettings.curveComplexity = k.complexity;
        c.applySettings(s, 4);
        EXPECT_NEAR(e.bezierFitter.stat_thresh_initial, k.lambdaInitial, 1e-7);
        EXPECT_NEAR(e.bezierFitter.stat_thresh_final, k.lambdaFinal, 1e-5);
    }
    // a and cc hold the expected per-index prior strengths and length penalties at smoothness 1; b
    // and d hold those at smoothness 12.
    const float a[3] = {0.05f, 0.01f, 0.45f}, b[3] = {10, 10, 10}, cc[3] = {0.25f, 0.05f, 0.005f}, d[3] = {10, 1, 1};
    s.advancedSettings.contourSmoothness = 1;
    c.applySettings(s, 3);
    for (int k = 0; k < 3; ++k) {
        EXPECT_FLOAT_EQ(e.contourSmoother.prior_strengths[k], a[k]);
        EXPECT_FLOAT_EQ(e.contourSmoother.length_penalty_weights[k], cc[k]);
    }
    s.advancedSettings.contourSmoothness = 12;
    // With sharp-corner detection off, no index punctures corners. At smoothness 12, index 1 is
    // switched off while indices 0 and 2 stay on.
    s.advancedSettings.detectSharpCorners = 0;
    c.applySettings(s, 3);
    for (int k = 0; k < 3; ++k) {
        EXPECT_FLOAT_EQ(e.contourSmoother.prior_strengths[k], b[k]);
        EXPECT_FLOAT_EQ(e.contourSmoother.length_penalty_weights[k], d[k]);
        EXPECT_EQ(e.contourSmoother.is_enabled[k], k == 1 ? 0 : 1);
        EXPECT_EQ(e.contourSmoother.do_puncture_corners[k], 0);
    }
}

// useGivenPalette depends on the palette mode, the category and basic versus advanced settings
// together, not on the mode alone.
TEST(LuControllerSettings, GivenPaletteOnlyWhereTheModeAsksForIt)
{
    LuController c;
    CoreEngine& e = *c.engine();
    LuVectorizationSettings s;
    s.paletteColors = {{1.0f, 0.2f, 0.4f, 0.6f}, {1.0f, 1.0f, 1.0f, 1.0f}};
    struct Case
    {
        bool advanced;
        int category, mode;
        int expected;
    };
    // In basic settings, category 0 never takes the given palette, even with mode 1. Category 1
    // with mode 1 and category 2 with mode 0 take it, and mode 2 leaves it off. In advanced
    // settings, category 0 with mode 1 takes it.
    const Case cases[] = {{false, 0, 1, 0}, {false, 0, 0, 0}, {false, 1, 1, 1}, {false, 2, 0, 1},
                          {true, 0, 1, 1},  {true, 0, 2, 0},  {false, 1, 2, 0}};
    for (const Case& k : cases) {
        s.useAdvancedMode = k.advanced;
        s.imageCategory = k.category;
        s.paletteMode = k.mode;
        c.applySettings(s, 2);
        EXPECT_EQ(e.shared.useGivenPalette, k.expected) << k.advanced << " " << k.category << " " << k.mode;
    }
    // The palette arrives reversed into B, G, R, A order.
    EXPECT_FLOAT_EQ(e.palette.colors[0].b, 0.6f);
    // The input {1.0, 0.2, 0.4, 0.6} ends up with b 0.6, r 0.2 and a 1.0, which shows the settings
    // list is in A, R, G, B order.
    EXPECT_FLOAT_EQ(e.palette.colors[0].r, 0.2f);
    EXPECT_FLOAT_EQ(e.palette.colors[0].a, 1.0f);

    // An empty palette is never used as a given palette.
    s.paletteColors.clear();
    // Mode 1 asks for the given palette here, so the empty list alone has to keep it off.
    s.paletteMode = 1;
    s.imageCategory = 2;
    c.applySettings(s, 2);
    EXPECT_EQ(e.shared.useGivenPalette, 0);
}

// In advanced settings, rejectShadowSegments and clusterColors come from advancedSettings. Basic
// settings set both to 1 even though the advanced values are still in the object.
TEST(LuControllerSettings, BasicSegmentationDoesNotInheritAdvancedFlags)
{
    LuController c;
    CoreEngine& e = *c.engine();
    LuVectorizationSettings s;
    s.useAdvancedMode = true;
    s.advancedSettings.antiAliasingRejection = 2;
    s.advancedSettings.clusterColors = false;
    // antiAliasingRejection 2 leads to rejectShadowSegments 0, and clusterColors false leads to 0.
    c.applySettings(s, 2);
    EXPECT_EQ(e.shared.rejectShadowSegments, 0);
    EXPECT_EQ(e.shared.clusterColors, 0);
    s.useAdvancedMode = false;
    c.applySettings(s, 2);
    EXPECT_EQ(e.shared.rejectShadowSegments, 1);
    EXPECT_EQ(e.shared.clusterColors, 1);
}

// Runs a palette search for 2 to 4 colours. It checks that progress never repeats a percentage
// back to back and which (count, index) pairs foundPaletteColor answers.
TEST(LuControllerProgress, PaletteSearchFormulaAndRepeats)
{
    LuController c;
    PercentLog log;
    c.setPercentCallback(&log);
    // The writing stage's calibration: shape 52 of 100 is (11, 0, 26), 53 percent.
    std::vector<uint8_t> png = threeBandPng();
    ASSERT_EQ(c.loadImageData(png.data(), png.size()), 0);
    LuVectorizationSettings s = logoSettings();
    ASSERT_EQ(c.findPalettes(s, 2, 4), 0);
    ASSERT_FALSE(log.seen.empty());
    for (size_t i = 1; i < log.seen.size(); ++i)
        EXPECT_NE(log.seen[i], log.seen[i - 1]);
    ArgbColor color;
    float cost = 0;
    // foundPaletteColor returns 0 when the pair exists. A 3-colour palette has indices 0 to 2, so
    // index 3 fails, and counts outside the searched 2..4, such as 25 or -1, also give 1.
    EXPECT_EQ(c.foundPaletteColor(3, 0, color, cost), 0);
    EXPECT_EQ(c.foundPaletteColor(3, 3, color, cost), 1);
    EXPECT_EQ(c.foundPaletteColor(25, 0, color, cost), 1);
    EXPECT_EQ(c.foundPaletteColor(-1, 0, color, cost), 1);
}

// A repeat with identical settings reports no progress at all, and needsSegmentation tells
// beforehand whether a call would do work.
TEST(LuControllerStages, SecondRunWithSameSettingsDoesNoWork)
{
    LuController c;
    PercentLog log;
    c.setPercentCallback(&log);
    std::vector<uint8_t> png = threeBandPng();
    ASSERT_EQ(c.loadImageData(png.data(), png.size()), 0);
    LuVectorizationSettings s = logoSettings();
    ASSERT_EQ(c.segmentImage(s), 0);
    EXPECT_FALSE(log.seen.empty());
    EXPECT_EQ(c.shapeCount(), 3);
    log.seen.clear();
    ASSERT_EQ(c.segmentImage(s), 0);
    EXPECT_TRUE(log.seen.empty());
    EXPECT_FALSE(c.needsSegmentation(s, nullptr));

    // Only the flatten colour changed: segmentation runs again.
    s.flattenImageColor = {1.0f, 1.0f, 1.0f, 1.0f};
    EXPECT_TRUE(c.needsSegmentation(s, nullptr));
}

// A cancelled stage returns 2 and is left needing a rerun, while palette counts finished before
// the cancel stay available.
TEST(LuControllerStages, CancelledStageRunsAgainAndKeepsFinishedPalettes)
{
    LuController c;
    PercentLog log;
    log.controller = &c;
    c.setPercentCallback(&log);
    std::vector<uint8_t> png = threeBandPng();
    ASSERT_EQ(c.loadImageData(png.data(), png.size()), 0);
    LuVectorizationSettings s = logoSettings();

    // Cancel on the first progress report, so segmentation stops early.
    log.cancelAt = 1;
    EXPECT_EQ(c.segmentImage(s), 2);
    EXPECT_TRUE(c.needsSegmentation(s, nullptr));
    log.cancelAt = -1;
    log.seen.clear();
    // startTask clears the pending cancel. The cancelled-load test shows a cancel otherwise stays
    // and ends each later call with 2.
    c.startTask();
    EXPECT_EQ(c.segmentImage(s), 0);
    EXPECT_EQ(c.shapeCount(), 3);

    // A cancel that arrives before the stage starts is not lost.
    c.startTask();
    c.cancel();
    EXPECT_EQ(c.smoothContours(s), 2);
    c.startTask();
    EXPECT_EQ(c.smoothContours(s), 0);

    ASSERT_EQ(c.findPalettes(s, 2, 2), 0);
    ArgbColor color;
    float cost = 0;
    ASSERT_EQ(c.foundPaletteColor(2, 0, color, cost), 0);
    // Cancel the search for 3..6 during its first count: count 2 stays found.
    log.seen.clear();
    log.cancelAt = 1;
    c.startTask();
    // The search for 2 to 6 is cancelled on its first report and returns 2. Count 2, found by the
    // earlier run, still answers 0, and the range as a whole still needs searching.
    EXPECT_EQ(c.findPalettes(s, 2, 6), 2);
    EXPECT_EQ(c.foundPaletteColor(2, 0, color, cost), 0);
    EXPECT_TRUE(c.needsPaletteSearch(s, 2, 6, nullptr, false));
}

// Even when a stage is current and would do no engine work, a cancel pending when it is called
// makes it return 2 and leaves it needing a run.
TEST(LuControllerStages, CancelBeforeAnUnchangedStageIsStillACancel)
{
    LuController c;
    std::vector<uint8_t> png = threeBandPng();
    ASSERT_EQ(c.loadImageData(png.data(), png.size()), 0);
    const LuVectorizationSettings s = logoSettings();
    ASSERT_EQ(c.findPalettes(s, 2, 2), 0);
    ASSERT_EQ(c.segmentImage(s), 0);
    ASSERT_EQ(c.smoothContours(s), 0);
    ASSERT_EQ(c.fitBeziers(s), 0);

    struct Case
    {
        const char* name;
        // The captureless lambdas below convert to these plain function pointers, so each case
        // pairs a stage call with its needs query.
        int (*run)(LuController&, const LuVectorizationSettings&);
        bool (*needed)(LuController&, const LuVectorizationSettings&);
    };
    const Case cases[] = {
        {"palette", [](LuController& k, const LuVectorizationSettings& t) { return k.findPalettes(t, 2, 2); },
         [](LuController& k, const LuVectorizationSettings& t) {
             return k.needsPaletteSearch(t, 2, 2, nullptr, false);
         }},
        {"segmentation", [](LuController& k, const LuVectorizationSettings& t) { return k.segmentImage(t); },
         [](LuController& k, const LuVectorizationSettings& t) { return k.needsSegmentation(t, nullptr); }},
        {"smoothing", [](LuController& k, const LuVectorizationSettings& t) { return k.smoothContours(t); },
         [](LuController& k, const LuVectorizationSettings& t) { return k.needsContourSmoothing(t, nullptr); }},
        {"fitting", [](LuController& k, const LuVectorizationSettings& t) { return k.fitBeziers(t); },
         [](LuController& k, const LuVectorizationSettings& t) { return k.needsBezierFitting(t, nullptr); }},
    };
    // Later stages first: a stage that runs again empties the signatures of the later ones.
    for (auto it = std::rbegin(cases); it != std::rend(cases); ++it) {
        const Case& k = *it;
        // Current, so there is no engine work; the cancel that arrived after the task
        // started still ends the stage as cancelled and leaves it to run again.
        ASSERT_FALSE(k.needed(c, s)) << k.name;
        // The cancel comes after startTask, so it belongs to the current task and is still pending
        // when run is called.
        c.startTask();
        c.cancel();
        EXPECT_EQ(k.run(c, s), 2) << k.name;
        EXPECT_TRUE(k.needed(c, s)) << k.name;
        c.startTask();
        EXPECT_EQ(k.run(c, s), 0) << k.name;
        EXPECT_FALSE(k.needed(c, s)) << k.name;
    }
}

TEST(LuControllerImages, FlattenCompositesThePremultipliedInputOverTheColour)
{
    ImageLibrary::initialise();
    // Straight-alpha pixels: half-transparent (200, 100, 50, 128), opaque, fully transparent.
    const uint32_t px[4] = {packBgra(50, 100, 200, 128), packBgra(10, 20, 30, 255), packBgra(0, 0, 255, 0),
                            packBgra(10, 20, 30, 255)};
    struct Case
    {
        int mode;
        ArgbColor color;
        uint32_t expected[3];
    };
    // For pixel 0: 200 * 128 / 255 is about 100.4, 100 gives 50.2 and 50 gives 25.1. Rounded,
    // these are the premultiplied bytes (25, 50, 100, 128) expected below. The transparent pixel
    // premultiplies to 0.
    const Case cases[] = {
        // Preserve: the premultiplied input unchanged.
        {0,
         {1.0f, 0.0f, 100.0f / 255.0f, 200.0f / 255.0f},
         {packBgra(25, 50, 100, 128), packBgra(10, 20, 30, 255), 0u}},
        // Over the colour bytes (B, G, R, A) = (200, 100, 0, 255): c * (1 - a) + p.
        {2,
         {1.0f, 0.0f, 100.0f / 255.0f, 200.0f / 255.0f},
         {packBgra(125, 100, 100, 255), packBgra(10, 20, 30, 255), packBgra(200, 100, 0, 255)}},
    };
    for (const Case& k : cases) {
        LuController c;
        // Each case uses a fresh controller. The fourth pixel repeats the opaque second one and is
        // not checked.
        ASSERT_EQ(c.loadImagePixels(px, 2, 2), 0);
        LuVectorizationSettings s = logoSettings();
        s.flattenImageMode = k.mode;
        s.flattenImageColor = k.color;
        // The palette search's configuration runs no filter, so its working image is the composite.
        ASSERT_EQ(c.findPalettes(s, 2, 2), 0);
        const BgraImage& working = c.engine()->workingImage;
        ASSERT_EQ(working.width, 2);
        // Mode 2, pixel 0: B = 200 * 127/255 + 25 ≈ 124.6, giving 125. G = 100 * 127/255 + 50 ≈
        // 99.8, giving 100. R = 0 + 100. A = 127 + 128 = 255. The transparent pixel turns into the
        // colour itself.
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(working.data[i], k.expected[i]) << "mode " << k.mode << " pixel " << i;
        // The input image itself keeps the premultiplied pixels.
        EXPECT_EQ(c.imagePixels()[0], packBgra(25, 50, 100, 128));
    }
}

// A shrink the image library refuses (here: beyond a lowered width limit) is a result,
// never an exception: the picture keeps its size and pixels, no stage result stays
// current, and the next stage builds its library picture from the kept pixels.
TEST(LuControllerImages, SizeLimitsShrinkOrSayWhyNot)
{
    using Shrink = LuController::ShrinkResult;
    LuController c;
    const std::vector<uint8_t> png = threeBandPng(60, 40);
    ASSERT_EQ(c.loadImageData(png.data(), png.size()), 0);
    // memoryPixelLimit(0, 100) is 1000 pixels; 2400 is the whole picture.
    EXPECT_EQ(c.limitImageSize(), Shrink::Unchanged);
    ASSERT_EQ(c.segmentImage(logoSettings()), 0);
    // Pixel 59 is the top-right corner, in the right band. It is kept to show the pixels survive
    // the refused shrink.
    const uint32_t corner = c.imagePixels()[59];

    const MagickCore::MagickSizeType widthLimit = Magick::ResourceLimits::width();
    // The width limit applies to the whole image library, so it is restored right after the call,
    // before any expectation runs.
    Magick::ResourceLimits::width(10);
    const Shrink refused = c.limitImageSizeToMemory(0, 100);
    Magick::ResourceLimits::width(widthLimit);
    EXPECT_EQ(refused, Shrink::Failed);
    EXPECT_NE(c.lastErrorMessage().find("could not be reduced"), std::string::npos) << c.lastErrorMessage();
    EXPECT_EQ(c.imageWidth(), 60);
    EXPECT_EQ(c.imagePixels()[59], corner);
    // A refused shrink still leaves segmentation needed, and the rerun is built from the kept
    // 60-pixel-wide picture.
    EXPECT_TRUE(c.needsSegmentation(logoSettings(), nullptr));
    ASSERT_EQ(c.segmentImage(logoSettings()), 0);
    EXPECT_EQ(c.labelMapWidth(), 60);

    // With the normal limit the shrink succeeds: 60 x 40 becomes 30 x 20, which is 600 pixels,
    // within the 1000-pixel budget. The error message is cleared.
    EXPECT_EQ(c.limitImageSizeToMemory(0, 100), Shrink::Shrunk);
    EXPECT_EQ(c.lastErrorMessage(), "");
    EXPECT_EQ(c.imageWidth(), 30);
    EXPECT_EQ(c.imageHeight(), 20);
    EXPECT_TRUE(c.needsSegmentation(logoSettings(), nullptr));
}

// The palette search for exactly three colours fills the label map that palettePreviewImage reads.
// The preview then paints each pixel with the matching entry from the settings list.
TEST(LuControllerImages, PalettePreviewShowsTheSettingsColourOfEveryPixel)
{
    LuController c;
    std::vector<uint8_t> png = threeBandPng(30, 10);
    ASSERT_EQ(c.loadImageData(png.data(), png.size()), 0);
    LuVectorizationSettings s = logoSettings();
    ASSERT_EQ(c.findPalettes(s, 3, 3), 0);
    s.paletteMode = 1;
    // A, R, G, B: a blue, a green and a light grey near the three bands.
    s.paletteColors = {{1.0f, 0.125f, 0.125f, 0.75f}, {1.0f, 0.125f, 0.75f, 0.25f}, {1.0f, 0.9f, 0.9f, 0.9f}};
    const uint32_t* preview = c.palettePreviewImage(s);
    ASSERT_NE(preview, nullptr);
    ASSERT_EQ(c.labelMapWidth(), 30);
    // 0.75 * 255 = 191.25 gives 191, and 0.125 * 255 = 31.875 gives 32. So the first entry, listed
    // A, R, G, B, comes out as B 191, G 32, R 32.
    EXPECT_EQ(preview[0], packBgra(191, 32, 32, 255));
    // Pixel 15 of the top row is in the middle band (10..19). 0.25 * 255 = 63.75 gives its blue
    // value of 64.
    EXPECT_EQ(preview[15], packBgra(64, 191, 32, 255));
    // The last pixel, x 29 and y 9, is in the right band. 0.9 * 255 = 229.5 gives 230.
    EXPECT_EQ(preview[29 + 9 * 30], packBgra(230, 230, 230, 255));
}

TEST(LuControllerStages, PaletteWorkAfterSegmentationMakesItRunAgain)
{
    // The palette search and the palette preview write palette indices into the label
    // map, so a segmentation made before them is no longer current.
    LuController c;
    std::vector<uint8_t> png = threeBandPng(30, 10);
    ASSERT_EQ(c.loadImageData(png.data(), png.size()), 0);
    LuVectorizationSettings s = logoSettings();
    ASSERT_EQ(c.findPalettes(s, 3, 3), 0);
    ASSERT_EQ(c.segmentImage(s), 0);
    // 300 is 30 x 10, the whole label map.
    const std::vector<uint32_t> segmented(c.labelColorImage(), c.labelColorImage() + 300);

    // Only the colour sensitivity changed: the palette search runs, the segmentation settings are the same.
    s.advancedSettings.colorSensitivity = 2;
    ASSERT_TRUE(c.needsPaletteSearch(s, 2, 2, nullptr, false));
    ASSERT_EQ(c.findPalettes(s, 2, 2), 0);
    EXPECT_TRUE(c.needsSegmentation(s, nullptr));
    ASSERT_EQ(c.segmentImage(s), 0);
    // Rerunning segmentation after the palette search gives back the same label colours as before.
    EXPECT_EQ(std::vector<uint32_t>(c.labelColorImage(), c.labelColorImage() + 300), segmented);

    LuVectorizationSettings fixed = s;
    fixed.paletteMode = 1;
    fixed.paletteColors = {{1.0f, 0.125f, 0.125f, 0.75f}, {1.0f, 0.9f, 0.9f, 0.9f}};
    // Segmentation with the fixed palette runs first, and the preview after it writes into the
    // label map, so segmentation is needed again.
    ASSERT_EQ(c.segmentImage(fixed), 0);
    ASSERT_NE(c.palettePreviewImage(fixed), nullptr);
    EXPECT_TRUE(c.needsSegmentation(fixed, nullptr));
}

// A bad_alloc thrown inside a stage, here from the progress callback, comes back as return 3
// instead of escaping the call. Once the thrower is removed, the same call succeeds.
TEST(LuControllerStages, OutOfMemoryInsideAStageIsResultThree)
{
    LuController c;
    class Thrower : public IPercentProgressCallback
    {
    public:
        void reportPercent(int) override { throw std::bad_alloc(); }
    } thrower;
    c.setPercentCallback(&thrower);
    std::vector<uint8_t> png = threeBandPng();
    ASSERT_EQ(c.loadImageData(png.data(), png.size()), 0);
    EXPECT_EQ(c.segmentImage(logoSettings()), 3);
    c.setPercentCallback(nullptr);
    EXPECT_EQ(c.segmentImage(logoSettings()), 0);
}

TEST(LuControllerEdits, PaintingMergesLabelsAndRemovesUnusedColours)
{
    LuController c;
    std::vector<uint8_t> png = threeBandPng(30, 10);
    ASSERT_EQ(c.loadImageData(png.data(), png.size()), 0);
    LuVectorizationSettings s = logoSettings();
    ASSERT_EQ(c.segmentImage(s), 0);
    ASSERT_EQ(c.shapeCount(), 3);
    uint32_t* labels = c.labelColorImage();
    ASSERT_NE(labels, nullptr);
    // Pixel 0 is in the left band (x 0..9), so left is that band's label colour.
    const uint32_t left = labels[0];
    // Paint the middle band with the left band's colour.
    for (int y = 0; y < 10; ++y)
        for (int x = 10; x < 20; ++x)
            labels[x + y * 30] = left;
    const float color[4] = {1, 0, 0, 0};
    s.toolActions.push_back(ToolActionRecord(5, 15, 5, color));
    // The tool action makes the controller take up the direct edits. Two bands now share one
    // colour, so they merge into one shape, and the palette drops to the two colours still in use.
    EXPECT_TRUE(c.applySegmentationEdits(s));
    EXPECT_EQ(c.shapeCount(), 2);
    EXPECT_EQ(c.engine()->palette.colors.size, 2);
    // A second call with the same settings returns false.
    EXPECT_FALSE(c.applySegmentationEdits(s));
}

// A picture loaded beside the current one touches nothing until it is taken; one that
// fails leaves nothing to take.
TEST(LuControllerImages, AStagedPictureReplacesTheCurrentOneOnlyWhenTaken)
{
    LuController c;
    std::vector<uint8_t> png = threeBandPng();
    ASSERT_EQ(c.loadImageData(png.data(), png.size()), 0);
    const LuVectorizationSettings s = logoSettings();
    ASSERT_EQ(c.segmentImage(s), 0);
    ASSERT_EQ(c.shapeCount(), 3);

    // Half the PNG's bytes give a cut-off file, which the stage call reports as 1. rfind at
    // position 0 checks that the message starts with "truncated".
    const std::vector<uint8_t> cut(png.begin(), png.begin() + long(png.size() / 2));
    EXPECT_EQ(c.stageImageData(cut.data(), cut.size()), 1);
    EXPECT_EQ(c.loadFailureMessage().rfind("truncated", 0), 0u) << c.loadFailureMessage();
    EXPECT_FALSE(c.hasStagedImage());
    EXPECT_FALSE(c.takeStagedImage());

    const std::vector<uint8_t> other = threeBandPng(30, 20);
    // While a picture is staged, the width, the shapes and the segmentation currency all still
    // belong to the current 60 x 40 picture.
    ASSERT_EQ(c.stageImageData(other.data(), other.size()), 0);
    EXPECT_TRUE(c.hasStagedImage());
    EXPECT_EQ(c.imageWidth(), 60);
    EXPECT_EQ(c.shapeCount(), 3);
    EXPECT_FALSE(c.needsSegmentation(s, nullptr));

    // Taking the staged picture swaps it in and drops the old results: no shapes, alpha kind 0 and
    // segmentation needed.
    EXPECT_TRUE(c.takeStagedImage());
    EXPECT_FALSE(c.hasStagedImage());
    EXPECT_EQ(c.imageWidth(), 30);
    EXPECT_EQ(c.imageHeight(), 20);
    EXPECT_EQ(c.shapeCount(), 0);
    EXPECT_EQ(c.alphaKind(), 0);
    EXPECT_TRUE(c.needsSegmentation(s, nullptr));
    ASSERT_EQ(c.segmentImage(s), 0);
    EXPECT_EQ(c.shapeCount(), 3);
}

// A load that sees the cancel answers 2 and changes nothing: the current picture and
// its results stay, and nothing is staged.
TEST(LuControllerImages, ACancelledLoadKeepsTheCurrentPicture)
{
    LuController c;
    const std::vector<uint8_t> png = threeBandPng();
    ASSERT_EQ(c.loadImageData(png.data(), png.size()), 0);
    ASSERT_EQ(c.segmentImage(logoSettings()), 0);
    const std::vector<uint8_t> other = threeBandPng(30, 20);

    // The pending cancel makes both stageImageData and loadImageData return 2. The 60-wide picture
    // and its three shapes stay in place.
    c.cancel();
    EXPECT_EQ(c.stageImageData(other.data(), other.size()), 2);
    EXPECT_FALSE(c.hasStagedImage());
    EXPECT_EQ(c.loadImageData(other.data(), other.size()), 2);
    EXPECT_EQ(c.imageWidth(), 60);
    EXPECT_EQ(c.shapeCount(), 3);

    // The next task starts without the cancel.
    c.startTask();
    EXPECT_EQ(c.stageImageData(other.data(), other.size()), 0);
    // discardStagedImage drops the staged picture without touching the current one.
    c.discardStagedImage();
    EXPECT_FALSE(c.hasStagedImage());
    EXPECT_EQ(c.imageWidth(), 60);
}

TEST(LuControllerQueries, AlphaKindAndBounds)
{
    ImageLibrary::initialise();
    struct Case
    {
        uint32_t second;
        int expected;
    };
    // With the first pixel fixed, a second pixel of 0xff000000 gives alpha kind 0, 0x00000000
    // gives 1, and 0x80404040 gives 2.
    for (const Case& k : {Case{0xff000000u, 0}, Case{0x00000000u, 1}, Case{0x80404040u, 2}}) {
        LuController c;
        const uint32_t px[2] = {0xff102030u, k.second};
        ASSERT_EQ(c.loadImagePixels(px, 2, 1), 0);
        EXPECT_EQ(c.alphaKind(), k.expected);
    }
    // With nothing loaded, the shape, boundary-piece and loop queries all answer false.
    LuController c;
    int r, g, b, a;
    EXPECT_FALSE(c.shapeColor(5, r, g, b, a));
    double out[8];
    bool straight;
    int ref;
    EXPECT_FALSE(c.boundaryPiece(0, 0, out, straight, ref, false));
    EXPECT_FALSE(c.beginLoopPieces(3, 0));
    // memoryPixelLimit gives 1000 x 1000 pixels for (200000, 100) and 20000 x 1000 for
    // (4000000000, 0).
    EXPECT_EQ(c.memoryPixelLimit(200000, 100), 1000 * 1000);
    EXPECT_EQ(c.memoryPixelLimit(4000000000u, 0), 20000 * 1000);
}

// The engine keeps the half-transparent blue box premultiplied (15, 30, 100 at alpha
// 128). The colours the controller gives out are straight: the box's own colour, and
// along its edges the even mix with the transparent background, which is the same
// colour at half the alpha. Two levels are what premultiplying and halving lose.
TEST(LuControllerQueries, ShapeAndEdgeColoursAreStraight)
{
    ImageLibrary::initialise();
    LuController c;
    ASSERT_EQ(testsupport::traceAsFlatLogo(c, testsupport::halfTransparentBoxes()), 0);

    // near passes only when every channel is within 2 of the wanted value.
    const auto near = [](const std::array<int, 4>& got, const std::array<int, 4>& want) {
        for (size_t k = 0; k < 4; ++k)
            if (std::abs(got[k] - want[k]) > 2)
                return false;
        return true;
    };
    const std::array<int, 4> red = {200, 30, 30, 255};
    const std::array<int, 4> blue = {30, 60, 200, 128};
    int blueShape = -1;
    int edges = 0;
    for (int i = 0; i < c.shapeCount(); ++i) {
        std::array<int, 4> own{};
        ASSERT_TRUE(c.shapeColor(i, own[0], own[1], own[2], own[3]));
        // Only the background has alpha 0 in this picture, so skipping it leaves only the boxes to
        // check.
        if (own[3] == 0)
            continue; // the background
        EXPECT_TRUE(own == red || near(own, blue)) << own[0] << " " << own[1] << " " << own[2] << " " << own[3];
        if (own[3] == 128)
            blueShape = i;
        // Every piece of a box borders the background.
        for (int j = 0; j < c.shapePieceCount(i); ++j, ++edges) {
            std::array<int, 4> edge{};
            ASSERT_TRUE(c.pieceEdgeColor(i, j, edge[0], edge[1], edge[2], edge[3]));
            // Halving the alpha uses integer division: 255 becomes 127 for the red box and 128
            // becomes 64 for the blue one. The colour channels stay unchanged.
            const std::array<int, 4> halfAlpha = {own[0], own[1], own[2], own[3] / 2};
            EXPECT_TRUE(near(edge, halfAlpha)) << "shape " << i << " piece " << j << ": " << edge[0] << " " << edge[1]
                                               << " " << edge[2] << " " << edge[3];
        }
    }
    // A blue shape and at least one edge piece must both have been seen, so the loop cannot pass
    // by checking nothing.
    EXPECT_NE(blueShape, -1);
    EXPECT_GT(edges, 0);
}

TEST(LuControllerWrite, UnknownExtensionAndUnwritableTarget)
{
    LuController c;
    std::vector<uint8_t> png = threeBandPng();
    ASSERT_EQ(c.loadImageData(png.data(), png.size()), 0);
    LuVectorizationSettings s = logoSettings();
    ASSERT_EQ(c.segmentImage(s), 0);
    ASSERT_EQ(c.smoothContours(s), 0);
    ASSERT_EQ(c.fitBeziers(s), 0);
    const auto dir = testsupport::makeTempDir("controller-write");
    // The extension check is case sensitive: .PDF is refused with 1, while lower-case .pdf is
    // written in the tiny-image test.
    EXPECT_EQ(c.writeVectorFileW(dir / "out.PDF", ExporterSettings()), 1);
    // A missing parent directory gives 4, and the directory is not created.
    EXPECT_EQ(c.writeVectorFileW(dir / "missing" / "out.svg", ExporterSettings()), 4);
    EXPECT_FALSE(std::filesystem::exists(dir / "missing"));
    // A file name with a non-ASCII letter is written under that exact name.
    EXPECT_EQ(c.writeVectorFileW(dir / "bänder.svg", ExporterSettings()), 0);
    EXPECT_TRUE(std::filesystem::exists(dir / "bänder.svg"));
    std::filesystem::remove_all(dir);
}

TEST(LuControllerWrite, NamedFormatKeepsTheUsersName)
{
    LuController c;
    std::vector<uint8_t> png = threeBandPng();
    ASSERT_EQ(c.loadImageData(png.data(), png.size()), 0);
    LuVectorizationSettings s = logoSettings();
    ASSERT_EQ(c.segmentImage(s), 0);
    ASSERT_EQ(c.smoothContours(s), 0);
    ASSERT_EQ(c.fitBeziers(s), 0);
    const auto dir = testsupport::makeTempDir("controller-write-format");
    // The name keeps its capital extension; the file is an SVG all the same.
    EXPECT_EQ(c.writeVectorFileW(dir / "Logo.SVG", ExporterSettings(), ".svg"), 0);
    std::ifstream in(dir / "Logo.SVG");
    std::string first;
    std::getline(in, first);
    EXPECT_NE(first.find("<?xml"), std::string::npos) << first;
    // A format the engine does not write is refused with its reason, and no file appears.
    EXPECT_EQ(c.writeVectorFileW(dir / "Logo.png", ExporterSettings(), ".png"), 1);
    EXPECT_EQ(c.writeFailureMessage(), "unknown extension '.png'");
    EXPECT_FALSE(std::filesystem::exists(dir / "Logo.png"));
    std::filesystem::remove_all(dir);
}

// Drives onStageProgress by hand with a chosen stage and chosen palette counts. It checks the
// percentage formulas, what reaches the callback and the answer returned after a cancel.
TEST(LuControllerProgress, CalibrationExamplesAndCancelAnswer)
{
    LuController c;
    PercentLog log;
    c.setPercentCallback(&log);
    // Palette search from 2 to 12 colours at current 7, value 10: (5 + 0.4) / 11.
    c.setRunningStage(LuController::Stage::PaletteSearch);
    c.setPaletteSearchCounts(2, 12, 7);
    EXPECT_FALSE(c.onStageProgress(1, 7, 10));
    EXPECT_EQ(c.percentDone(), 49);
    // Writing 100 shapes, shape 52: (11, 0, 26) is 53 percent.
    c.setRunningStage(LuController::Stage::VectorWriting);
    EXPECT_FALSE(c.onStageProgress(11, 0, 26));
    EXPECT_EQ(c.percentDone(), 53);
    // A module the table does not know is 0 percent.
    EXPECT_FALSE(c.onStageProgress(8, 0, 0));
    EXPECT_EQ(c.percentDone(), 0);
    // Each new percentage reaches the callback once, in order.
    EXPECT_EQ(log.seen, (std::vector<int>{49, 53, 0}));
    // The same percentage is not forwarded twice.
    EXPECT_FALSE(c.onStageProgress(9, 0, 0));
    EXPECT_EQ(log.seen.size(), 3u);
    c.cancel();
    // Once cancelled, onStageProgress returns true, the answer given back to the engine.
    EXPECT_TRUE(c.onStageProgress(11, 0, 26));
}

// Runs every stage and every writer on single-pixel, single-row, single-column and other small
// pictures in all three categories. Flat pictures hold one value, and the others cycle three pixel
// values by index.
TEST(LuControllerStages, TinyAndFlatImagesGoThroughEveryStage)
{
    ImageLibrary::initialise();
    struct Case
    {
        int w, h;
        bool flat;
    };
    const Case cases[] = {{1, 1, true}, {1, 7, false}, {7, 1, false}, {2, 2, false}, {9, 5, true}};
    const auto dir = testsupport::makeTempDir("controller-tiny");
    for (const Case& k : cases) {
        for (int category : {0, 1, 2}) {
            // The pixels and the controller are rebuilt for each size and category, so no state
            // carries over between cases.
            std::vector<uint32_t> px(size_t(k.w) * k.h);
            for (size_t i = 0; i < px.size(); ++i)
                px[i] = k.flat ? 0xff336699u : (i % 3 == 0 ? 0xff0000ffu : (i % 3 == 1 ? 0x80ffffffu : 0xff00ff00u));
            LuController c;
            ASSERT_EQ(c.loadImagePixels(px.data(), k.w, k.h), 0);
            LuVectorizationSettings s;
            s.imageCategory = category;
            s.paletteMode = 2;
            const std::string what =
                std::to_string(k.w) + "x" + std::to_string(k.h) + " category " + std::to_string(category);
            EXPECT_EQ(c.classifyImage(s), 0) << what;
            EXPECT_EQ(c.findPalettes(s, 2, 3), 0) << what;
            EXPECT_EQ(c.segmentImage(s), 0) << what;
            EXPECT_EQ(c.smoothContours(s), 0) << what;
            EXPECT_EQ(c.fitBeziers(s), 0) << what;
            EXPECT_GE(c.shapeCount(), 1) << what;
            // Each format is written to the same name every case, so later cases overwrite earlier
            // files. Only the return code is checked.
            for (const char* ext : {".svg", ".pdf", ".eps", ".ai", ".emf", ".dxf"})
                EXPECT_EQ(c.writeVectorFileW(dir / ("tiny" + std::string(ext)), ExporterSettings()), 0) << what << ext;
        }
    }
    std::filesystem::remove_all(dir);
}

TEST(LuControllerStages, BlendedLogoOfATinyFlatPictureIsItsColourOnEveryRun)
{
    // Pictures smaller than the 5 x 5 reach of the filters and blocks once traced with
    // colours left in memory by earlier pictures. Each picture here follows a
    // conversion of another colour at the same size, and must come out as its own
    // colour, the same file each time.
    ImageLibrary::initialise();
    struct Case
    {
        int w, h;
    };
    const Case cases[] = {{1, 1},   {2, 2},   {3, 3},   {4, 4},   {3, 8}, {8, 3},
                          {100, 1}, {100, 2}, {100, 4}, {1, 100}, {5, 5}};
    const auto dir = testsupport::makeTempDir("controller-tiny-flat");
    // convert traces one flat picture on a fresh controller. It returns the colours of shapes that
    // have at least one piece and writes the file.
    auto convert = [&](int w, int h, uint32_t colour, const std::filesystem::path& file) {
        const std::vector<uint32_t> px(size_t(w) * h, colour);
        LuController c;
        EXPECT_EQ(c.loadImagePixels(px.data(), w, h), 0);
        LuVectorizationSettings s;
        s.imageCategory = LuImageCategoryLogoBlended;
        s.paletteMode = LuPaletteModeFlexible;
        EXPECT_EQ(c.segmentImage(s), 0);
        EXPECT_EQ(c.smoothContours(s), 0);
        EXPECT_EQ(c.fitBeziers(s), 0);
        std::vector<std::array<int, 4>> colours;
        for (int i = 0; i < c.shapeCount(); ++i) {
            std::array<int, 4> rgba{};
            if (c.shapeColor(i, rgba[0], rgba[1], rgba[2], rgba[3]) && c.shapePieceCount(i) > 0)
                colours.push_back(rgba);
        }
        EXPECT_EQ(c.writeVectorFileW(file, ExporterSettings()), 0);
        return colours;
    };
    for (const Case& k : cases) {
        const std::string size = std::to_string(k.w) + "x" + std::to_string(k.h);
        // SCOPED_TRACE tags every failure inside this iteration with the picture size.
        SCOPED_TRACE(size);
        std::string written[2];
        for (int run = 0; run < 2; ++run) {
            convert(k.w, k.h, run == 0 ? 0xff20c040u : 0x80e01030u, dir / "other.svg");
            const auto file = dir / (size + "-" + std::to_string(run) + ".svg");
            const auto colours = convert(k.w, k.h, 0xff757575u, file);
            // 0x75 is 117, so exactly one outlined shape must carry the grey's own channels at
            // full alpha.
            EXPECT_EQ(colours, (std::vector<std::array<int, 4>>{{117, 117, 117, 255}})) << "run " << run;
            written[run] = writertest::readFile(file);
        }
        EXPECT_FALSE(written[0].empty());
        // Byte-identical files from both runs show that the different earlier conversion left no
        // trace in the output.
        EXPECT_EQ(written[0], written[1]);
    }
    std::filesystem::remove_all(dir);
}
