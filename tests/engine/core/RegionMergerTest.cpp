/*
 * Exercises the region merger through a full engine: each test loads a working image, resets the
 * pixel map and the static neighbour widths, then calls start before run, and the palette and
 * finish steps in one of two orders. The resulting labels and segment records are compared with an
 * independent flood fill of equal-colour areas, with hand-computed merge costs and lambda
 * schedules, or with a plain per-pixel sweep and a block-by-block quadtree labelling, run with one
 * thread and with eight. A recording listener on the process-wide progress hook checks the
 * sequences of reports, and cancels at a chosen report to show that a rerun after the exception
 * gives the same labels and the same number of reports.
 */
#include "RegionMerger.h"
#include "BlockQuadtree.h"
#include "CancelTaskException.h"
#include "CoreEngine.h"
#include "NeighbourTables.h"
#include "PixelSegmentation.h"
#include "ProgressHook.h"
#include "StageProgressListener.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <deque>
#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

namespace {

using Triple = std::array<int, 3>;

// Records every forwarded triple; answers "cancel" at the forwarded report numbered
// cancelAt (0-based), counted from the last prime().
class RecordingListener : public StageProgressListener
{
public:
    // Every forwarded report is counted, including the one answered with cancel. That one is not
    // recorded. Returning true makes the hook throw CancelTaskException.
    bool onStageProgress(int module, int step, int value) override
    {
        // The post-increment compares the count from before this call, so cancelAt 0 cancels the
        // very first forwarded report and -1 cancels none.
        if (calls++ == cancelAt)
            return true;
        reports.push_back({module, step, value});
        return false;
    }
    // Registers the listener and moves the hook's last triple away from anything a
    // stage reports, so that the first report of the next run is always forwarded.
    void prime(int cancelAtReport = -1)
    {
        setProgressReporter(this);
        // Disarms the cancel first, so the dummy report below cannot throw out of prime.
        cancelAt = -1;
        // Stages report module 3 with non-negative steps and values, so this triple never equals a
        // stage's first report, and the hook cannot drop that report as a repeat.
        reportProgress(-9, -9, -9);
        // The dummy report is wiped, and calls restarts at 0, so cancelAt counts only the reports
        // of the coming run.
        reports.clear();
        calls = 0;
        cancelAt = cancelAtReport;
    }

    std::vector<Triple> reports;
    int calls = 0;
    int cancelAt = -1;
};

// The packBgra arguments run blue, green, red, alpha, as kRed and kBlue show.
const uint32_t kRed = packBgra(0, 0, 255, 255);
const uint32_t kBlue = packBgra(255, 0, 0, 255);
const uint32_t kHalfOrange = packBgra(25, 50, 100, 128); // premultiplied
const uint32_t kClear = packBgra(0, 0, 0, 0);
const uint32_t kGrey = packBgra(200, 200, 200, 255);
const uint32_t kGreen = packBgra(0, 160, 0, 255);

class RegionMergerTest : public ::testing::Test
{
protected:
    // A new engine for each test, so merger settings changed by one test cannot leak into the
    // next.
    void SetUp() override { engine = std::make_unique<CoreEngine>(); }
    // The listeners are locals of the tests, and the hook outlives them, so the hook must be
    // cleared before a listener goes out of scope.
    void TearDown() override { setProgressReporter(nullptr); }

    RegionMerger& merger() { return engine->segmenter.regionMerger; }
    PixelSegmentation& seg() { return engine->pixelSegmentation; }
    PixelMap& map() { return engine->pixelMap; }

    void load(int w, int h, const std::function<uint32_t(int, int)>& colourAt)
    {
        // Every pixel is written, so anything left in the image from an earlier load in the same
        // test is overwritten.
        engine->workingImage.resize(w, h);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
                engine->workingImage.at(x, y) = colourAt(x, y);
        // A static setting, so each load must reset it for this image's width before start.
        NeighbourTables::setWidths(w, w);
        // Must come after the image is filled and before merger().start(), which reads both.
        engine->pixelMap.init(w, h);
    }

    // The plain merging path: regions, then the palette of their colours, then the clean-up.
    void segmentPlain()
    {
        merger().start();
        merger().run(false);
        // The palette is built before finish, because the clean-up keeps the larger region's
        // palette entry (see CleanUpMergesTheSmallerRegionIntoTheLarger).
        seg().generatePaletteFromSegments();
        merger().finish();
    }
    // The over-segmentation path.
    void segmentOver()
    {
        merger().start();
        merger().run(true);
        // extractPalette renumbers the labels, for instance ten regions to maxLabel 1, so the
        // segment colours are recomputed after it and before finish.
        merger().extractPalette();
        seg().computeSegmentColors();
        merger().finish();
    }

    std::vector<int> labels()
    {
        // Row-major order, the same order connectedAreas uses for its labels, so the two vectors
        // compare element by element.
        std::vector<int> out;
        for (int y = 0; y < map().height(); ++y)
            for (int x = 0; x < map().width(); ++x)
                out.push_back(map().labelAt(x, y));
        return out;
    }

    std::unique_ptr<CoreEngine> engine;
};

// The 4-connected areas of equal colour of the working image, numbered by their
// first pixel in row-major order, with their pixel counts.
struct Areas
{
    std::vector<int> labels;
    std::vector<int> counts;
    std::vector<uint32_t> colours;
};

// Reference labelling by breadth-first flood fill over 4-neighbours with exact packed-colour
// equality. Regions are numbered in the order their first pixel appears, so for
// twoColoursSplitAtX13 pixel 0 (red) gets label 0 and pixel 13 (blue) gets label 1. An image with
// no pixels gives empty vectors.
Areas connectedAreas(const BgraImage& image)
{
    const int w = image.width, h = image.height;
    Areas areas;
    // The size is computed in size_t so the product of width and height cannot overflow int.
    areas.labels.assign(size_t(w) * size_t(h), -1);
    for (int start = 0; start < w * h; ++start) {
        // Pixels already reached from an earlier start belong to an earlier area.
        if (areas.labels[size_t(start)] >= 0)
            continue;
        const int label = int(areas.counts.size());
        const uint32_t colour = image.data[start];
        int count = 0;
        std::deque<int> queue{start};
        // Pixels are labelled when they are queued, not when they are taken off the queue, so no
        // pixel is queued twice and count gives each pixel once.
        areas.labels[size_t(start)] = label;
        while (!queue.empty()) {
            const int p = queue.front();
            queue.pop_front();
            ++count;
            // Safe from division by zero: the loop runs only when w * h is positive, so w is at
            // least 1.
            const int x = p % w, y = p / w;
            const int nx[4] = {x + 1, x - 1, x, x};
            const int ny[4] = {y, y, y + 1, y - 1};
            for (int k = 0; k < 4; ++k) {
                if (nx[k] < 0 || ny[k] < 0 || nx[k] >= w || ny[k] >= h)
                    continue;
                const int q = nx[k] + ny[k] * w;
                // Exact equality of packed values, so two shades one byte apart form separate
                // areas.
                if (areas.labels[size_t(q)] < 0 && image.data[q] == colour) {
                    areas.labels[size_t(q)] = label;
                    queue.push_back(q);
                }
            }
        }
        areas.counts.push_back(count);
        areas.colours.push_back(colour);
    }
    return areas;
}

struct RegionCase
{
    const char* name;
    int width;
    int height;
    std::function<uint32_t(int, int)> colourAt;
    // Checked against the flood fill before the merger runs, so a mistaken case definition fails
    // on its own assertion.
    int regionCount;
};

bool inDisc(int x, int y, double cx, double cy, double r)
{
    // The boundary counts as inside.
    return (x - cx) * (x - cx) + (y - cy) * (y - cy) <= r * r;
}

// The cases cover a region with a hole (ring, inner grey, outer grey: three areas), single rows
// and columns, transparent and premultiplied pixels, and a 17x17 image whose lone blue pixel lies
// just past the first 16 x 16 block.
const RegionCase kRegionCases[] = {
    {"twoColoursSplitAtX13", 40, 24, [](int x, int) { return x < 13 ? kRed : kBlue; }, 2},
    {"staircase", 37, 29, [](int x, int y) { return x / 4 > y / 3 ? kHalfOrange : kGrey; }, 2},
    {"disc", 33, 35, [](int x, int y) { return inDisc(x, y, 16.0, 17.5, 11.0) ? kGreen : kClear; }, 2},
    {"ringWithHole", 40, 40,
     [](int x, int y) { return inDisc(x, y, 19.5, 19.5, 15.0) && !inDisc(x, y, 19.5, 19.5, 7.0) ? kRed : kGrey; }, 3},
    {"column1xN", 1, 37, [](int, int y) { return y < 17 ? kHalfOrange : (y < 30 ? kClear : kBlue); }, 3},
    {"rowNx1", 37, 1, [](int x, int) { return x < 17 ? kRed : kGreen; }, 2},
    {"block17x17", 17, 17, [](int x, int y) { return x == 16 && y == 16 ? kBlue : (x < 9 ? kGrey : kHalfOrange); }, 3},
};

// gtest prints a failing parameter with this instead of its raw bytes.
void PrintTo(const RegionCase& c, std::ostream* os)
{
    *os << c.name;
}

class RegionMergerCaseTest : public RegionMergerTest, public ::testing::WithParamInterface<RegionCase>
{
};

void expectRegionsMatch(PixelSegmentation& seg, PixelMap& map, const Areas& expected,
                        const std::vector<int>& actualLabels)
{
    // Asserted first, so the loop below indexes only existing segments. It also requires the
    // labels to be dense from 0 to maxLabel.
    ASSERT_EQ(map.maxLabel + 1, int(expected.counts.size()));
    // Comparing whole label vectors also fixes the numbering order, not just the partition.
    EXPECT_EQ(actualLabels, expected.labels);
    for (size_t i = 0; i < expected.counts.size(); ++i) {
        EXPECT_EQ(seg.segment(int(i)).count, expected.counts[i]) << "region " << i;
        EXPECT_EQ(seg.segmentColorPacked(int(i)), expected.colours[i]) << "region " << i;
    }
}

TEST_P(RegionMergerCaseTest, PlainPathGivesExactlyTheColourAreas)
{
    const RegionCase& c = GetParam();
    load(c.width, c.height, c.colourAt);
    const Areas expected = connectedAreas(engine->workingImage);
    ASSERT_EQ(int(expected.counts.size()), c.regionCount);

    segmentPlain();
    expectRegionsMatch(seg(), map(), expected, labels());
    for (size_t i = 0; i < expected.counts.size(); ++i)
        EXPECT_EQ(engine->palette.colors[seg().segment(int(i)).paletteIndex].toPacked(), expected.colours[i]);
}

TEST_P(RegionMergerCaseTest, OverSegmentationPathGivesExactlyTheColourAreas)
{
    const RegionCase& c = GetParam();
    load(c.width, c.height, c.colourAt);
    const Areas expected = connectedAreas(engine->workingImage);

    segmentOver();
    expectRegionsMatch(seg(), map(), expected, labels());
}

// The case names are letters and digits only, as gtest requires of test name suffixes.
INSTANTIATE_TEST_SUITE_P(Fixtures, RegionMergerCaseTest, ::testing::ValuesIn(kRegionCases),
                         [](const ::testing::TestParamInfo<RegionCase>& info) { return std::string(info.param.name); });

TEST_F(RegionMergerTest, FlatImageIsOneRegionOfExactlyItsColour)
{
    // The large image once, with byte 200 (a float sum over it averages to 199 or 201).
    const std::pair<int, uint32_t> cases[] = {{40, kGrey}, {40, kHalfOrange}, {1264, kGrey}};
    // Every case reloads into the same engine. Nothing here calls finish, so only the single
    // region and its palette are checked.
    for (const auto& [side, colour] : cases) {
        load(side, side, [colour](int, int) { return colour; });
        merger().start();
        merger().run(false);
        ASSERT_EQ(map().maxLabel, 0) << side;
        EXPECT_EQ(map().segmentCount, 1);
        EXPECT_EQ(seg().segment(0).count, side * side);
        EXPECT_EQ(seg().segmentColorPacked(0), colour) << side;
        seg().generatePaletteFromSegments();
        // size is a data member of the colour list, not a function.
        ASSERT_EQ(engine->palette.colors.size, 1);
        EXPECT_EQ(engine->palette.colors[0].toPacked(), colour);
    }
}

TEST_F(RegionMergerTest, ExtractedPaletteRoundsRegionMeansToTheNearestByte)
{
    // Blue 101 on 60 pixels and 100 on 40: one region (below the pre-merge threshold)
    // with mean 100.6, which rounds to 101.
    load(10, 10, [](int x, int y) { return packBgra((x + y) % 5 < 3 ? 101 : 100, 40, 30, 255); });
    merger().start();
    merger().run(true);
    ASSERT_EQ(map().maxLabel, 0);
    merger().extractPalette();
    ASSERT_EQ(engine->palette.colors.size, 1);
    EXPECT_EQ(engine->palette.colors[0].toPacked(), packBgra(101, 40, 30, 255));
    // With one region the labels remain 0 after extraction.
    EXPECT_EQ(map().labelAt(9, 9), 0);
}

TEST_F(RegionMergerTest, ExtractedPaletteHoldsEveryFlatByteExactly)
{
    // A flat image makes every region mean equal to one byte value, so any rounding drift in the
    // extraction shows up as an off-by-one entry for some level. The green channel runs the
    // opposite way so that it changes as well.
    for (int level = 0; level < 256; ++level) {
        const uint32_t colour = packBgra(uint8_t(level), uint8_t(255 - level), uint8_t(level), 255);
        load(5, 3, [colour](int, int) { return colour; });
        merger().start();
        merger().run(true);
        merger().extractPalette();
        ASSERT_EQ(engine->palette.colors.size, 1);
        EXPECT_EQ(engine->palette.colors[0].toPacked(), colour) << level;
    }
}

TEST_F(RegionMergerTest, MergeThresholdSplitsOrJoinsAtTheWardCost)
{
    // Two flat halves of 8x8 pixels each; one 16x8 block, too varied for the pre-merge.
    const uint32_t left = packBgra(100, 100, 100, 255);
    const uint32_t right = packBgra(110, 100, 100, 255);
    // Both channel values go through float division first, as the expected cost needs the same
    // precision as the merger for the 0.1% margins below to decide.
    const double d = double(110.0f / 255.0f) - double(100.0f / 255.0f);
    // Ward cost of two 64-pixel regions: 64 * 64 / 128 = 32 times the squared difference, with one
    // channel differing.
    const double cost = 64.0 * 64.0 / 128.0 * d * d;

    for (const double factor : {0.999, 1.001}) {
        load(16, 8, [&](int x, int) { return x < 8 ? left : right; });
        // Few sweeps and a fixed lambda, so the only threshold in play is cost * factor: 0.999
        // leaves the halves apart and 1.001 joins them.
        merger().max_iterations = 3;
        merger().lambda_initial = float(cost * factor);
        merger().lambda_final = float(cost * factor);
        merger().start();
        merger().run(false);
        if (factor < 1.0) {
            ASSERT_EQ(map().maxLabel, 1);
            EXPECT_EQ(seg().segmentColorPacked(0), left);
            EXPECT_EQ(seg().segmentColorPacked(1), right);
        } else {
            ASSERT_EQ(map().maxLabel, 0);
            EXPECT_EQ(seg().segment(0).count, 128);
            // The merged mean is (100 * 64 + 110 * 64) / 128 = 105 in the blue channel.
            EXPECT_EQ(seg().segmentColorPacked(0), packBgra(105, 100, 100, 255));
        }
    }
}

TEST_F(RegionMergerTest, MergeCostIsTheWardCostLessTheSizeBonus)
{
    load(3, 1, [](int x, int) { return x == 0 ? kRed : (x == 1 ? kBlue : kGrey); });
    merger().start();
    // Without run, every pixel is its own region (labels 0, 1 and 2), so mergeCost compares two
    // single red and blue pixels.
    seg().computeSegmentColors();
    // Red and blue differ by 1 in two channels: 1 * 1 / 2 * 2.
    EXPECT_NEAR(merger().mergeCost(0, 1), 1.0, 1e-12);
    merger().size_penalty_weight = 0.5f;
    merger().size_penalty_power = 1.0f;
    // With power 1 and two one-pixel regions, the expected bonus is 0.5 * 1.5 = 0.75, so the cost
    // drops from 1 to 0.25.
    EXPECT_NEAR(merger().mergeCost(0, 1), 1.0 - 0.5 * (1.0 + 1.0 - 0.5), 1e-12);
}

TEST_F(RegionMergerTest, LambdaRisesToItsCeilingAtTheTwentiethSweep)
{
    load(4, 4, [](int, int) { return kRed; });
    merger().start();
    // The growth factor is computed in long double and then narrowed, as the merger's value is
    // expected to match it to float precision.
    EXPECT_FLOAT_EQ(merger().lambdaGrowth, float(std::pow(500.0L, 1.0L / 20.0L)));
    float lambda = merger().lambda;
    // Replays the schedule in float with the same clamp. Lambda must stay below the ceiling before
    // each of the 20 multiplications and land exactly on it after the twentieth.
    for (int i = 0; i < 20; ++i) {
        EXPECT_LT(lambda, merger().lambda_final) << i;
        const float next = lambda * merger().lambdaGrowth;
        lambda = next < merger().lambda_final ? next : merger().lambda_final;
    }
    EXPECT_EQ(lambda, merger().lambda_final);
    merger().run(false);
    // After a full run lambda sits exactly at lambda_final, clamped rather than overshooting.
    EXPECT_EQ(merger().lambda, merger().lambda_final);
}

TEST_F(RegionMergerTest, PixelMovesToTheRegionItMatches)
{
    // Labels 0 0 1 1 over colours red blue blue blue: pixel 1 matches region 1.
    load(4, 1, [](int x, int) { return x == 0 ? kRed : kBlue; });
    merger().start();
    // Labels and segment sums are set by hand, bypassing computeSegmentColors, so the records
    // agree with this chosen split rather than with a computed one.
    const int init[4] = {0, 0, 1, 1};
    for (int i = 0; i < 4; ++i)
        map().labels.data[i] = init[i];
    seg().ensureSegmentCount(1);
    for (int i = 0; i < 4; ++i)
        seg().segment(init[i]).add(Color4f::fromPacked(engine->workingImage.data[i]));
    // A non-zero return marks a move. The test pins 2 for this move and 3 for the move of the next
    // pixel below.
    EXPECT_EQ(merger().tryMerge(1, 2, 0, 1), 2);
    EXPECT_EQ(map().labels.data[1], 1);
    EXPECT_EQ(seg().segment(0).count, 1);
    EXPECT_EQ(seg().segment(1).count, 3);
    EXPECT_EQ(seg().segmentColorPacked(0), kRed);
    EXPECT_EQ(seg().segmentColorPacked(1), kBlue);

    // Labels 0 0 1 1 over red red red blue: pixel 2 matches region 0.
    load(4, 1, [](int x, int) { return x < 3 ? kRed : kBlue; });
    merger().start();
    for (int i = 0; i < 4; ++i)
        map().labels.data[i] = init[i];
    seg().ensureSegmentCount(1);
    for (int i = 0; i < 4; ++i)
        seg().segment(init[i]).add(Color4f::fromPacked(engine->workingImage.data[i]));
    EXPECT_EQ(merger().tryMerge(1, 2, 0, 1), 3);
    EXPECT_EQ(map().labels.data[2], 0);
    EXPECT_EQ(seg().segment(0).count, 3);

    // Both pixels matching their own means: nothing happens.
    EXPECT_EQ(merger().tryMerge(2, 3, 0, 1), 0);
}

TEST_F(RegionMergerTest, RegionEmptiedByAMoveLeavesTheSegmentCount)
{
    load(2, 1, [](int x, int) { return x == 0 ? kRed : kBlue; });
    merger().start();
    seg().computeSegmentColors();
    ASSERT_EQ(map().segmentCount, 2);
    // The only pixel of region 1 moves to region 0.
    merger().movePixel(1, 1, 0);
    // Emptying a region lowers segmentCount, and its record is zeroed down to every sum.
    EXPECT_EQ(map().segmentCount, 1);
    EXPECT_EQ(seg().segment(1).count, 0);
    for (double s : seg().segment(1).sums)
        EXPECT_EQ(s, 0.0);
    EXPECT_EQ(seg().segment(0).count, 2);
}

// A 6x5 field of one colour with one odd pixel at the top-left corner.
uint32_t oddCorner(int x, int y)
{
    return x == 0 && y == 0 ? kBlue : kGrey;
}

TEST_F(RegionMergerTest, CleanUpMergesTheSmallerRegionIntoTheLarger)
{
    load(6, 5, oddCorner);
    merger().start();
    merger().run(false);
    seg().generatePaletteFromSegments();
    ASSERT_EQ(map().maxLabel, 1);
    // Set after run, so only finish applies the minimum size: the 1-pixel corner region joins the
    // 29-pixel rest, giving 30.
    merger().min_num_pixels = 2;
    merger().finish();
    // The survivor keeps the large region's palette entry, so its colour.
    ASSERT_EQ(map().maxLabel, 0);
    EXPECT_EQ(seg().segment(0).count, 30);
    EXPECT_EQ(seg().segmentColorPacked(0), kGrey);
}

TEST_F(RegionMergerTest, ForcedMergesApplyFromTheFirstSweepAtAConstantLambda)
{
    load(6, 5, oddCorner);
    // A constant lambda with a minimum size set before start, so the forced merge of under-sized
    // regions must already act in the first sweep rather than later in the schedule.
    merger().lambda_initial = merger().lambda_final;
    merger().min_num_pixels = 2;
    merger().start();
    seg().computeSegmentColors(); // no pre-merge: every pixel is its own region
    merger().mergePass(0);
    seg().computeSegmentColors();
    // The corner pixel is forced into a neighbour; grey pixels merge on cost.
    EXPECT_EQ(map().maxLabel, 0);
}

TEST_F(RegionMergerTest, MinimumSizeZeroLeavesFinishWithoutEffect)
{
    load(6, 5, oddCorner);
    segmentPlain();
    // With the default minimum size, the corner pixel stays its own region. It is label 0 because
    // it is the first pixel in row-major order.
    EXPECT_EQ(map().maxLabel, 1);
    EXPECT_EQ(seg().segmentColorPacked(0), kBlue);
    EXPECT_EQ(seg().segmentColorPacked(1), kGrey);
}

// Expected module 3 reports of start plus run. Step 0 comes once per 16-row band with value
// round(50 * y / height), with equal neighbours dropped as the hook drops them. Step 1 comes once
// per sweep with round(50 * i / iterations), for instance 7 sweeps give 0, 7, 14, 21, 29, 36 and
// 43. Steps 2 and 3 report 0 once each.
std::vector<Triple> expectedRunReports(int height, int iterations)
{
    std::vector<Triple> out;
    for (int y = 0; y < height; y += 16) {
        // Adding 0.5 before truncation rounds halves up for these non-negative values. For a
        // height of 50 the bands give 0, 16, 32 and 48.
        const Triple t{3, 0, int(double(y * 50) / height + 0.5)};
        if (out.empty() || out.back() != t)
            out.push_back(t);
    }
    for (int i = 0; i < iterations; ++i)
        out.push_back({3, 1, int(double(i * 50) / iterations + 0.5)});
    out.push_back({3, 2, 0});
    out.push_back({3, 3, 0});
    return out;
}

// Every label in range of the records, and every record counting its pixels.
void expectConsistentLabels(PixelSegmentation& seg, PixelMap& map)
{
    // An empty image has maxLabel -1, so this vector is empty and both loops do nothing.
    std::vector<int> counts(size_t(map.maxLabel + 1), 0);
    for (int y = 0; y < map.height(); ++y)
        for (int x = 0; x < map.width(); ++x) {
            const int label = map.labelAt(x, y);
            // An ASSERT failing here returns from this helper only, and the calling test goes on.
            ASSERT_GE(label, 0);
            ASSERT_LE(label, map.maxLabel);
            ++counts[size_t(label)];
        }
    for (int i = 0; i <= map.maxLabel; ++i)
        EXPECT_EQ(seg.segment(i).count, counts[size_t(i)]) << i;
}

TEST_F(RegionMergerTest, TinyAndEmptyImagesGoThroughBothPaths)
{
    const std::pair<int, int> sizes[] = {{1, 1}, {0, 0}, {0, 5}, {1, 2}, {2, 1}, {2, 2}};
    for (const auto& [w, h] : sizes) {
        for (const bool over : {false, true}) {
            load(w, h, [](int x, int y) { return (x + y) % 2 ? kRed : kBlue; });
            // A minimum size of 2 forces every single-pixel checkerboard region to merge, so each
            // non-empty image must end as one region.
            merger().min_num_pixels = 2;
            over ? segmentOver() : segmentPlain();
            EXPECT_EQ(map().maxLabel + 1, w * h == 0 ? 0 : 1) << w << "x" << h;
            expectConsistentLabels(seg(), map());
        }
    }
}

TEST_F(RegionMergerTest, DegenerateSchedulesStayWithinTheImage)
{
    struct Setting
    {
        int maxIterations;
        float lambdaInitial;
        float riseFraction;
        int renumberEvery;
    };
    // Zero sweeps, a zero initial lambda, a zero rise with renumbering set to 0, and renumbering
    // after every sweep.
    const Setting settings[] = {{0, 0.0001f, 0.4f, 5}, {10, 0.0f, 0.4f, 5}, {10, 0.0001f, 0.0f, 0}, {3, 0.1f, 0.4f, 1}};
    for (const Setting& setting : settings) {
        for (const bool over : {false, true}) {
            load(37, 21, [](int x, int y) { return inDisc(x, y, 18.0, 10.0, 8.0) ? kRed : kGrey; });
            merger().max_iterations = setting.maxIterations;
            merger().lambda_initial = setting.lambdaInitial;
            merger().rise_fraction = setting.riseFraction;
            merger().num_iter_btwn_renum = setting.renumberEvery;
            over ? segmentOver() : segmentPlain();
            // Whatever the schedule, lambda must never pass its ceiling.
            EXPECT_LE(merger().lambda, merger().lambda_final);
            expectConsistentLabels(seg(), map());
        }
    }
}

TEST_F(RegionMergerTest, ProgressSequencesFollowTheSchedule)
{
    RecordingListener listener;
    load(21, 50, [](int x, int y) { return x * 3 < y ? kRed : kBlue; });
    // The listener is primed before each start, so the first report of each run is forwarded and
    // the counts start at 0.
    listener.prime();
    merger().start();
    merger().run(false);
    EXPECT_EQ(listener.reports, expectedRunReports(50, 50));

    // The over-segmentation path reports the same; extractPalette adds module 3 step 4.
    listener.prime();
    merger().start();
    merger().run(true);
    const int maxLabel = map().maxLabel;
    // Exactly two regions are required before extraction, so the added step 4 report stays a
    // single 0.
    ASSERT_EQ(maxLabel, 1);
    merger().extractPalette();
    std::vector<Triple> expected = expectedRunReports(50, 50);
    expected.push_back({3, 4, 0});
    EXPECT_EQ(listener.reports, expected);

    // Fewer sweeps: 50 * i / max_iterations to the nearest whole number.
    merger().max_iterations = 7;
    listener.prime();
    merger().start();
    merger().run(false);
    EXPECT_EQ(listener.reports, expectedRunReports(50, 7));
}

TEST_F(RegionMergerTest, ExtractPaletteReportsOnEveryFourthRegion)
{
    RecordingListener listener;
    // Nine separate red squares on grey: ten regions.
    load(9, 9, [](int x, int y) { return x % 3 == 1 && y % 3 == 1 ? kRed : kGrey; });
    merger().start();
    merger().run(true);
    ASSERT_EQ(map().maxLabel, 9);
    listener.prime();
    merger().extractPalette();
    // Reports at regions 0, 4 and 8 out of maxLabel 9: 50 * 4 / 9 = 22.2 gives 22, and 50 * 8 / 9
    // = 44.4 gives 44.
    const std::vector<Triple> expected{{3, 4, 0}, {3, 4, 22}, {3, 4, 44}};
    EXPECT_EQ(listener.reports, expected);
    ASSERT_EQ(engine->palette.colors.size, 2);
    EXPECT_EQ(map().maxLabel, 1);
}

TEST_F(RegionMergerTest, ExtractPaletteOfASingleRegionReportsZero)
{
    // 50 * s / maxLabel with maxLabel 0 is 0, a repeat of the first report.
    RecordingListener listener;
    load(3, 3, [](int, int) { return kRed; });
    merger().start();
    merger().run(true);
    ASSERT_EQ(map().maxLabel, 0);
    listener.prime();
    merger().extractPalette();
    const std::vector<Triple> expected{{3, 4, 0}};
    EXPECT_EQ(listener.reports, expected);
    EXPECT_EQ(engine->palette.colors.size, 1);
}

TEST_F(RegionMergerTest, CancelAtAnyReportThrowsAndARerunGivesTheSameLabels)
{
    RecordingListener listener;
    auto colourAt = [](int x, int y) { return inDisc(x, y, 10.0, 12.0, 7.0) ? kRed : (x > 16 ? kBlue : kGrey); };
    for (const bool over : {false, true}) {
        load(24, 33, colourAt);
        // A minimum size of 3 makes finish do some work, so cancellations inside it are covered
        // too.
        merger().min_num_pixels = 3;
        listener.prime();
        over ? segmentOver() : segmentPlain();
        const std::vector<int> reference = labels();
        // Nothing is cancelled in this reference run, so calls equals the number of forwarded
        // reports.
        const int reportCount = listener.calls;
        // Many reports, so the loop below cancels inside every stage.
        ASSERT_GT(reportCount, 50);

        for (int cancelAt = 0; cancelAt < reportCount; ++cancelAt) {
            listener.prime(cancelAt);
            EXPECT_THROW(over ? segmentOver() : segmentPlain(), CancelTaskException) << cancelAt;
            // A cancelled run must leave the settings as they were, or the rerun would not match
            // the reference.
            EXPECT_EQ(merger().min_num_pixels, 3);
            listener.prime();
            over ? segmentOver() : segmentPlain();
            ASSERT_EQ(labels(), reference) << "over " << over << " cancel at " << cancelAt;
            // The same number of reports shows the rerun followed the same path through every
            // stage.
            ASSERT_EQ(listener.calls, reportCount);
        }
    }
}

TEST_F(RegionMergerTest, NoisyImageSettlesIntoFewerRegionsThanPixels)
{
    // Deterministic noise around two colours: the regions follow the two halves.
    uint32_t state = 12345;
    // Captures state by reference, so each call advances the sequence. The values depend on the
    // order in which load visits the pixels.
    auto noise = [&state]() {
        state = state * 1103515245u + 12345u;
        // An offset from -2 to 2 per channel, far below the gap between 60 and 190.
        return int((state >> 16) % 5) - 2;
    };
    load(64, 48, [&](int x, int) {
        const int base = x < 30 ? 60 : 190;
        return packBgra(uint8_t(base + noise()), uint8_t(base + noise()), uint8_t(base + noise()), 255);
    });
    merger().start();
    merger().run(false);
    EXPECT_EQ(map().maxLabel, 1);
    for (int y = 0; y < 48; ++y)
        for (int x = 0; x < 64; ++x)
            ASSERT_EQ(map().labelAt(x, y), x < 30 ? 0 : 1) << x << "," << y;
}

} // namespace

namespace {

uint32_t nextNoise(uint32_t& state)
{
    state = state * 1103515245u + 12345u;
    // Keeps eight bits from the upper half of the new state, giving 0 to 255 from a fixed seed.
    return (state >> 16) & 0xff;
}

// One regular sweep straight from its definition: every pixel in scan order, its root,
// then the right and the lower neighbour, the root read again after any change.
void sweepByDefinition(CoreEngine& engine)
{
    RegionMerger& merger = engine.segmenter.regionMerger;
    PixelMap& map = engine.pixelMap;
    const int w = map.width();
    const int h = map.height();
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            // A 64-bit index, as rootOf takes one, so p + w cannot overflow for large images.
            const int64_t p = x + int64_t(y) * w;
            int32_t a = map.rootOf(p);
            if (x + 1 < w) {
                const int32_t b = map.rootOf(p + 1);
                // After a move, pixel p may belong to b, so its root is read again and the lower
                // neighbour is tested against its current region.
                if (a != b && merger.tryMerge(p, p + 1, a, b) != 0)
                    a = map.rootOf(p);
            }
            if (y + 1 < h) {
                const int32_t b = map.rootOf(p + w);
                // The result is ignored because nothing later in this pixel's step uses a.
                if (a != b)
                    merger.tryMerge(p, p + w, a, b);
            }
        }
}

// The pre-merge over a picture of many rows of blocks (more than one round of them,
// and a ragged last row and column) gives the labels of labelling the 16 x 16 blocks
// one after another in row-major order, with one thread and with several.
TEST(RegionMergerPreMerge, BlockLabelsAreThoseOfTheBlocksOneAfterAnother)
{
    const int w = 75;
    // Neither side is a multiple of 16 (75 leaves 11 columns and 301 leaves 13 rows), so the last
    // blocks are ragged.
    const int h = 301;
    uint32_t state = 5;
    BgraImage picture(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            // Flat squares, some with a speck, beside noisy stretches: blocks that stay
            // whole, split once or fall apart into pixels.
            const bool noisy = (x / 24 + y / 40) % 3 == 0;
            uint8_t c = uint8_t((x / 8 + y / 8) % 2 ? 200 : 40);
            if (noisy || nextNoise(state) % 97 == 0)
                c = uint8_t(nextNoise(state));
            picture.at(x, y) = packBgra(c, uint8_t(255 - c), 90, 255);
        }
    // Taken from a fresh engine, so the reference uses the same default pre-merge threshold as the
    // engines below.
    const double threshold = double(CoreEngine().segmenter.regionMerger.lambda_pre);
    PixelMap expected;
    expected.init(w, h);
    // Every pixel starts with its own index as label. Block labels are numbered from w * h upward,
    // so no block label equals the index of a pixel left untouched, and the engine's labels are
    // required to match this numbering exactly.
    for (int p = 0; p < w * h; ++p)
        expected.labels.data[p] = p;
    {
        BlockQuadtree quadtree(threshold, expected, picture);
        int32_t next = w * h;
        // Blocks are labelled one at a time in row-major order, each continuing from the label the
        // previous one returned.
        for (int y = 0; y < h; y += 16)
            for (int x = 0; x < w; x += 16)
                next = quadtree.labelBlock(x, y, next);
        // Far more labels than blocks, far fewer than pixels.
        ASSERT_GT(next - w * h, 10 * ((w + 15) / 16) * ((h + 15) / 16));
        ASSERT_LT(next - w * h, w * h / 2);
    }
    // The same labels with one thread and with eight show the result does not depend on the thread
    // count.
    for (const int threads : {1, 8}) {
        CoreEngine engine;
        engine.threadPool.setThreadCount(threads);
        engine.workingImage = picture;
        NeighbourTables::setWidths(w, w);
        engine.pixelMap.init(w, h);
        RegionMerger& merger = engine.segmenter.regionMerger;
        merger.start();
        merger.preMerge();
        for (int p = 0; p < w * h; ++p)
            ASSERT_EQ(engine.pixelMap.labels.data[p], expected.labels.data[p]) << threads << " threads, pixel " << p;
    }
}

// Sweeps over noisy pictures, where pixels move often (a pixel moved by the attempt on
// its right must still meet its lower neighbour), give the regions and statistics of
// the sweeps by definition, to the last bit, with one thread and with several.
TEST(RegionMergerSweep, SweepsGiveTheSweepsByDefinition)
{
    const int w = 120;
    const int h = 90;
    // (threads, texture)
    const std::pair<int, int> runs[] = {{1, 255}, {1, 40}, {1, 9}, {8, 255}, {8, 40}, {8, 9}};
    for (const auto& [threads, texture] : runs) {
        SCOPED_TRACE(threads);
        uint32_t state = 7;
        std::vector<uint32_t> colours;
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                const int base = (x / 30 + y / 30) % 2 ? 60 : 180;
                // The noise is spread around the base; a texture of 9, 40 or 255 moves from mild
                // to heavy noise, and the result is clamped to a byte.
                const int v = base + int(nextNoise(state) % uint32_t(texture)) - texture / 2;
                const uint8_t c = uint8_t(v < 0 ? 0 : (v > 255 ? 255 : v));
                colours.push_back(packBgra(c, uint8_t(255 - c), uint8_t(nextNoise(state) % 32), 255));
            }
        // Two engines with identical input: engine 0 runs mergePass, engine 1 runs the sweep by
        // definition.
        std::unique_ptr<CoreEngine> engines[2] = {std::make_unique<CoreEngine>(), std::make_unique<CoreEngine>()};
        for (auto& engine : engines) {
            engine->threadPool.setThreadCount(threads);
            engine->workingImage.resize(w, h);
            for (int i = 0; i < w * h; ++i)
                engine->workingImage.data[i] = colours[size_t(i)];
            NeighbourTables::setWidths(w, w);
            engine->pixelMap.init(w, h);
            RegionMerger& merger = engine->segmenter.regionMerger;
            merger.start();
            merger.preMerge();
            engine->pixelSegmentation.computeSegmentColors();
        }
        for (int sweep = 0; sweep < 30; ++sweep) {
            engines[0]->segmenter.regionMerger.mergePass(0);
            sweepByDefinition(*engines[1]);
            for (auto& engine : engines) {
                RegionMerger& merger = engine->segmenter.regionMerger;
                // Both engines recompute colours after the same sweeps and raise lambda with the
                // same clamp, so they always share the same state between sweeps.
                if (sweep % 3 == 2)
                    engine->pixelSegmentation.computeSegmentColors();
                merger.lambda = std::min(merger.lambda * merger.lambdaGrowth, merger.lambda_final);
            }
        }
        std::vector<std::vector<double>> result[2];
        for (int k = 0; k < 2; ++k) {
            CoreEngine& engine = *engines[k];
            engine.pixelSegmentation.computeSegmentColors();
            for (int i = 0; i <= engine.pixelMap.maxLabel; ++i) {
                const PixelSegment& s = engine.pixelSegmentation.segment(i);
                // Counts and the four sums are compared as doubles by exact equality, so any
                // difference in summation order would show.
                result[k].push_back({double(s.count), s.sums[0], s.sums[1], s.sums[2], s.sums[3]});
            }
            std::vector<double> labels;
            for (int p = 0; p < w * h; ++p)
                labels.push_back(engine.pixelMap.labels.data[p]);
            // The labels go in as the last row, so one comparison covers the records and the
            // labelling.
            result[k].push_back(labels);
        }
        // One entry per region plus the label row: more than three means the sweeps left at least
        // three regions.
        EXPECT_GT(result[0].size(), 3u) << "texture " << texture;
        EXPECT_EQ(result[0], result[1]) << "texture " << texture;
    }
}

} // namespace
