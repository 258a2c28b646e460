#include "ImageClassifier.h"
#include "BuiltInConfigTexts.h"
#include "CoreEngine.h"
#include "NeighbourTables.h"
#include "ProgressHook.h"
#include "StageProgressListener.h"
#include "SyntheticImages.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <map>
#include <string>
#include <tuple>
#include <vector>

namespace {

uint32_t grey(int v)
{
    return packBgra(uint8_t(v), uint8_t(v), uint8_t(v), 255);
}

// An engine holding `image` as its picture and working image, segmented into the
// 4-connected areas of identical pixels (what the quick segmentation pass gives on
// a flat image), or into the given labels.
struct ClassifyFixture
{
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

struct RecordingListener : StageProgressListener
{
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

namespace {

struct Classification
{
    int category;
    std::vector<float> features;
};

// The classification stage as the engine runs it (configuration text 9, preparation,
// quick segmentation, classifier) with the given number of pool threads.
Classification classifyWithThreads(const BgraImage& image, int threads)
{
    CoreEngine engine;
    engine.threadPool.setThreadCount(threads);
    EXPECT_EQ(engine.parameterRegistry.parse(std::string(BuiltInConfigTexts::text(BuiltInConfigTexts::BaseText))),
              ParameterRegistry::ParsedToEnd);
    EXPECT_EQ(engine.preprocessor.loadFromBuffer(image.data, image.width, image.height), 0);
    engine.preprocessor.run();
    Classification result;
    result.category = engine.classifyImage();
    result.features.assign(engine.classifier.features, engine.classifier.features + ImageClassifier::kFeatureCount);
    return result;
}

} // namespace

TEST(ImageClassifier, FeaturesAreTheSameForAnyThreadCount)
{
    // 300 rows: the row sums are split into several parts, whose order of completion
    // varies with the thread count; the features must not.
    struct Case
    {
        const char* name;
        BgraImage image;
    };
    const Case cases[] = {
        {"photograph", testsupport::softShapesPhoto(240, 300, 9)},
        {"blended logo", testsupport::antiAliasedLogo(240, 300)},
        {"grainy gradient", testsupport::noisyGradient(240, 300, 40, 3)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Classification one = classifyWithThreads(c.image, 1);
        for (int threads : {2, 5, 8}) {
            const Classification many = classifyWithThreads(c.image, threads);
            EXPECT_EQ(many.category, one.category) << threads << " threads";
            for (int k = 0; k < ImageClassifier::kFeatureCount; ++k)
                EXPECT_EQ(std::memcmp(&many.features[size_t(k)], &one.features[size_t(k)], sizeof(float)), 0)
                    << "feature " << k << " with " << threads << " threads: " << many.features[size_t(k)] << " against "
                    << one.features[size_t(k)];
        }
    }
}

TEST(ImageClassifier, MergedLabelsCountAsTheirRootSegment)
{
    // The same two halves once as labels 0 and 1, once with the right half split into
    // labels 1 and 2 where 2 was merged into 1 but not yet resolved.
    BgraImage image(8, 8);
    std::vector<int> halves(64), split(64);
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x) {
            image.at(x, y) = grey(x < 4 ? 100 : 200 + (x + y) % 3);
            halves[size_t(x + 8 * y)] = x < 4 ? 0 : 1;
            split[size_t(x + 8 * y)] = x < 4 ? 0 : (y < 4 ? 1 : 2);
        }
    ClassifyFixture resolved(image, &halves);
    resolved.classify();

    ClassifyFixture merged(image, &split);
    PixelSegmentation& seg = merged.engine.pixelSegmentation;
    // The record of the merged pair (sums of a few bytes are exact in double).
    seg.segment(1).count += seg.segment(2).count;
    for (int c = 0; c < 4; ++c)
        seg.segment(1).sums[c] += seg.segment(2).sums[c];
    merged.engine.pixelMap.parents[2] = 1;
    merged.engine.pixelMap.merged = 1;
    merged.classify();
    // The colour error takes the merged pair's mean (the boundary band, which compares
    // stored labels, differs between the two and with it features 5, 7 and 8).
    EXPECT_EQ(merged.feature(6), resolved.feature(6));
    EXPECT_GT(merged.feature(6), 0.0f);
    // Following the paths leaves every pixel on its root label.
    for (int64_t i = 0; i < 64; ++i)
        EXPECT_EQ(merged.engine.pixelMap.labels[i], halves[size_t(i)]) << i;
}
