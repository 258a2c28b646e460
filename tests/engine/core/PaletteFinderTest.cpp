#include "PaletteFinder.h"
#include "BuiltInConfigTexts.h"
#include "CoreEngine.h"
#include "NeighbourTables.h"
#include "SyntheticImages.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace {

uint32_t bgra(int b, int g, int r, int a = 255)
{
    return packBgra(uint8_t(b), uint8_t(g), uint8_t(r), uint8_t(a));
}

const uint32_t kRed = bgra(0, 0, 255);
const uint32_t kBlue = bgra(255, 0, 0);
const uint32_t kWhite = bgra(255, 255, 255);

// An engine with the palette search's base settings (configuration text 9) and
// the given picture as its working image and label map size.
struct PaletteFixture
{
    CoreEngine engine;
    PaletteFinder& finder = engine.paletteFinder;

    explicit PaletteFixture(const BgraImage& image)
    {
        EXPECT_EQ(engine.parameterRegistry.parse(std::string(BuiltInConfigTexts::text(BuiltInConfigTexts::BaseText))),
                  ParameterRegistry::ParsedToEnd);
        EXPECT_EQ(finder.cost_per_color, 0.15f);
        setImage(image);
    }
    void setImage(const BgraImage& image)
    {
        engine.workingImage = image;
        engine.pixelMap.init(image.width, image.height);
        NeighbourTables::setWidths(image.width, image.width);
        finder.invalidate();
    }
    void antiAliased()
    {
        engine.shared.is_anti_aliased = 1;
        engine.edgeImage.compute();
        finder.invalidate();
    }
    int32_t label(int x, int y) { return engine.pixelMap.labels.at(x, y); }
};

// 64 x 64: red left half, blue top right quarter... in areas 2048, 1280, 768.
BgraImage threeColours()
{
    BgraImage image(64, 64);
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 64; ++x)
            image.at(x, y) = x < 32 ? kRed : (y < 40 ? kBlue : kWhite);
    return image;
}

int maxChannelDistance(uint32_t a, uint32_t b)
{
    int d = 0;
    for (int c = 0; c < 4; ++c)
        d = std::max(d, std::abs(int((a >> (8 * c)) & 255u) - int((b >> (8 * c)) & 255u)));
    return d;
}

} // namespace

TEST(PaletteFinder, ThreeFlatColoursInOrderOfArea)
{
    PaletteFixture f(threeColours());
    ASSERT_EQ(f.finder.findPalette(3), 0);
    const Palette& p = f.engine.palette;
    ASSERT_EQ(p.colors.size, 3);
    EXPECT_EQ(p.colors[0].toPacked(), kRed);
    EXPECT_EQ(p.colors[1].toPacked(), kBlue);
    EXPECT_EQ(p.colors[2].toPacked(), kWhite);
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 64; ++x)
            ASSERT_EQ(f.label(x, y), x < 32 ? 0 : (y < 40 ? 1 : 2)) << x << "," << y;
    // Every pixel is its palette colour: log10(0 + 1) + (3 - 2) * 0.15.
    EXPECT_NEAR(p.cost, 0.15, 1e-4);
    const float cost3 = p.cost;

    Palette copy;
    EXPECT_EQ(f.finder.getPalette(3, copy), 0);
    EXPECT_EQ(copy.colors.size, 3);
    EXPECT_EQ(copy.colors[2].toPacked(), kWhite);
    EXPECT_EQ(copy.cost, cost3);

    ASSERT_EQ(f.finder.findPalette(2), 0);
    EXPECT_GT(f.engine.palette.cost, cost3);
    // Two colours: the score is the plain colour error of the labelling (white sits
    // between the two others and joins the first on the tie, then stays there).
    EXPECT_EQ(f.label(63, 63), 0);
    double error = 0.0;
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 64; ++x) {
            const Color4f c = f.engine.palette.colors[f.label(x, y)];
            const Color4f q = Color4f::fromPacked(f.engine.workingImage.at(x, y));
            for (int ch = 0; ch < 4; ++ch)
                error += double(c[ch] - q[ch]) * double(c[ch] - q[ch]);
        }
    EXPECT_NEAR(f.engine.palette.cost, std::log10(error + 1.0), 1e-3);
}

TEST(PaletteFinder, PeaksNeedTwoPixelsAndComeStrongestFirst)
{
    // Far-apart colours with 10, 3, 2 and 1 pixels: the single pixel is no peak.
    BgraImage image(4, 4);
    const uint32_t a = bgra(10, 10, 10), b = bgra(250, 10, 10), c = bgra(10, 250, 10), d = bgra(10, 10, 250);
    const uint32_t layout[16] = {a, a, a, a, a, a, a, a, a, a, b, b, b, c, c, d};
    for (int i = 0; i < 16; ++i)
        image.data[i] = layout[i];
    PaletteFixture f(image);
    ASSERT_EQ(f.finder.findPalette(1), 0);
    ASSERT_EQ(f.finder.peaks.size, 3);
    // Bin centres with 16 bins: index * 16 + 8 (opaque alpha falls in the bin of 248).
    EXPECT_EQ(f.finder.peaks[0], bgra(8, 8, 8, 248));
    EXPECT_EQ(f.finder.peaks[1], bgra(248, 8, 8, 248));
    EXPECT_EQ(f.finder.peaks[2], bgra(8, 248, 8, 248));
}

TEST(PaletteFinder, EqualPeaksInDescendingByteOrder)
{
    // Four colours of two pixels each; ties are ordered by B, then G, R, A, the greater first.
    BgraImage image(8, 1);
    const uint32_t colours[4] = {bgra(8, 200, 8), bgra(200, 8, 8), bgra(200, 8, 200), bgra(8, 8, 200)};
    for (int i = 0; i < 8; ++i)
        image.data[i] = colours[i / 2];
    PaletteFixture f(image);
    f.finder.use_16_hist_bins = 0;
    ASSERT_EQ(f.finder.findPalette(1), 0);
    ASSERT_EQ(f.finder.peaks.size, 4);
    // Bin centres with 8 bins: index * 32 + 16.
    EXPECT_EQ(f.finder.peaks[0], bgra(208, 16, 208, 240));
    EXPECT_EQ(f.finder.peaks[1], bgra(208, 16, 16, 240));
    EXPECT_EQ(f.finder.peaks[2], bgra(16, 208, 16, 240));
    EXPECT_EQ(f.finder.peaks[3], bgra(16, 16, 208, 240));
}

TEST(PaletteFinder, AxisNeighbourPeaksAllowDiagonalTwins)
{
    // Two colours whose bins differ by one index in blue and in green: diagonal
    // neighbours. The stronger one hides the other only in the 80-neighbour test.
    BgraImage image(5, 1);
    const uint32_t strong = bgra(100, 100, 100), weak = bgra(116, 116, 100);
    for (int i = 0; i < 5; ++i)
        image.data[i] = i < 3 ? strong : weak;
    PaletteFixture f(image);
    ASSERT_EQ(f.finder.findPalette(1), 0);
    EXPECT_EQ(f.finder.peaks.size, 1);
    f.finder.use_26_connected_peaks = 0;
    f.finder.invalidate();
    ASSERT_EQ(f.finder.findPalette(1), 0);
    EXPECT_EQ(f.finder.peaks.size, 2);
}

TEST(PaletteFinder, ColoursBeyondThePeaksAreColoursOfThePicture)
{
    // More colours than the histogram has peaks: each extra one is opaque like every
    // pixel and wins pixels of its own.
    const BgraImage image = testsupport::noisyGradient(40, 30, 20, 3);
    PaletteFixture f(image);
    ASSERT_EQ(f.finder.findPalette(1), 0);
    const int32_t peaks = f.finder.peaks.size;
    const int32_t k = std::min(peaks + 3, 24);
    ASSERT_EQ(f.finder.findPalette(k), 0);
    const Palette& p = f.engine.palette;
    ASSERT_GE(p.colors.size, 1);
    for (int i = 0; i < p.colors.size; ++i)
        EXPECT_EQ(p.colors[i].toPacked() >> 24, 255u) << i;
}

// A palette never offers one colour twice and holds only colours of the picture: extra
// colours are further colours of the picture, even ones inside the histogram bin of a
// colour already chosen, and a picture with fewer colours than asked for gets a
// shorter palette.
TEST(PaletteFinder, EveryColourOfAPaletteDiffersAndIsThePictures)
{
    struct Case
    {
        const char* name;
        std::vector<uint32_t> stripes; // one colour per column band of the picture
        int k;
        int size; // colours in the palette, every one of them a stripe's
    };
    // Two whites two levels apart share a histogram bin, and so one peak.
    const uint32_t white = bgra(245, 250, 250), paler = bgra(247, 252, 252);
    const Case cases[] = {
        {.name = "one colour asked for three", .stripes = {bgra(120, 80, 40)}, .k = 3, .size = 1},
        {.name = "two whites in one bin", .stripes = {white, paler, kRed}, .k = 3, .size = 3},
        {.name = "five flat colours asked for eight",
         .stripes = {kWhite, kRed, kBlue, bgra(0, 200, 0), bgra(40, 220, 250)},
         .k = 8,
         .size = 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        BgraImage image(40, 24);
        for (int y = 0; y < 24; ++y)
            for (int x = 0; x < 40; ++x)
                image.at(x, y) = c.stripes[size_t(x * int(c.stripes.size()) / 40)];
        PaletteFixture f(image);
        ASSERT_EQ(f.finder.findPalette(c.k), 0);
        Palette found;
        ASSERT_EQ(f.finder.getPalette(c.k, found), 0);
        ASSERT_EQ(found.colors.size, c.size);
        std::vector<uint32_t> colours;
        for (int i = 0; i < c.size; ++i)
            colours.push_back(found.colors[i].toPacked());
        for (uint32_t colour : colours) {
            EXPECT_EQ(std::count(colours.begin(), colours.end(), colour), 1) << std::hex << colour;
            EXPECT_EQ(std::count(c.stripes.begin(), c.stripes.end(), colour), 1) << std::hex << colour;
        }
    }
}

// A red and a white field meet along a column of a red a step away from the field's,
// as resampling leaves along an edge. Asked for four colours, the search finds two: the
// column's colour is a blend along the edge, not a colour of the picture's own, and a
// palette colour made of it would cut a sliver out of the edge. The shorter palette
// scores as the two-colour one does, so it is not ranked below it for colours it lacks.
TEST(PaletteFinder, ColoursAlongAnEdgeNeverStandInForMissingOnes)
{
    const uint32_t red = bgra(46, 16, 200), stepAway = bgra(54, 25, 202);
    BgraImage image(40, 24);
    for (int y = 0; y < 24; ++y)
        for (int x = 0; x < 40; ++x)
            image.at(x, y) = x < 19 ? red : (x == 19 ? stepAway : kWhite);
    for (const bool antiAliased : {false, true}) {
        SCOPED_TRACE(antiAliased ? "anti-aliased" : "plain");
        PaletteFixture f(image);
        if (antiAliased)
            f.antiAliased();
        ASSERT_EQ(f.finder.findPalette(2), 0);
        Palette two;
        ASSERT_EQ(f.finder.getPalette(2, two), 0);
        ASSERT_EQ(f.finder.findPalette(4), 0);
        const Palette& p = f.engine.palette;
        ASSERT_EQ(p.colors.size, 2);
        // White has the larger area and comes first.
        EXPECT_EQ(p.colors[0].toPacked(), kWhite);
        EXPECT_EQ(p.colors[1].toPacked(), red);
        for (int i = 0; i < 2; ++i)
            EXPECT_EQ(p.colors[i].toPacked(), two.colors[i].toPacked()) << i;
        EXPECT_EQ(p.cost, two.cost);
        // The labels are indices into the shorter palette.
        for (int y = 0; y < 24; ++y)
            for (int x = 0; x < 40; ++x)
                ASSERT_EQ(f.label(x, y), x < 20 ? 1 : 0) << x << "," << y;
    }
}

TEST(PaletteFinder, SameResultWhateverWasSearchedBefore)
{
    const BgraImage image = testsupport::noisyGradient(40, 30, 20, 3);
    PaletteFixture fresh(image);
    ASSERT_EQ(fresh.finder.findPalette(6), 0);
    PaletteFixture used(image);
    ASSERT_EQ(used.finder.findPalette(9), 0);
    ASSERT_EQ(used.finder.findPalette(2), 0);
    ASSERT_EQ(used.finder.findPalette(6), 0);
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(used.engine.palette.colors[i].toPacked(), fresh.engine.palette.colors[i].toPacked());
    EXPECT_EQ(used.engine.palette.cost, fresh.engine.palette.cost);
}

TEST(PaletteFinder, CountsOutsideOneToTwentyFourFailWithoutChanges)
{
    PaletteFixture f(threeColours());
    ASSERT_EQ(f.finder.findPalette(3), 0);
    testing::internal::CaptureStderr();
    EXPECT_EQ(f.finder.findPalette(0), 1);
    EXPECT_EQ(f.finder.findPalette(25), 1);
    EXPECT_EQ(f.finder.findPalette(-3), 1);
    EXPECT_NE(testing::internal::GetCapturedStderr().find("PaletteFinder::findPalette"), std::string::npos);
    EXPECT_EQ(f.engine.palette.colors.size, 3);
    Palette target;
    EXPECT_EQ(f.finder.getPalette(25, target), 1);
    EXPECT_EQ(f.finder.findPalette(24), 0);
}

TEST(PaletteFinder, AssignsEveryPixelToItsNearestColour)
{
    PaletteFixture f(threeColours());
    Palette& p = f.engine.palette;
    p.colors.resize(2);
    p.colors[0] = Color4f::fromPacked(bgra(250, 250, 250)); // near white
    p.colors[1] = Color4f::fromPacked(bgra(0, 0, 200));     // near red
    ASSERT_EQ(f.finder.assignPixelsToPalette(), 0);
    EXPECT_EQ(f.label(0, 0), 1);
    EXPECT_EQ(f.label(63, 63), 0);
    // Blue: 5^2 + 250^2 + 250^2 from the first, 255^2 + 200^2 from the second.
    EXPECT_EQ(f.label(40, 0), 1);

    // An empty palette (as a stored setting may give) fails and leaves the labels.
    p.colors.clear();
    testing::internal::CaptureStderr();
    EXPECT_EQ(f.finder.assignPixelsToPalette(), 1);
    EXPECT_NE(testing::internal::GetCapturedStderr().find("empty"), std::string::npos);
    EXPECT_EQ(f.label(0, 0), 1);
}

TEST(PaletteFinder, AntiAliasedLogoProposesItsColoursNotTheBlend)
{
    const BgraImage logo = testsupport::antiAliasedLogo(96, 72);
    PaletteFixture f(logo);
    f.antiAliased();
    ASSERT_EQ(f.finder.findPalette(3), 0);
    const uint32_t yellow = bgra(0, 255, 255), navy = bgra(128, 0, 0), red = bgra(0, 0, 255);
    std::vector<uint32_t> found;
    for (int i = 0; i < 3; ++i)
        found.push_back(f.engine.palette.colors[i].toPacked());
    for (uint32_t want : {yellow, navy, red}) {
        int best = 255;
        for (uint32_t got : found)
            best = std::min(best, maxChannelDistance(got, want));
        EXPECT_LE(best, 3) << std::hex << want;
    }
    // Modelling the blended edge pixels as mixtures makes the anti-aliased score
    // far lower than the plain one on the same palette count.
    const float antiAliasedCost = f.engine.palette.cost;
    PaletteFixture plain(logo);
    ASSERT_EQ(plain.finder.findPalette(3), 0);
    EXPECT_LT(antiAliasedCost, plain.engine.palette.cost - 0.3f);
}

TEST(PaletteFinder, HistogramAcceptsOnlyEightOrSixteenBins)
{
    ColorHistogram h;
    h.setNumBins(8);
    EXPECT_EQ(h.bins.size, 4096);
    EXPECT_EQ(h.shift, 5);
    h.setNumBins(16);
    EXPECT_EQ(h.bins.size, 65536);
    EXPECT_EQ(h.binOf(bgra(255, 0, 17, 32)), 15 + 16 * (0 + 16 * (1 + 16 * 2)));
    // An invalid count is an internal error that ends the stage, not the process; the
    // histogram keeps its bins.
    EXPECT_EQ(testsupport::internalErrorOf([&] { h.setNumBins(12); }),
              "ColorHistogram::setNumBins: Must have number of bins equal to 8 or 16");
    EXPECT_EQ(h.bins.size, 65536);
    EXPECT_EQ(h.shift, 4);
}
