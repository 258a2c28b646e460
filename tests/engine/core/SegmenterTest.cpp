/*
 * Runs the segmenter on small synthetic pictures and checks what it leaves in the engine. Six
 * paths are set up by engineFor through engine flags: anti-aliased (with or without shadow
 * rejection and colour clustering, with or without a given palette), given palette alone,
 * over-segmentation, and plain merging. Each test builds a fresh engine, calls segmenter.run, and
 * first checks the label map against the shape table with expectConsistentResult. It then checks
 * what that path should give: region counts, colours, progress reports, results that match across
 * runs and thread counts, and which records are kept or released.
 */
#include "BuiltInConfigTexts.h"
#include "CoreEngine.h"
#include "SegmentationFixtures.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <set>
#include <string>
#include <tuple>
#include <vector>

using testsupport::antiAliasedDisc;
using testsupport::blendColumnImage;
using testsupport::loadIntoEngine;
using testsupport::rgb;

namespace {

// The two colours of the blend column and the disc, and engineFor's default palette, so a
// given-palette run has an entry for each colour in those pictures.
const uint32_t kRed = rgb(200, 30, 40);
const uint32_t kBlue = rgb(20, 60, 160);

// Each value stands for one mix of the flags engineFor sets; pathName gives the text used in
// traces and failure messages.
enum class Path { AntiAliased, AntiAliasedPlain, AntiAliasedGivenPalette, GivenPalette, OverSegmentation, Plain };

const char* pathName(Path path)
{
    switch (path) {
    case Path::AntiAliased: return "anti-aliased";
    case Path::AntiAliasedPlain: return "anti-aliased without shadow rejection and clustering";
    case Path::AntiAliasedGivenPalette: return "anti-aliased with a given palette";
    case Path::GivenPalette: return "given palette";
    case Path::OverSegmentation: return "over-segmentation";
    case Path::Plain: return "plain merging";
    }
    return "";
}

// Writes each packed colour into the palette as a Color4f, then calls rebuildMap once, after every
// entry is in place. An empty list leaves a palette with no entries, which the empty-palette test
// relies on.
void setPalette(CoreEngine& engine, const std::vector<uint32_t>& colors)
{
    engine.palette.colors.resize(int32_t(colors.size()));
    for (size_t i = 0; i < colors.size(); ++i)
        engine.palette.colors[int32_t(i)] = Color4f::fromPacked(colors[i]);
    engine.palette.rebuildMap();
}

// A fresh engine with the picture loaded and the flags of the path set.
std::unique_ptr<CoreEngine> engineFor(const BgraImage& picture, Path path,
                                      const std::vector<uint32_t>& palette = {kRed, kBlue})
{
    // A new engine for each call, so two engines built from one picture share no state, and runs
    // on them can be compared.
    auto engine = std::make_unique<CoreEngine>();
    loadIntoEngine(*engine, picture);
    Shared& shared = engine->shared;
    // Only the three anti-aliased paths set the flag; Plain, GivenPalette and OverSegmentation run
    // with it at 0.
    shared.is_anti_aliased =
        (path == Path::AntiAliased || path == Path::AntiAliasedPlain || path == Path::AntiAliasedGivenPalette) ? 1 : 0;
    // AntiAliasedPlain switches off just these two steps; every other setting keeps the engine's
    // default.
    if (path == Path::AntiAliasedPlain) {
        shared.rejectShadowSegments = 0;
        shared.clusterColors = 0;
    }
    // The palette is installed only on the two given-palette paths, so the palette argument has no
    // effect on any other path.
    if (path == Path::AntiAliasedGivenPalette || path == Path::GivenPalette) {
        setPalette(*engine, palette);
        shared.useGivenPalette = 1;
    }
    // Set on every path, so only OverSegmentation runs with the flag on, whatever the engine's
    // default is.
    engine->segmenter.use_over_seg_diag_extr = path == Path::OverSegmentation ? 1 : 0;
    return engine;
}

// Sorting drops the order of the labels, so two runs or an expected list compare equal when the
// same colours come out under different label numbers.
std::vector<uint32_t> shapeColors(const CoreEngine& engine)
{
    std::vector<uint32_t> colors;
    for (int32_t i = 0; i < engine.shapeTable.shapes.size; ++i)
        colors.push_back(engine.shapeTable.shapes[i].packedColor());
    std::sort(colors.begin(), colors.end());
    return colors;
}

// Takes its argument by value and returns it sorted, so an expected list written inline can be
// compared with shapeColors.
std::vector<uint32_t> sorted(std::vector<uint32_t> v)
{
    std::sort(v.begin(), v.end());
    return v;
}

// The invariants every finished segmentation keeps: labels 0 .. maxLabel, each used,
// one shape per label, the shapes' pixels adding up to the image.
void expectConsistentResult(CoreEngine& engine, const std::string& what)
{
    SCOPED_TRACE(what);
    const PixelMap& map = engine.pixelMap;
    const int64_t total = map.labels.pixelCount();
    ASSERT_GE(map.maxLabel, 0);
    // One counter per label from 0 to maxLabel. Labels outside that range fail first, before they
    // can index the vector. An ASSERT inside a void helper ends only the helper, not the test that
    // called it.
    std::vector<int64_t> counts(size_t(map.maxLabel) + 1, 0);
    for (int64_t p = 0; p < total; ++p) {
        const int32_t label = map.labels.data[p];
        ASSERT_GE(label, 0);
        ASSERT_LE(label, map.maxLabel);
        ++counts[size_t(label)];
    }
    // Checked before the loop below indexes shapes by label.
    ASSERT_EQ(engine.shapeTable.shapes.size, map.maxLabel + 1);
    int64_t shapePixels = 0;
    for (int32_t i = 0; i <= map.maxLabel; ++i) {
        // A zero count would mean a label number that no pixel uses.
        EXPECT_GT(counts[size_t(i)], 0) << "label " << i;
        EXPECT_EQ(engine.shapeTable.shapes[i].pixelCount, counts[size_t(i)]) << "label " << i;
        shapePixels += engine.shapeTable.shapes[i].pixelCount;
    }
    // The per-label checks already match each shape's count to its label's count; this total also
    // ties them to the image size.
    EXPECT_EQ(shapePixels, total);
}

// The blend column (x 16, made of blended colour according to the plain-merging test below) is
// absorbed on both anti-aliased paths. The result is two regions, red and blue, and a palette of
// exactly two colours, with or without shadow rejection and clustering.
TEST(SegmenterAntiAliasing, BlendColumnJoinsItsSidesOnTheAntiAliasedPath)
{
    const BgraImage picture = blendColumnImage(32, 24, 16, kRed, kBlue);
    for (Path path : {Path::AntiAliased, Path::AntiAliasedPlain}) {
        SCOPED_TRACE(pathName(path));
        auto engine = engineFor(picture, path);
        // From the record tests below, the first flag keeps the pixel segment records and the
        // second builds shapes; this run builds shapes only.
        engine->segmenter.run(false, true, false);
        expectConsistentResult(*engine, pathName(path));
        EXPECT_EQ(engine->pixelMap.maxLabel, 1);
        EXPECT_EQ(shapeColors(*engine), sorted({kRed, kBlue}));
        EXPECT_EQ(engine->palette.colors.size, 2);
    }
}

// Without anti-aliasing the blended column stays a region of its own: three labels, with every row
// of x 16 in one region.
TEST(SegmenterAntiAliasing, PlainMergingKeepsTheBlendColumn)
{
    const BgraImage picture = blendColumnImage(32, 24, 16, kRed, kBlue);
    auto engine = engineFor(picture, Path::Plain);
    engine->segmenter.run(false, true, false);
    expectConsistentResult(*engine, "plain");
    ASSERT_EQ(engine->pixelMap.maxLabel, 2);
    const int32_t column = engine->pixelMap.labels.at(16, 0);
    for (int y = 0; y < 24; ++y)
        EXPECT_EQ(engine->pixelMap.labels.at(16, y), column);
    // 24 pixels is the full picture height, so the column's region holds the column and nothing
    // else.
    EXPECT_EQ(engine->shapeTable.shapes[column].pixelCount, 24);
    EXPECT_EQ(engine->shapeTable.shapes[column].packedColor(), picture.at(16, 0));
}

// The disc's blended edge pixels join the disc or the background on both anti-aliased paths. Plain
// merging leaves more than two regions, because the edge colours stay regions of their own.
TEST(SegmenterAntiAliasing, AntiAliasedDiscBecomesDiscAndBackground)
{
    const BgraImage picture = antiAliasedDisc(40, 36, 19.3, 17.6, 10.4, kRed, kBlue);
    for (Path path : {Path::AntiAliased, Path::AntiAliasedPlain}) {
        auto engine = engineFor(picture, path);
        engine->segmenter.run(false, true, false);
        expectConsistentResult(*engine, pathName(path));
        EXPECT_EQ(engine->pixelMap.maxLabel, 1) << pathName(path);
        EXPECT_EQ(shapeColors(*engine), sorted({kRed, kBlue})) << pathName(path);
    }
    auto plain = engineFor(picture, Path::Plain);
    plain->segmenter.run(false, true, false);
    expectConsistentResult(*plain, "plain");
    EXPECT_GT(plain->pixelMap.maxLabel, 1);
}

// A four-entry palette where only blue and red match the picture: the palette keeps all four
// entries, and each region's colour is exactly its palette entry.
TEST(SegmenterAntiAliasing, GivenPaletteColoursTheRegionsWithItsEntries)
{
    const BgraImage picture = antiAliasedDisc(40, 36, 19.3, 17.6, 10.4, kRed, kBlue);
    const std::vector<uint32_t> palette = {rgb(0, 0, 0), kBlue, kRed, rgb(255, 255, 255)};
    auto engine = engineFor(picture, Path::AntiAliasedGivenPalette, palette);
    engine->segmenter.run(false, true, false);
    expectConsistentResult(*engine, "anti-aliased with palette");
    EXPECT_EQ(engine->pixelMap.maxLabel, 1);
    // The given palette stays the palette.
    ASSERT_EQ(engine->palette.colors.size, 4);
    for (int32_t i = 0; i <= engine->pixelMap.maxLabel; ++i) {
        const Shape& shape = engine->shapeTable.shapes[i];
        // A negative index would mean no entry; it is checked before it indexes the expected
        // palette.
        ASSERT_GE(shape.paletteIndex, 0);
        EXPECT_EQ(shape.packedColor(), palette[size_t(shape.paletteIndex)]);
    }
}

// A cream dome with an anti-aliased round edge on a slate ground; a line two pixels
// high in the given colour runs along its flat bottom edge. A colour half way between
// cream and slate makes that line a blended edge instead.
BgraImage domeWithBottomLine(uint32_t line)
{
    // The dome is the upper half of a disc of radius 18, centred at (24, 26); its flat edge lies
    // on the line y = 26.
    const uint32_t cream = rgb(253, 233, 169);
    const uint32_t slate = rgb(60, 70, 90);
    const int w = 48, h = 36;
    BgraImage picture(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            // Rows 26 and 27, columns 6 to 41: 72 pixels of the line colour. The continue skips
            // sampling, so these pixels are never blended.
            if (y >= 26 && y < 28 && x >= 6 && x < 42) {
                picture.at(x, y) = line;
                continue;
            }
            // Each pixel is sampled on an 8 x 8 grid, and inside counts the 64 samples that fall
            // in the half disc.
            int inside = 0;
            for (int sy = 0; sy < 8; ++sy)
                for (int sx = 0; sx < 8; ++sx) {
                    // Samples sit at the centres of the sub-cells. v < 0 keeps only the upper
                    // half, so from row 26 down every sample has v >= 0 and the pixel is pure
                    // slate.
                    const double u = x + (sx + 0.5) / 8.0 - 24.0;
                    const double v = y + (sy + 0.5) / 8.0 - 26.0;
                    inside += (v < 0.0 && u * u + v * v <= 18.0 * 18.0) ? 1 : 0;
                }
            uint8_t bytes[4];
            for (int c = 0; c < 4; ++c) {
                const double a = double(uint8_t(cream >> (8 * c)));
                const double b = double(uint8_t(slate >> (8 * c)));
                // Each channel is mixed from slate to cream by inside / 64 and rounded to nearest.
                // For example, with 32 samples inside, a channel of 60 on slate and 253 on cream
                // gives floor(60 + 96.5 + 0.5) = 157, the first channel of the blend case below.
                bytes[c] = uint8_t(std::floor(b + inside / 64.0 * (a - b) + 0.5));
            }
            picture.at(x, y) = packBgra(bytes[0], bytes[1], bytes[2], bytes[3]);
        }
    return picture;
}

// The built-in segmentation settings at high (0) and medium (1) quality must turn anti-aliasing
// on. A line of its own colour keeps all 72 of its pixels under one label. A line in the
// dome-and-ground blend colour is merged as an edge instead.
TEST(SegmenterAntiAliasing, LineOfItsOwnColourAlongAnEdgeStaysARegion)
{
    // Logo with blended edges at high and medium quality, as the basic mode runs it.
    struct Case
    {
        const char* name;
        uint32_t line;
        bool kept;
    };
    const Case cases[] = {{"dark yellow line", rgb(233, 185, 19), true},
                          {"magenta line", rgb(180, 40, 120), true},
                          {"blend of dome and ground", rgb(157, 152, 130), false}};
    for (const int quality : {0, 1}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.name) + (quality == 0 ? ", high" : ", medium"));
            auto engine = std::make_unique<CoreEngine>();
            loadIntoEngine(*engine, domeWithBottomLine(c.line));
            engine->parameterRegistry.parse(std::string(BuiltInConfigTexts::text(
                BuiltInConfigTexts::indexFor(BuiltInConfigTexts::Segmentation, false, 1, quality))));
            ASSERT_EQ(engine->shared.is_anti_aliased, 1);
            engine->segmenter.run(false, true, false);
            expectConsistentResult(*engine, c.name);
            const PixelMap& map = engine->pixelMap;
            // (24, 26) lies on the line; (24, 20) inside the dome and (24, 32) on the ground below
            // the line.
            const int32_t line = map.labels.at(24, 26);
            const Shape& shape = engine->shapeTable.shapes[line];
            if (c.kept) {
                EXPECT_EQ(shape.packedColor(), c.line);
                for (int y = 26; y < 28; ++y)
                    for (int x = 6; x < 42; ++x)
                        EXPECT_EQ(map.labels.at(x, y), line) << x << ", " << y;
            } else {
                // The blended line must end up in the dome's region or the ground's region, either
                // one.
                EXPECT_TRUE(line == map.labels.at(24, 20) || line == map.labels.at(24, 32));
            }
        }
    }
}

// Each square has its own red, both nearest the palette's red entry. They are far apart, so they
// are two regions of entry 1, and the blue ground is a third region, of entry 2.
TEST(SegmenterGivenPalette, RegionsAreConnectedAreasOfOnePaletteColour)
{
    // Two red squares apart on blue: three regions, both squares with the red entry.
    BgraImage picture(20, 10);
    picture.fill(kBlue);
    for (int y = 2; y < 6; ++y)
        for (int x = 2; x < 6; ++x) {
            picture.at(x, y) = rgb(190, 40, 40);
            picture.at(x + 10, y) = rgb(210, 20, 50);
        }
    const std::vector<uint32_t> palette = {rgb(255, 255, 255), kRed, kBlue, rgb(0, 255, 0), rgb(0, 0, 0)};
    auto engine = engineFor(picture, Path::GivenPalette, palette);
    engine->segmenter.run(false, true, false);
    expectConsistentResult(*engine, "given palette");
    EXPECT_EQ(engine->pixelMap.maxLabel, 2);
    const PixelMap& map = engine->pixelMap;
    EXPECT_NE(map.labels.at(3, 3), map.labels.at(13, 3));
    for (int32_t i = 0; i <= map.maxLabel; ++i) {
        const Shape& shape = engine->shapeTable.shapes[i];
        ASSERT_GE(shape.paletteIndex, 0);
        EXPECT_EQ(shape.packedColor(), palette[size_t(shape.paletteIndex)]);
    }
    EXPECT_EQ(engine->shapeTable.shapes[map.labels.at(3, 3)].paletteIndex, 1);
    EXPECT_EQ(engine->shapeTable.shapes[map.labels.at(0, 0)].paletteIndex, 2);
    // Touching pixels of one palette colour share a region.
    for (int y = 0; y < 10; ++y) {
        for (int x = 0; x + 1 < 20; ++x) {
            if (engine->shapeTable.shapes[map.labels.at(x, y)].paletteIndex
                == engine->shapeTable.shapes[map.labels.at(x + 1, y)].paletteIndex) {
                EXPECT_EQ(map.labels.at(x, y), map.labels.at(x + 1, y));
            }
        }
    }
}

// With an empty given palette the run still ends with a palette that has entries, so its colours
// come from the picture instead.
TEST(SegmenterGivenPalette, EmptyGivenPaletteSegmentsAsWithoutPalette)
{
    const BgraImage picture = blendColumnImage(12, 8, 6, kRed, kBlue);
    for (Path path : {Path::GivenPalette, Path::AntiAliasedGivenPalette}) {
        auto engine = engineFor(picture, path, {});
        engine->segmenter.run(false, true, false);
        expectConsistentResult(*engine, pathName(path));
        EXPECT_GT(engine->palette.colors.size, 0) << pathName(path);
    }
}

// Every path must finish with a consistent result on single pixels, single rows and columns, and
// small pictures. A flat picture must give one region, label 0, in its own red.
TEST(SegmenterSmallImages, EveryPathFinishesOnTinyAndFlatImages)
{
    struct Picture
    {
        std::string name;
        BgraImage image;
    };
    std::vector<Picture> pictures;
    for (const auto& size : std::vector<std::pair<int, int>>{{1, 1}, {1, 7}, {7, 1}, {2, 2}, {9, 5}, {40, 30}}) {
        // The casts to uint8_t wrap, so the colours vary without any clamping: at x 6, y 4, 37 * 6
        // + 11 * 4 = 266 becomes 10.
        BgraImage varied(size.first, size.second);
        for (int y = 0; y < size.second; ++y)
            for (int x = 0; x < size.first; ++x)
                varied.at(x, y) =
                    rgb(uint8_t(37 * x + 11 * y), uint8_t(200 - 23 * y), uint8_t(90 + 50 * ((x + y) % 2)));
        const std::string dims = std::to_string(size.first) + "x" + std::to_string(size.second);
        pictures.push_back({dims + " varied", varied});
        BgraImage flat(size.first, size.second);
        flat.fill(kRed);
        pictures.push_back({dims + " flat", flat});
    }
    for (const Picture& picture : pictures) {
        for (Path path : {Path::AntiAliased, Path::AntiAliasedPlain, Path::AntiAliasedGivenPalette, Path::GivenPalette,
                          Path::OverSegmentation, Path::Plain}) {
            const std::string what = picture.name + ", " + pathName(path);
            auto engine = engineFor(picture.image, path);
            engine->segmenter.run(false, true, false);
            expectConsistentResult(*engine, what);
            if (picture.name.find("flat") != std::string::npos) {
                EXPECT_EQ(engine->pixelMap.maxLabel, 0) << what;
                EXPECT_EQ(engine->shapeTable.shapes[0].packedColor(), kRed) << what;
            }
        }
    }
}

// On both anti-aliased paths, module 4's reports must move forward in step order. Within one step
// the value must not fall, and every value must stay between 0 and 50.
TEST(SegmenterProgress, ModuleFourStepsNeverDecrease)
{
    const BgraImage picture = antiAliasedDisc(40, 36, 19.3, 17.6, 10.4, kRed, kBlue);
    for (Path path : {Path::AntiAliased, Path::AntiAliasedGivenPalette}) {
        SCOPED_TRACE(pathName(path));
        auto engine = engineFor(picture, path);
        // Made before the run, so the recorder sees every report the run makes.
        testsupport::ProgressRecorder recorder;
        engine->segmenter.run(false, true, false);
        // Step -1 opens the module and -2 closes it.
        auto order = [](int step) { return step == -1 ? -1 : (step == -2 ? 1000 : step); };
        // Below every mapped step, so the first report always passes the order check.
        int lastStep = -10;
        int lastValue = 0;
        bool sawEnd = false;
        int moduleFourReports = 0;
        for (const auto& t : recorder.triples) {
            if (t.module != 4)
                continue;
            ++moduleFourReports;
            const int step = order(t.step);
            ASSERT_GE(step, lastStep) << "step " << t.step << " after " << lastStep;
            if (step == lastStep) {
                EXPECT_GE(t.value, lastValue) << "step " << t.step;
            }
            EXPECT_GE(t.value, 0);
            EXPECT_LE(t.value, 50);
            lastStep = step;
            lastValue = t.value;
            sawEnd = sawEnd || t.step == -2;
        }
        // More than ten reports, so the order checks are not passing on a near-empty list.
        EXPECT_GT(moduleFourReports, 10);
        EXPECT_TRUE(sawEnd);
        // The driver's own reports open and close modules 2 and 6.
        ASSERT_FALSE(recorder.triples.empty());
        EXPECT_EQ(recorder.triples.front().module, 2);
        EXPECT_EQ(recorder.triples.back().module, 6);
        EXPECT_EQ(recorder.triples.back().step, -2);
    }
}

TEST(SegmenterProgress, DriverReportsOpenAndCloseModulesTwoAndSix)
{
    // The driver's own triples (modules 2 and 6) on every path; the given-palette path
    // reports its five steps between them, and it alone never enters the region merger.
    using Triple = std::tuple<int, int, int>;
    // Every path but the given-palette one reports only these three triples from modules 2 and 6.
    const std::vector<Triple> bare = {{2, -1, 0}, {6, -1, 0}, {6, -2, 0}};
    const std::vector<Triple> givenPaletteSteps = {{2, -1, 0}, {2, 0, 0}, {2, 1, 0},  {2, 2, 0},
                                                   {2, 3, 0},  {2, 4, 0}, {6, -1, 0}, {6, -2, 0}};
    const BgraImage picture = blendColumnImage(12, 8, 6, kRed, kBlue);
    for (Path path : {Path::AntiAliased, Path::GivenPalette, Path::OverSegmentation, Path::Plain}) {
        SCOPED_TRACE(pathName(path));
        auto engine = engineFor(picture, path);
        testsupport::ProgressRecorder recorder;
        engine->segmenter.run(false, true, false);
        std::vector<Triple> driver;
        bool merged = false;
        for (const auto& t : recorder.triples) {
            if (t.module == 2 || t.module == 6)
                driver.emplace_back(t.module, t.step, t.value);
            // Any report from module 3 counts as entering the region merger.
            merged = merged || t.module == 3;
        }
        EXPECT_EQ(driver, path == Path::GivenPalette ? givenPaletteSteps : bare);
        EXPECT_EQ(merged, path != Path::GivenPalette);
    }
}

// The textured disc is segmented twice on new engines; the label maps and the sorted shape colours
// must match exactly.
TEST(SegmenterDeterminism, TwoRunsGiveIdenticalLabelMaps)
{
    BgraImage picture = antiAliasedDisc(48, 40, 22.7, 19.1, 12.2, kRed, kBlue);
    // Some texture, so that many small regions reach the sub-pixel stage.
    for (int y = 0; y < picture.height; ++y)
        for (int x = 0; x < picture.width; ++x)
            if ((x * 7 + y * 13) % 11 == 0)
                picture.at(x, y) = rgb(uint8_t(30 + 4 * x), uint8_t(100 + 3 * y), uint8_t(60));
    for (Path path : {Path::AntiAliased, Path::Plain, Path::OverSegmentation}) {
        SCOPED_TRACE(pathName(path));
        auto first = engineFor(picture, path);
        first->segmenter.run(false, true, false);
        auto second = engineFor(picture, path);
        second->segmenter.run(false, true, false);
        ASSERT_EQ(first->pixelMap.maxLabel, second->pixelMap.maxLabel);
        EXPECT_TRUE(std::equal(first->pixelMap.labels.data, first->pixelMap.labels.data + picture.pixelCount(),
                               second->pixelMap.labels.data));
        EXPECT_EQ(shapeColors(*first), shapeColors(*second));
    }
}

// The renumbering and the colour sums run on the engine's pool in bands of rows: one
// thread and eight give the same regions, records and shapes on every path, on a
// picture tall enough for many bands, with areas crossing the seams between them.
TEST(SegmenterDeterminism, OneAndEightThreadsGiveIdenticalSegmentations)
{
    // 260 rows, so the work splits into many bands. The texture and the green stripes every 23
    // columns give regions that cross the seams between bands.
    BgraImage picture = antiAliasedDisc(90, 260, 45.3, 130.6, 38.2, kRed, kBlue);
    for (int y = 0; y < picture.height; ++y)
        for (int x = 0; x < picture.width; ++x) {
            if ((x * 7 + y * 13) % 11 == 0)
                picture.at(x, y) = rgb(uint8_t(30 + 2 * x), uint8_t(y % 200 + 20), uint8_t(60));
            else if (x % 23 == 4)
                picture.at(x, y) = rgb(40, 200, 90);
        }
    for (Path path :
         {Path::AntiAliased, Path::AntiAliasedGivenPalette, Path::GivenPalette, Path::OverSegmentation, Path::Plain}) {
        SCOPED_TRACE(pathName(path));
        auto one = engineFor(picture, path);
        one->threadPool.setThreadCount(1);
        // The first flag keeps the pixel segment records, so their counts, palette indices and
        // colour sums can be compared below.
        one->segmenter.run(true, true, false);
        auto eight = engineFor(picture, path);
        eight->threadPool.setThreadCount(8);
        eight->segmenter.run(true, true, false);
        ASSERT_EQ(one->pixelMap.maxLabel, eight->pixelMap.maxLabel);
        ASSERT_GT(one->pixelMap.maxLabel, 2);
        EXPECT_TRUE(std::equal(one->pixelMap.labels.data, one->pixelMap.labels.data + picture.pixelCount(),
                               eight->pixelMap.labels.data));
        // Also bounded by the record count, so a label beyond the kept records is never read.
        for (int32_t i = 0; i <= one->pixelMap.maxLabel && i < one->pixelSegmentation.segments.size; ++i) {
            const PixelSegment& a = one->pixelSegmentation.segment(i);
            const PixelSegment& b = eight->pixelSegmentation.segment(i);
            ASSERT_EQ(a.count, b.count) << "label " << i;
            ASSERT_EQ(a.paletteIndex, b.paletteIndex) << "label " << i;
            for (int c = 0; c < 4; ++c)
                ASSERT_EQ(a.sums[c], b.sums[c]) << "label " << i;
        }
        EXPECT_EQ(shapeColors(*one), shapeColors(*eight));
    }
}

// Turning off deferral of costs that are never read must leave the labels and colours unchanged.
// The three-colour palette takes effect only on the given-palette path, because engineFor installs
// it nowhere else.
TEST(SegmenterDeterminism, DeferredRingCostsChangeNothing)
{
    BgraImage picture = antiAliasedDisc(48, 40, 22.7, 19.1, 12.2, kRed, kBlue);
    for (int y = 0; y < picture.height; ++y)
        for (int x = 0; x < picture.width; ++x)
            if ((x * 5 + y * 3) % 17 == 0)
                picture.at(x, y) = rgb(uint8_t(90 + 3 * x), uint8_t(40 + 4 * y), uint8_t(200));
    for (Path path : {Path::AntiAliased, Path::AntiAliasedGivenPalette}) {
        SCOPED_TRACE(pathName(path));
        auto deferred = engineFor(picture, path, {kRed, kBlue, rgb(200, 200, 200)});
        deferred->segmenter.run(false, true, false);
        auto eager = engineFor(picture, path, {kRed, kBlue, rgb(200, 200, 200)});
        // Only the eager engine sets this flag; the other one keeps the value the engine starts
        // with.
        eager->segmenter.subPixelSegmenter.deferUnreadCosts = false;
        eager->segmenter.run(false, true, false);
        ASSERT_EQ(deferred->pixelMap.maxLabel, eager->pixelMap.maxLabel);
        EXPECT_TRUE(std::equal(deferred->pixelMap.labels.data, deferred->pixelMap.labels.data + picture.pixelCount(),
                               eager->pixelMap.labels.data));
        EXPECT_EQ(shapeColors(*deferred), shapeColors(*eager));
    }
}

// With keep-records on and build-shapes off, no shapes are made and one valid record per label is
// kept. The opposite flags build one shape per label and drop the records.
TEST(SegmenterRecords, KeepSegmentsAndBuildShapesFlags)
{
    const BgraImage picture = blendColumnImage(12, 8, 6, kRed, kBlue);
    auto engine = engineFor(picture, Path::Plain);
    // Emptied first, so shapes left over from before the run cannot make the zero count pass.
    engine->shapeTable.shapes.resize(0);
    engine->segmenter.run(true, false, false);
    EXPECT_EQ(engine->shapeTable.shapes.size, 0);
    EXPECT_EQ(engine->pixelSegmentation.segments.size, engine->pixelMap.maxLabel + 1);
    EXPECT_EQ(engine->pixelSegmentation.listValid, 1);

    engine->segmenter.run(false, true, false);
    EXPECT_EQ(engine->shapeTable.shapes.size, engine->pixelMap.maxLabel + 1);
    EXPECT_EQ(engine->pixelSegmentation.segments.size, 0);
    EXPECT_EQ(engine->pixelSegmentation.listValid, 0);
}

// Even with the pixel records kept, an anti-aliased run ends with no sub-pixel records, an empty
// sub-pixel work image and both unmixer sources cleared.
TEST(SegmenterRecords, AntiAliasedRunReleasesTheSubPixelRecordsAndTheUnmixerSource)
{
    const BgraImage picture = blendColumnImage(12, 8, 6, kRed, kBlue);
    auto engine = engineFor(picture, Path::AntiAliased);
    engine->segmenter.run(true, false, false);
    EXPECT_EQ(engine->subPixelSegmentation.subSegments.size, 0);
    EXPECT_EQ(engine->subPixelWorkImage.pixelCount(), 0);
    EXPECT_EQ(engine->pixelUnmixer.colorSource, nullptr);
    EXPECT_EQ(engine->pixelUnmixer.indexSource, nullptr);
}

TEST(SegmenterShapes, BuildShapesAfterAnEditGivesOneShapePerLabel)
{
    BgraImage picture(10, 6);
    picture.fill(kBlue);
    for (int y = 1; y < 5; ++y)
        for (int x = 1; x < 4; ++x)
            picture.at(x, y) = kRed;
    auto engine = engineFor(picture, Path::GivenPalette, {kBlue, kRed});
    engine->segmenter.run(true, true, false);
    ASSERT_EQ(engine->pixelMap.maxLabel, 1);

    // An edit: a red dot at (7, 2), then the records rebuilt as the edit path does.
    engine->workingImage.at(7, 2) = kRed;
    PixelSegmentation& seg = engine->pixelSegmentation;
    // Gives the dot the square's label although it does not touch the square, so one label covers
    // two separate areas.
    engine->pixelMap.labels.at(7, 2) = engine->pixelMap.labels.at(2, 2);
    seg.computeSegmentColors();
    engine->segmenter.buildShapes();
    // After these two calls the dot has a label of its own: three labels and three shapes.
    ASSERT_EQ(engine->pixelMap.maxLabel, 2);
    ASSERT_EQ(engine->shapeTable.shapes.size, 3);
    const int32_t dot = engine->pixelMap.labels.at(7, 2);
    const Shape& shape = engine->shapeTable.shapes[dot];
    EXPECT_EQ(shape.pixelCount, 1);
    EXPECT_EQ(shape.paletteIndex, 1);
    EXPECT_EQ(shape.packedColor(), kRed);
    // A one-pixel dot is not recorded as lying inside another shape, and its loop has no points.
    EXPECT_EQ(shape.enclosingShape, -1);
    EXPECT_EQ(shape.loop.size, 0);
}

TEST(SegmenterClassification, ClassifyImageRunsTheQuickPassAndKeepsItsRecords)
{
    const BgraImage picture = antiAliasedDisc(40, 36, 19.3, 17.6, 10.4, kRed, kBlue);
    auto engine = engineFor(picture, Path::GivenPalette);
    // After the base settings are parsed, useGivenPalette must still be 1, so the 0 checked after
    // classifyImage comes from the classification itself.
    engine->parameterRegistry.parse(std::string(BuiltInConfigTexts::text(BuiltInConfigTexts::BaseText)));
    ASSERT_EQ(engine->shared.useGivenPalette, 1);
    const int category = engine->classifyImage();
    EXPECT_GE(category, 0);
    EXPECT_LE(category, 2);
    EXPECT_EQ(engine->shared.useGivenPalette, 0);
    // The classification pass leaves its pixel records in place: one per label, and at least two
    // labels for the disc.
    EXPECT_GE(engine->pixelMap.maxLabel, 1);
    EXPECT_EQ(engine->pixelSegmentation.segments.size, engine->pixelMap.maxLabel + 1);
}

} // namespace
