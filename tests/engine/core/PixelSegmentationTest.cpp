#include "PixelSegmentation.h"
#include "CancelAtLook.h"
#include "CancelTaskException.h"
#include "CoreEngine.h"
#include "NeighbourTables.h"
#include "Random15.h"

#include "TestSupport.h"

#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <string>
#include <vector>

namespace {

const uint32_t kRed = packBgra(0, 0, 255, 255);
const uint32_t kBlue = packBgra(255, 0, 0, 255);
const uint32_t kGreen = packBgra(0, 255, 0, 255);

class PixelSegmentationTest : public ::testing::Test
{
protected:
    void SetUp() override { engine = std::make_unique<CoreEngine>(); }

    // Working image from rows of characters, one colour per character; labels from
    // rows of digits (or one label per pixel when no label rows are given).
    void load(const std::vector<std::string>& rows, const std::vector<uint32_t>& colours)
    {
        const int w = int(rows[0].size());
        const int h = int(rows.size());
        engine->workingImage.resize(w, h);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
                engine->workingImage.at(x, y) = colours[size_t(rows[size_t(y)][size_t(x)] - 'a')];
        NeighbourTables::setWidths(w, w);
        engine->pixelMap.init(w, h);
        seg().resetLabels();
    }
    void setLabels(const std::vector<std::string>& rows)
    {
        PixelMap& map = engine->pixelMap;
        int maxLabel = 0;
        for (int y = 0; y < map.height(); ++y)
            for (int x = 0; x < map.width(); ++x) {
                map.labels.at(x, y) = rows[size_t(y)][size_t(x)] - '0';
                maxLabel = std::max(maxLabel, map.labels.at(x, y));
            }
        seg().ensureSegmentCount(maxLabel);
    }
    std::vector<int> labels()
    {
        PixelMap& map = engine->pixelMap;
        std::vector<int> out;
        for (int y = 0; y < map.height(); ++y)
            for (int x = 0; x < map.width(); ++x)
                out.push_back(map.labelAt(x, y));
        return out;
    }

    PixelSegmentation& seg() { return engine->pixelSegmentation; }

    std::unique_ptr<CoreEngine> engine;
};

TEST_F(PixelSegmentationTest, RenumberingSplitsAreasOfOneLabelInFirstPixelOrder)
{
    load({"aaaa", "aaaa", "aaaa"}, {kRed});
    setLabels({"1001", "1021", "2222"});
    seg().relabelConnectedSegments();
    // Label 1 forms two areas (left and right columns), label 0 one, label 2 one.
    EXPECT_EQ(labels(), (std::vector<int>{0, 1, 1, 2, 0, 1, 3, 2, 3, 3, 3, 3}));
    EXPECT_EQ(engine->pixelMap.maxLabel, 3);
    EXPECT_EQ(engine->pixelMap.segmentCount, 4);
    EXPECT_EQ(seg().listValid, 1);
}

TEST_F(PixelSegmentationTest, RenumberingCarriesPaletteIndicesToEveryArea)
{
    load({"aaaa", "aaaa"}, {kRed});
    setLabels({"1001", "1001"});
    seg().segment(0).paletteIndex = 7;
    seg().segment(1).paletteIndex = 4;
    seg().relabelConnectedSegments();
    EXPECT_EQ(labels(), (std::vector<int>{0, 1, 1, 2, 0, 1, 1, 2}));
    EXPECT_EQ(seg().segment(0).paletteIndex, 4);
    EXPECT_EQ(seg().segment(1).paletteIndex, 7);
    EXPECT_EQ(seg().segment(2).paletteIndex, 4);
}

TEST_F(PixelSegmentationTest, RenumberingFollowsPendingUnions)
{
    load({"aaa"}, {kRed});
    setLabels({"012"});
    engine->pixelMap.join(2, 0);
    seg().relabelConnectedSegments();
    // 0 and 2 are one segment but not 4-connected: two areas.
    EXPECT_EQ(labels(), (std::vector<int>{0, 1, 2}));
    setLabels({"012"});
    engine->pixelMap.join(1, 0);
    seg().relabelConnectedSegments();
    EXPECT_EQ(labels(), (std::vector<int>{0, 0, 1}));
    EXPECT_EQ(engine->pixelMap.merged, 0);
}

TEST_F(PixelSegmentationTest, ColourAccumulationOfFlatImageIsExact)
{
    const uint32_t colour = packBgra(25, 50, 100, 128);
    load(std::vector<std::string>(300, std::string(300, 'a')), {colour});
    engine->pixelMap.labels.fill(0);
    seg().computeSegmentColors();
    ASSERT_EQ(engine->pixelMap.maxLabel, 0);
    EXPECT_EQ(seg().segment(0).count, 90000);
    EXPECT_EQ(seg().segmentColorPacked(0), colour);
}

TEST_F(PixelSegmentationTest, PaletteFromSegmentsSharesEntriesOfEqualBytes)
{
    // Four regions: red, blue, red, green.
    load({"abag"}, {kRed, kBlue, 0, 0, 0, 0, kGreen});
    seg().computeSegmentColors();
    ASSERT_EQ(engine->pixelMap.maxLabel, 3);
    seg().generatePaletteFromSegments();
    ASSERT_EQ(engine->palette.colors.size, 3);
    EXPECT_EQ(engine->palette.colors[0].toPacked(), kRed);
    EXPECT_EQ(engine->palette.colors[1].toPacked(), kBlue);
    EXPECT_EQ(engine->palette.colors[2].toPacked(), kGreen);
    EXPECT_EQ(seg().segment(0).paletteIndex, 0);
    EXPECT_EQ(seg().segment(1).paletteIndex, 1);
    EXPECT_EQ(seg().segment(2).paletteIndex, 0);
    EXPECT_EQ(seg().segment(3).paletteIndex, 2);
    EXPECT_TRUE(seg().carriesPaletteIndices());
}

TEST_F(PixelSegmentationTest, PaletteFromSegmentsTwiceIsAFatalInternalError)
{
    load({"ab"}, {kRed, kBlue});
    seg().computeSegmentColors();
    seg().generatePaletteFromSegments();
    std::string diagnostic;
    EXPECT_EQ(testsupport::internalErrorOf([&] { seg().generatePaletteFromSegments(); }, &diagnostic),
              "segmentation @ 419: PixelSegmentation::generatePaletteFromSegments: Already using palette, returning "
              "early.");
    EXPECT_EQ(diagnostic, "\n\nsegmentation @ 419:\nPixelSegmentation::generatePaletteFromSegments: "
                          "Already using palette, returning early.\n");
}

TEST_F(PixelSegmentationTest, PaletteLabelTransferJoinsAreasOfOnePaletteColour)
{
    // Five labels over two palette colours; each colour is one 4-connected area.
    load({"aab", "abb", "aab"}, {kRed, kBlue});
    setLabels({"012", "032", "442"});
    engine->palette.colors.resize(2);
    engine->palette.colors[0] = Color4f::fromPacked(kRed);
    engine->palette.colors[1] = Color4f::fromPacked(kBlue);
    const int paletteOf[5] = {0, 0, 1, 1, 0};
    for (int i = 0; i < 5; ++i)
        seg().segment(i).paletteIndex = paletteOf[i];

    PixelSegmentation target(engine.get());
    seg().transferPaletteLabels(target);
    EXPECT_EQ(labels(), (std::vector<int>{0, 0, 1, 0, 1, 1, 0, 0, 1}));
    ASSERT_EQ(engine->pixelMap.maxLabel, 1);
    EXPECT_EQ(target.segment(0).count, 5);
    EXPECT_EQ(target.segment(0).paletteIndex, 0);
    EXPECT_EQ(target.segment(1).count, 4);
    EXPECT_EQ(target.segment(1).paletteIndex, 1);
    EXPECT_EQ(target.segmentColorPacked(1), kBlue);
}

TEST_F(PixelSegmentationTest, PaletteLabelTransferUsesTheRootOfMergedLabels)
{
    load({"abb"}, {kRed, kBlue});
    setLabels({"012"});
    engine->palette.colors.resize(2);
    engine->palette.colors[0] = Color4f::fromPacked(kRed);
    engine->palette.colors[1] = Color4f::fromPacked(kBlue);
    seg().segment(0).paletteIndex = 0;
    seg().segment(1).paletteIndex = 1;
    seg().segment(2).paletteIndex = 0; // stale: label 2 has been merged into 1
    engine->pixelMap.join(2, 1);

    PixelSegmentation target(engine.get());
    seg().transferPaletteLabels(target);
    EXPECT_EQ(labels(), (std::vector<int>{0, 1, 1}));
    EXPECT_EQ(target.segment(1).paletteIndex, 1);
    EXPECT_EQ(target.segment(1).count, 2);
}

TEST_F(PixelSegmentationTest, SyncAndEnsureKeepRecordsCarryingPaletteIndices)
{
    load({"ab"}, {kRed, kBlue});
    seg().computeSegmentColors();
    seg().generatePaletteFromSegments();
    seg().ensureSegmentCount(5);
    EXPECT_EQ(seg().segments.size, 6);
    EXPECT_EQ(seg().segment(1).paletteIndex, 1);
    EXPECT_EQ(seg().segment(1).count, 1);
    EXPECT_EQ(seg().segment(5).paletteIndex, -1);
    engine->pixelMap.maxLabel = 1;
    seg().syncSegmentCount();
    EXPECT_EQ(seg().segments.size, 2);
    EXPECT_EQ(engine->pixelMap.parents.size, 2);
    EXPECT_EQ(seg().segment(1).paletteIndex, 1);

    seg().releaseSegments();
    EXPECT_EQ(seg().segments.size, 0);
    EXPECT_FALSE(seg().carriesPaletteIndices());
}

// Building a long record list looks at the cancel every so many records: a cancel
// leaves a fresh list empty and a kept list as it was.
TEST_F(PixelSegmentationTest, ACancelWhileRecordsAreBuiltLeavesAKeptListAsItWas)
{
    const int32_t many = 3 * PixelSegmentation::kRecordsPerCancelLook;
    load({"ab"}, {kRed, kBlue});
    seg().computeSegmentColors();
    {
        CancelAtLook cancel(2);
        EXPECT_THROW(seg().ensureSegmentCount(many), CancelTaskException);
        EXPECT_EQ(cancel.looks, 2);
    }
    EXPECT_EQ(seg().segments.size, 0);

    seg().computeSegmentColors();
    seg().generatePaletteFromSegments();
    ASSERT_TRUE(seg().carriesPaletteIndices());
    {
        CancelAtLook cancel(2);
        EXPECT_THROW(seg().ensureSegmentCount(many), CancelTaskException);
    }
    EXPECT_EQ(seg().segments.size, 2);
    EXPECT_EQ(seg().segment(1).paletteIndex, 1);
    EXPECT_EQ(seg().segment(1).count, 1);
    {
        CancelAtLook never(0);
        seg().ensureSegmentCount(many);
        EXPECT_EQ(never.looks, 3);
    }
    EXPECT_EQ(seg().segments.size, many + 1);
    EXPECT_EQ(seg().segment(1).paletteIndex, 1);
}

// Growing the record list to a label count, or renumbering labels into more areas
// than there are records, looks at the cancel in the renumbering and every so many
// records. A cancel at any of these looks leaves the labels and maxLabel as they were
// and a kept list as it was; a fresh list may be left empty, but then not valid. The
// labels are a checkerboard of two labels, so that every pixel becomes an area of its
// own and the list grows past two looks' worth of records.
struct CancelledGrowth
{
    const char* name;
    bool carriesPalette;
    bool renumber;
};

void PrintTo(const CancelledGrowth& growth, std::ostream* out)
{
    *out << growth.name;
}

class PixelSegmentationCancelTest : public PixelSegmentationTest, public ::testing::WithParamInterface<CancelledGrowth>
{
protected:
    static constexpr int kWidth = 400;
    static constexpr int kHeight = 350;

    void prepareCheckerboard()
    {
        PixelMap& map = engine->pixelMap;
        if (map.width() != kWidth) {
            engine->threadPool.setThreadCount(1);
            engine->workingImage.resize(kWidth, kHeight);
            NeighbourTables::setWidths(kWidth, kWidth);
            map.init(kWidth, kHeight);
        }
        seg().resetLabels();
        for (int y = 0; y < kHeight; ++y)
            for (int x = 0; x < kWidth; ++x)
                map.labels.at(x, y) = (x + y) & 1;
        seg().ensureSegmentCount(1);
        for (int i = 0; i < 2; ++i) {
            seg().segment(i).count = 5 + i;
            seg().segment(i).paletteIndex = GetParam().carriesPalette ? i : -1;
        }
    }
    void grow()
    {
        if (GetParam().renumber)
            seg().relabelConnectedSegments();
        else
            seg().ensureSegmentCount(kWidth * kHeight - 1);
    }
};

TEST_P(PixelSegmentationCancelTest, ACancelAtAnyLookLeavesTheLabelsTheirCountAndAKeptListAsTheyWere)
{
    PixelMap& map = engine->pixelMap;
    prepareCheckerboard();
    const std::vector<int> labelsBefore = labels();
    int looks = 0;
    {
        CancelAtLook never(0);
        grow();
        looks = never.looks;
    }
    // The list grows to one record per pixel, 140000 records: two looks of its own.
    ASSERT_GE(looks, 2);
    const std::vector<int> labelsAfter = labels();
    const int32_t maxLabelAfter = map.maxLabel;
    const int32_t recordsAfter = seg().segments.size;

    for (int at = 1; at <= looks; ++at) {
        prepareCheckerboard();
        {
            CancelAtLook cancel(at);
            EXPECT_THROW(grow(), CancelTaskException) << at;
        }
        ASSERT_EQ(labels(), labelsBefore) << at;
        EXPECT_EQ(map.maxLabel, 1) << at;
        EXPECT_EQ(map.segmentCount, 2) << at;
        if (GetParam().carriesPalette) {
            EXPECT_EQ(seg().listValid, 1) << at;
        }
        if (seg().listValid) {
            ASSERT_EQ(seg().segments.size, 2) << at;
            for (int i = 0; i < 2; ++i) {
                EXPECT_EQ(seg().segment(i).count, 5 + i) << at;
                EXPECT_EQ(seg().segment(i).paletteIndex, GetParam().carriesPalette ? i : -1) << at;
            }
        } else {
            EXPECT_EQ(seg().segments.size, 0) << at;
        }
    }

    // Once cancelled, the same call runs through to the uncancelled result.
    grow();
    EXPECT_EQ(labels(), labelsAfter);
    EXPECT_EQ(map.maxLabel, maxLabelAfter);
    EXPECT_EQ(seg().segments.size, recordsAfter);
    EXPECT_EQ(seg().listValid, 1);
}

INSTANTIATE_TEST_SUITE_P(
    Growths, PixelSegmentationCancelTest,
    ::testing::Values(CancelledGrowth{.name = "KeptListToALabelCount", .carriesPalette = true, .renumber = false},
                      CancelledGrowth{.name = "FreshListToALabelCount", .carriesPalette = false, .renumber = false},
                      CancelledGrowth{.name = "KeptListByRenumbering", .carriesPalette = true, .renumber = true},
                      CancelledGrowth{.name = "FreshListByRenumbering", .carriesPalette = false, .renumber = true}),
    [](const ::testing::TestParamInfo<CancelledGrowth>& info) { return std::string(info.param.name); });

// Colour sums over a picture of several bands of rows whose areas reach across the
// seams: the same records, to the last bit, as adding every pixel in scan order, with
// one worker thread or several.
TEST_F(PixelSegmentationTest, ColourSumsAcrossRowBandsEqualThoseInScanOrder)
{
    const int w = 70;
    const int h = 230;
    engine->workingImage.resize(w, h);
    Random15 random(3);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            engine->workingImage.at(x, y) = packBgra(uint8_t(random.next()), uint8_t(random.next()),
                                                     uint8_t(random.next()), uint8_t(random.next()));
    NeighbourTables::setWidths(w, w);
    engine->pixelMap.init(w, h);
    for (const int threads : {1, 8}) {
        engine->threadPool.setThreadCount(threads);
        seg().resetLabels();
        // Stripes of three labels broken at random: large areas spanning many bands
        // beside single pixels.
        Random15 shapes(5);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
                engine->pixelMap.labels.at(x, y) = shapes.next() % 9 == 0 ? 2 : (x / 7) % 2;
        seg().ensureSegmentCount(2);
        seg().computeSegmentColors();

        const PixelMap& map = engine->pixelMap;
        ASSERT_GT(map.maxLabel, 100);
        std::vector<PixelSegment> expected(size_t(map.maxLabel) + 1);
        for (int p = 0; p < w * h; ++p) {
            const Color4f colour = Color4f::fromPacked(engine->workingImage.data[p]);
            expected[size_t(map.labels.data[p])].add(colour);
        }
        for (int i = 0; i <= map.maxLabel; ++i) {
            ASSERT_EQ(seg().segment(i).count, expected[size_t(i)].count) << threads << " threads, label " << i;
            for (int c = 0; c < 4; ++c)
                ASSERT_EQ(seg().segment(i).sums[c], expected[size_t(i)].sums[c])
                    << threads << " threads, label " << i << " channel " << c;
        }
    }
}

struct DiagonalCase
{
    const char* name;
    std::vector<std::string> image;
    std::vector<uint32_t> colours;
    std::vector<std::string> labelsBefore;
    std::vector<int> labelsAfter;
};

void PrintTo(const DiagonalCase& c, std::ostream* os)
{
    *os << c.name;
}

class DiagonalTest : public PixelSegmentationTest, public ::testing::WithParamInterface<DiagonalCase>
{
};

TEST_P(DiagonalTest, ResolvesCheckerboardContacts)
{
    const DiagonalCase& c = GetParam();
    load(c.image, c.colours);
    setLabels(c.labelsBefore);
    seg().resolveDiagonals();
    EXPECT_EQ(labels(), c.labelsAfter);
}

const uint32_t kGrey = packBgra(128, 128, 128, 255);
const uint32_t kDark = packBgra(90, 90, 90, 255);
// Greys 7 k^2 for k = 0 .. 6: a quadratic ramp, so the second difference along a line
// of steps 2 is non-zero while a line of one step value has none.
const std::vector<uint32_t> kQuadraticGreys = {
    packBgra(0, 0, 0, 255),       packBgra(7, 7, 7, 255),       packBgra(28, 28, 28, 255),   packBgra(63, 63, 63, 255),
    packBgra(112, 112, 112, 255), packBgra(175, 175, 175, 255), packBgra(252, 252, 252, 255)};

INSTANTIATE_TEST_SUITE_P(
    Cases, DiagonalTest,
    ::testing::Values(
        // Both diagonals match and every curvature sample leaves the image: unchanged.
        DiagonalCase{"checkerboard2x2", {"ab", "ba"}, {kRed, kBlue}, {"01", "10"}, {0, 1, 1, 0}},
        // Main diagonal 0; candidate B (1 at (2,1)) has an L of label 1 above and to
        // its right with a different corner, so it stays; C takes label 0.
        DiagonalCase{"anchoredFirstCandidate",
                     {"aaaa", "aaaa", "aaaa", "aaaa"},
                     {kRed},
                     {"2113", "2011", "2201", "2222"},
                     {2, 1, 1, 3, 2, 0, 1, 1, 2, 0, 0, 1, 2, 2, 2, 2}},
        // Neither candidate anchored: the one closer in colour to the diagonal pair
        // joins it. C at (0,1) is the diagonal's colour, B at (1,0) is far.
        DiagonalCase{"closerCandidateJoins", {"ab", "aa"}, {kGrey, kRed}, {"01", "20"}, {0, 1, 0, 0}},
        // Same with the far colour at C: B joins.
        DiagonalCase{"closerCandidateJoinsOtherSide", {"aa", "ba"}, {kDark, kRed}, {"01", "20"}, {0, 0, 2, 0}},
        // Anti-diagonal contact (B = C = 0): A has its L of label 1 above and to the
        // left with a different corner, so it stays; D takes label 0.
        DiagonalCase{"anchoredAntiDiagonalCandidate",
                     {"aaaa", "aaaa", "aaaa", "aaaa"},
                     {kRed},
                     {"3144", "1104", "5022", "5522"},
                     {3, 1, 4, 4, 1, 1, 0, 4, 5, 0, 0, 2, 5, 5, 2, 2}},
        // Both diagonals connect; the colour is constant along the main diagonals and
        // bends along the anti-diagonals, so the main diagonal is kept and C, the
        // candidate closer in colour, joins it.
        DiagonalCase{"curvatureKeepsTheSmoothMainDiagonal",
                     {"defg", "cdef", "bcde", "abcd"},
                     kQuadraticGreys,
                     {"2345", "6017", "8109", ":;<="},
                     {2, 3, 4, 5, 6, 0, 1, 7, 8, 0, 0, 9, 10, 11, 12, 13}},
        // The mirror image: the anti-diagonal is smooth and kept; A joins it.
        DiagonalCase{"curvatureKeepsTheSmoothAntiDiagonal",
                     {"abcd", "bcde", "cdef", "defg"},
                     kQuadraticGreys,
                     {"2345", "6017", "8109", ":;<="},
                     {2, 3, 4, 5, 6, 1, 1, 7, 8, 1, 0, 9, 10, 11, 12, 13}}),
    [](const ::testing::TestParamInfo<DiagonalCase>& info) { return std::string(info.param.name); });

} // namespace
