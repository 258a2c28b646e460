#include "BuiltInConfigTexts.h"
#include "CoreEngine.h"
#include "ImageClassifier.h"
#include "NeighbourTables.h"
#include "ProgressHook.h"
#include "StageProgressListener.h"
#include "SyntheticImages.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <string>
#include <tuple>
#include <vector>

namespace {

uint32_t grey(int v) { return packBgra(uint8_t(v), uint8_t(v), uint8_t(v), 255); }

// An engine holding `image` as its picture and working image, segmented into the
// 4-connected areas of identical pixels (what the quick segmentation pass gives on
// a flat image), or into the given labels.
struct ClassifyFixture {
    CoreEngine engine;

    explicit ClassifyFixture(const BgraImage& image, const std::vector<int>* labels = nullptr)
    {
        EXPECT_EQ(engine.preprocessor.loadFromBuffer(image.data, image.width, image.height), 0);
        engine.preprocessor.filter_type = 0;
        engine.preprocessor.run();
        const int64_t n = image.pixelCount();
        std::map<uint32_t, int> colourLabels;
        int maxLabel = 0;
        for (int64_t i = 0; i < n; ++i) {
            int label;
            if (labels) {
                label = (*labels)[size_t(i)];
            } else {
                auto it = colourLabels.emplace(image.data[i], int(colourLabels.size())).first;
                label = it->second;
            }
            engine.pixelMap.labels.data[i] = label;
            maxLabel = std::max(maxLabel, label);
        }
        engine.pixelMap.setMaxLabel(maxLabel);
        engine.pixelMap.resetParents();
        engine.pixelSegmentation.computeSegmentColors();
    }
    int classify() { return engine.classifier.classify(); }
    float feature(int k) const { return engine.classifier.features[k]; }
};

BgraImage columns(int width, int height, const std::vector<int>& greys)
{
    BgraImage image(width, height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            image.at(x, y) = grey(greys[size_t(std::min<int>(x, int(greys.size()) - 1))]);
    return image;
}

struct RecordingListener : StageProgressListener {
    std::vector<std::tuple<int, int, int>> reports;
    bool onStageProgress(int module, int step, int value) override
    {
        reports.emplace_back(module, step, value);
        return false;
    }
};

} // namespace

TEST(ImageClassifier, UniformImageHasNoEnergyNoErrorAndOneSegment)
{
    ClassifyFixture f(testsupport::solidImage(20, 10, grey(90)));
    f.classify();
    for (int k : {0, 1, 2, 3, 4, 5, 6, 7, 8})
        EXPECT_EQ(f.feature(k), 0.0f) << "feature " << k;
    EXPECT_EQ(f.feature(9), 200.0f);
    EXPECT_EQ(f.feature(10), 1.0f);
    EXPECT_FLOAT_EQ(f.feature(11), 1.0f / 200.0f);
    EXPECT_FLOAT_EQ(f.feature(12), float(1.0 / std::sqrt(200.0)));
}

TEST(ImageClassifier, EdgeProfilesNeedSixBySixPixels)
{
    // A hard edge between columns 2 and 3.
    const std::vector<int> edge = {0, 0, 0, 255};
    ClassifyFixture small(columns(5, 5, edge));
    small.classify();
    EXPECT_EQ(small.feature(2), 0.0f);
    EXPECT_EQ(small.feature(3), 0.0f);
    EXPECT_EQ(small.feature(4), 0.0f);
    EXPECT_GT(small.feature(0), 0.0f);

    ClassifyFixture six(columns(6, 6, edge));
    six.classify();
    EXPECT_EQ(six.feature(2), 0.0f);
    EXPECT_EQ(six.feature(3), 0.0f);
    EXPECT_FLOAT_EQ(six.feature(4), 1.0f);
}

TEST(ImageClassifier, EdgeProfileOfABlendedEdge)
{
    // Grey ramp 0, 64, 191, 255 across the edge: only the steepest position passes,
    // with steps 64, 127, 64 (of 255) normalised by their sum.
    ClassifyFixture f(columns(16, 12, {0, 0, 0, 0, 0, 0, 64, 191, 255}));
    f.classify();
    EXPECT_EQ(f.feature(2), 0.0f);
    EXPECT_NEAR(f.feature(3), 64.0 / 255.0, 1e-4);
    EXPECT_NEAR(f.feature(4), 127.0 / 255.0, 1e-4);
}

TEST(ImageClassifier, ColourErrorNearBoundariesAndInside)
{
    // Two segments, left and right halves of 8 x 8 greys; the left one holds one
    // brighter interior pixel, so its mean is 101 where its other pixels are 100.
    BgraImage image(8, 8);
    std::vector<int> labels(64);
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x) {
            image.at(x, y) = grey(x < 4 ? 100 : 200);
            labels[size_t(x + 8 * y)] = x < 4 ? 0 : 1;
        }
    image.at(0, 0) = grey(132);
    ClassifyFixture f(image, &labels);
    f.classify();
    // Band of 2 levels: columns 2 to 5 are near the boundary.
    const double unit = 3.0 / (255.0 * 255.0);
    const double boundary = 16 * unit;
    const double interior = 15 * unit + 31.0 * 31.0 * unit;
    EXPECT_NEAR(f.feature(7), boundary / 32, 1e-7);
    EXPECT_NEAR(f.feature(8), interior / 32, 1e-7);
    EXPECT_NEAR(f.feature(5), boundary / (boundary + interior), 1e-4);
    EXPECT_NEAR(f.feature(6), (boundary + interior) / 64, 1e-7);
    EXPECT_EQ(f.feature(10), 2.0f);
}

TEST(ImageClassifier, ReportsItsFourProgressSteps)
{
    ClassifyFixture f(testsupport::flatThreeColourLogo(24, 24));
    RecordingListener listener;
    setProgressReporter(&listener);
    f.classify();
    setProgressReporter(nullptr);
    const std::vector<std::tuple<int, int, int>> expected = {{12, -1, 0}, {12, 0, 0}, {12, 1, 0}, {12, -2, 0}};
    EXPECT_EQ(listener.reports, expected);
}

TEST(ImageClassifier, LabelsWithoutRecordsCountAsExplained)
{
    // A segmentation whose records were released: nothing is read past the records.
    ClassifyFixture f(testsupport::flatThreeColourLogo(24, 24));
    f.engine.pixelSegmentation.releaseSegments();
    f.classify();
    EXPECT_EQ(f.feature(6), 0.0f);
    EXPECT_EQ(f.feature(10), 3.0f);
}

TEST(ImageClassifier, FlatThreeColourLogoIsALogoWithoutBlendedEdges)
{
    ClassifyFixture f(testsupport::flatThreeColourLogo(96, 72));
    EXPECT_EQ(f.classify(), 2);
    EXPECT_EQ(f.engine.classifier.category, 2);
    EXPECT_EQ(f.feature(10), 3.0f);
}

namespace {

// The classification settings (configuration text 9) and the quick segmentation
// pass they select: region merging, then the palette of the region colours.
int classifyAfterQuickPass(const BgraImage& image)
{
    CoreEngine engine;
    EXPECT_EQ(engine.parameterRegistry.parse(std::string(BuiltInConfigTexts::text(BuiltInConfigTexts::BaseText))),
              ParameterRegistry::ParsedToEnd);
    RegionMerger& merger = engine.segmenter.regionMerger;
    EXPECT_EQ(engine.preprocessor.loadFromBuffer(image.data, image.width, image.height), 0);
    engine.preprocessor.run();
    merger.start();
    merger.run(false);
    engine.pixelSegmentation.generatePaletteFromSegments();
    merger.finish();
    return engine.classifier.classify();
}

} // namespace

TEST(ImageClassifier, SyntheticPicturesAfterAQuickSegmentation)
{
    EXPECT_EQ(classifyAfterQuickPass(testsupport::softShapesPhoto(160, 120, 5)), 0);
    EXPECT_EQ(classifyAfterQuickPass(testsupport::antiAliasedLogo(160, 120)), 1);
    EXPECT_EQ(classifyAfterQuickPass(testsupport::flatThreeColourLogo(160, 120)), 2);
    // A gradient with grain but without a single edge: no edge profile passes, and the
    // tree sends an image without edge steps to the logos without blended edges.
    EXPECT_EQ(classifyAfterQuickPass(testsupport::noisyGradient(160, 120, 12, 5)), 2);
}
