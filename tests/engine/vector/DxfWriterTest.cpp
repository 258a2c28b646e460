/*
 * Tests the DXF writer by playing a small drawing, or a few shapes, through it and checking the
 * file it leaves. Output is compared with golden files and parsed back into a simplified Drawing
 * by the local groups/readDrawing helpers. It is also read by an external Python ezdxf reader,
 * reached through run and capture, whose entity listing must match the local parse. Each test gets
 * a fresh temporary folder from the fixture, so listing() shows only what that test wrote. Failure
 * tests check result 4, the failure text and that no partial or stray file remains.
 */
#include "DxfWriter.h"

#include "DxfStreamWriter.h"
#include "Palette.h"
#include "SmallDrawing.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <locale>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <sys/resource.h>
#include <vector>

namespace fs = std::filesystem;

namespace {

// Reads the whole file in binary mode so line endings stay as written; a file that cannot be
// opened gives an empty string.
std::string readBytes(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// The library names its version in the first comment; golden files hold a mask there.
std::string maskLibraryVersion(std::string text)
{
    // Group code 999 marks a DXF comment, so the key is that code's line plus the start of its
    // value; everything after "dxflib " up to the end of that line becomes "<version>". Only the
    // first match is masked.
    const std::string key = "999\ndxflib ";
    const size_t at = text.find(key);
    if (at != std::string::npos) {
        // If no newline follows, end is npos and the count is huge; replace stops at the string's
        // end, so the mask runs to the end.
        const size_t end = text.find('\n', at + key.size());
        text.replace(at + key.size(), end - at - key.size(), "<version>");
    }
    return text;
}

// With LUAR_UPDATE_GOLDEN set to any value, the golden file is overwritten with the actual text
// first, so the comparison passes and the file is regenerated. The ASSERT only returns from this
// helper, not from the calling test.
void expectGolden(const std::string& actual, const std::string& name)
{
    const fs::path golden = testsupport::testDataDirectory() / "dxf" / name;
    if (std::getenv("LUAR_UPDATE_GOLDEN")) {
        fs::create_directories(golden.parent_path());
        std::ofstream(golden, std::ios::binary) << actual;
    }
    ASSERT_TRUE(fs::exists(golden)) << golden;
    EXPECT_EQ(actual, readBytes(golden)) << "golden file " << golden;
}

// The group pairs of a DXF file.
std::vector<std::pair<int, std::string>> groups(const std::string& text)
{
    // A DXF file alternates a group-code line and a value line; pairs are read until either line
    // is missing, so an odd trailing line is dropped. std::stoi throws if a code line is not a
    // number.
    std::vector<std::pair<int, std::string>> pairs;
    std::istringstream in(text);
    std::string code;
    std::string value;
    while (std::getline(in, code) && std::getline(in, value))
        pairs.emplace_back(std::stoi(code), value);
    return pairs;
}

// A small, order-preserving digest of a written file, compared as a whole by the tests.
struct Drawing
{
    std::string insunits;
    std::vector<std::string> layers;   // layer table, in order
    std::vector<std::string> entities; // "TYPE layer x y ..." with six decimals
    std::map<std::string, int> entitiesPerLayer;
};

// Normalises number text so values such as "0.4166666666666667" and ezdxf's "%.6f" output compare
// as the same "0.416667".
std::string sixDecimals(const std::string& value)
{
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.6f", std::stod(value));
    return buffer;
}

// Reads what the writers' tests need: $INSUNITS, the layer table and the LINE and
// SPLINE entities with their layers and coordinates.
Drawing readDrawing(const std::string& text)
{
    // section and table hold the names that followed the latest SECTION and TABLE markers; they
    // are never cleared at ENDSEC, so each stays in force until the next marker.
    Drawing d;
    const auto pairs = groups(text);
    std::string section;
    std::string table;
    for (size_t i = 0; i < pairs.size(); ++i) {
        const auto& [code, value] = pairs[i];
        // The i + 1 checks stop a marker on the last pair from reading past the end.
        if (code == 0 && value == "SECTION" && i + 1 < pairs.size())
            section = pairs[i + 1].second;
        if (code == 0 && value == "TABLE" && i + 1 < pairs.size())
            table = pairs[i + 1].second;
        if (code == 9 && value == "$INSUNITS" && i + 1 < pairs.size())
            d.insunits = pairs[i + 1].second;
        if (section == "TABLES" && table == "LAYER" && code == 0 && value == "LAYER") {
            // Each code-2 value up to the next code 0 within a LAYER entry is a layer name.
            for (size_t j = i + 1; j < pairs.size() && pairs[j].first != 0; ++j)
                if (pairs[j].first == 2)
                    d.layers.push_back(pairs[j].second);
        }
        if (section == "ENTITIES" && code == 0 && (value == "LINE" || value == "SPLINE")) {
            std::string layer;
            std::string coordinates;
            // Code 8 gives the layer; codes 10/20 and 11/21 are appended in file order, so a LINE
            // gives start x y then end x y, and a SPLINE gives its control points pair by pair.
            for (size_t j = i + 1; j < pairs.size() && pairs[j].first != 0; ++j) {
                const int c = pairs[j].first;
                if (c == 8)
                    layer = pairs[j].second;
                else if (c == 10 || c == 20 || c == 11 || c == 21)
                    coordinates += " " + sixDecimals(pairs[j].second);
            }
            // For example "LINE shape0 0.000000 0.416667 0.333333 0.416667".
            d.entities.push_back(value + " " + layer + coordinates);
            ++d.entitiesPerLayer[layer];
        }
    }
    return d;
}

int run(const std::string& command)
{
    // The status from std::system is 0 when the command succeeds; all output is discarded through
    // the shell.
    return std::system((command + " >/dev/null 2>&1").c_str());
}

std::string quoted(const fs::path& path)
{
    // Single quotes keep paths with spaces, such as the temporary folder, as one shell argument.
    return "'" + path.string() + "'";
}

// A Python with the ezdxf package: the one on the path, else the system's.
std::string pythonWithEzdxf()
{
    // Tries the first Python on the path, then the system's. It returns an empty string when
    // neither can import ezdxf.
    for (const char* python : {"python3", "/usr/bin/python3"})
        if (run(std::string(python) + " -c 'import ezdxf'") == 0)
            return python;
    return "";
}

std::string capture(const std::string& command)
{
    // Collects everything the command prints to stdout; the exit status is ignored, and a failed
    // popen gives an empty string.
    std::string output;
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe)
        return output;
    char buffer[4096];
    size_t n;
    while ((n = fread(buffer, 1, sizeof buffer, pipe)) > 0)
        output.append(buffer, n);
    pclose(pipe);
    return output;
}

// Prints the audit error count first, then one line per modelspace entity in readDrawing's format.
// That format is type, layer, then coordinates to six decimals: LINE start and end, otherwise
// control-point x y pairs. This lets the listing be compared line for line.
const char* const kEzdxfListing = R"PY(
import sys, ezdxf
doc = ezdxf.readfile(sys.argv[1])
auditor = doc.audit()
print('errors', len(auditor.errors))
for e in doc.modelspace():
    if e.dxftype() == 'LINE':
        p = [e.dxf.start.x, e.dxf.start.y, e.dxf.end.x, e.dxf.end.y]
    else:
        p = [c for point in e.control_points for c in (point[0], point[1])]
    print(e.dxftype(), e.dxf.layer, ' '.join('%.6f' % v for v in p))
)PY";

// Entries are B, G, R, A, so {1, 0, 0, 1} is blue and {0, 0, 1, 1} is red.
Palette paletteOf(std::initializer_list<std::array<float, 4>> colors) // B, G, R, A
{
    Palette palette;
    palette.colors.resize(int32_t(colors.size()));
    int i = 0;
    for (const auto& c : colors)
        palette.colors[i++] = {c[0], c[1], c[2], c[3]};
    return palette;
}

ExporterSettings settingsFor(int cakeStackMode, int dxfMode)
{
    // Only the two modes are set; every other setting keeps its default.
    ExporterSettings settings;
    settings.cake_stack_mode = cakeStackMode;
    settings.dxf_mode = dxfMode;
    return settings;
}

// SetUp makes a new temporary folder for each test, and TearDown removes it with all the files
// written there.
class DxfWriterTest : public ::testing::Test
{
protected:
    void SetUp() override { dir = testsupport::makeTempDir("dxfwriter"); }
    void TearDown() override { fs::remove_all(dir); }

    // The small drawing with a palette of blue, red and a green that no written shape uses.
    std::string writeSmall(const ExporterSettings& settings, const std::string& name)
    {
        // The palette is local but outlives the writer's use of it, because playback ends before
        // this function returns.
        const Palette palette = paletteOf({{1, 0, 0, 1}, {0, 0, 1, 1}, {0, 1, 0, 1}});
        DxfWriter writer(dir / name);
        // The second argument is the shape count, which sets the width of the shapeN layer names;
        // the small drawing uses four.
        writer.setPalette(&palette, 4);
        // EXPECT rather than ASSERT, so the file is still read and returned when playback fails.
        EXPECT_EQ(testsupport::playSmallDrawing(writer, settings), 0);
        return readBytes(dir / name);
    }
    // Sorted names of everything in the test folder, used to prove no extra or temporary files
    // remain.
    std::vector<std::string> listing() const
    {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(dir))
            names.push_back(entry.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    }

    fs::path dir;
};

// A numpunct facet with comma decimals and dot thousands separators every three digits, installed
// globally to check that written numbers do not follow the process locale.
struct CommaDecimals : std::numpunct<char>
{
    char do_decimal_point() const override { return ','; }
    char do_thousands_sep() const override { return '.'; }
    std::string do_grouping() const override { return "\3"; }
};

} // namespace

TEST_F(DxfWriterTest, DrawingMatchesGoldenInEveryMode)
{
    // An empty entitiesPerLayer skips the count check for that case. In colour mode (2) layers are
    // named from the colour, listing only blue and red in palette order because green is unused.
    const struct
    {
        int cakeStackMode;
        int dxfMode;
        const char* golden;
        std::vector<std::string> layers;
        std::map<std::string, int> entitiesPerLayer;
    } cases[] = {
        // Colour layers in palette order, only for colours that shapes use.
        {2, 2, "small_cake2_dxf2.dxf", {"0", "color#0000ffff", "color#ff0000ff"}, {}},
        {1, 1, "small_cake1_dxf1.dxf", {"0", "shape0", "shape1", "shape2", "shape3"}, {}},
        {0,
         0,
         "small_cake0_dxf0.dxf",
         {"0", "shape0", "shape1", "shape2", "shape3"},
         {{"shape0", 4}, {"shape1", 4}, {"shape2", 4}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.golden);
        const std::string text = writeSmall(settingsFor(c.cakeStackMode, c.dxfMode), "small.dxf");
        expectGolden(maskLibraryVersion(text), c.golden);

        const Drawing d = readDrawing(text);
        // "1" is the DXF code for inches.
        EXPECT_EQ(d.insunits, "1"); // inches
        EXPECT_EQ(d.layers, c.layers);
        // Every layer that an entity names must also appear in the layer table.
        for (const auto& [layer, count] : d.entitiesPerLayer) {
            EXPECT_NE(std::find(d.layers.begin(), d.layers.end(), layer), d.layers.end()) << layer;
        }
        if (!c.entitiesPerLayer.empty()) {
            EXPECT_EQ(d.entitiesPerLayer, c.entitiesPerLayer);
        }
        // The first piece of the first shape: (0, 0) to (24, 0) in pixels, y flipped.
        ASSERT_FALSE(d.entities.empty());
        // In colour mode the first shape lands on the red layer; otherwise it lands on its own
        // shape layer.
        const std::string firstLayer = c.cakeStackMode == 2 ? "color#ff0000ff" : "shape0";
        // At 72 pixels per inch, 24 pixels is 0.333333; the drawing is 30 pixels high, so pixel y
        // 0 becomes (30 - 0) / 72 = 0.416667.
        EXPECT_EQ(d.entities[0], "LINE " + firstLayer + " 0.000000 0.416667 0.333333 0.416667");
    }
}

TEST_F(DxfWriterTest, CurvesAreSplinesOrRunsOfLinesWithSharedVertices)
{
    // Mode 0 keeps curves as SPLINE entities.
    const Drawing splines = readDrawing(writeSmall(settingsFor(0, 0), "splines.dxf"));
    // The S-curve of shape 0, control points in inches.
    EXPECT_EQ(splines.entities[1],
              "SPLINE shape0 0.333333 0.416667 0.444444 0.277778 0.222222 0.138889 0.333333 0.000000");

    // One curve written forwards by one shape and backwards by another, as a boundary
    // shared by two shapes is: both get the same vertices.
    std::map<int, size_t> linesPerMode;
    for (int mode : {1, 2}) {
        SCOPED_TRACE(mode);
        const fs::path file = dir / ("curve" + std::to_string(mode) + ".dxf");
        DxfWriter writer(file);
        // With no palette and two shapes, the layers are shape0 for the forward curve and shape1
        // for the backward one.
        writer.setPalette(nullptr, 2);
        const int extent[2] = {40, 30};
        ASSERT_EQ(writer.begin(extent, extent, settingsFor(1, mode)), 0);
        const uint8_t color[4] = {0, 0, 0, 255};
        const double* c = testsupport::kSmallDrawingCurve;
        // The same four control points in reverse order.
        const double backwards[8] = {c[6], c[7], c[4], c[5], c[2], c[3], c[0], c[1]};
        writer.beginShape(color, false, false);
        ASSERT_EQ(writer.curve(c, 1, false), 0);
        writer.beginShape(color, false, false);
        ASSERT_EQ(writer.curve(backwards, 1, true), 0);
        ASSERT_EQ(writer.end(), 0);

        std::vector<std::array<std::string, 4>> forwards;
        std::vector<std::array<std::string, 4>> reversed;
        // These modes write lines, so each entity has exactly four coordinates.
        for (const std::string& e : readDrawing(readBytes(file)).entities) {
            std::istringstream in(e);
            std::string type, layer;
            std::array<std::string, 4> p;
            in >> type >> layer >> p[0] >> p[1] >> p[2] >> p[3];
            // Lines of the backward shape have their ends swapped and are put at the front. The
            // list then runs in the forward direction, and it must equal the forward one vertex
            // for vertex.
            if (layer == "shape0")
                forwards.push_back(p);
            else
                reversed.insert(reversed.begin(), {p[2], p[3], p[0], p[1]});
        }
        EXPECT_GT(forwards.size(), 2u);
        EXPECT_EQ(forwards, reversed);
        // It starts at pixel x 24 (0.333333 inches) and ends at pixel y 30, which maps to 0 with a
        // height of 30.
        EXPECT_EQ(forwards.front()[0], "0.333333");
        EXPECT_EQ(forwards.back()[3], "0.000000");
        linesPerMode[mode] = forwards.size();
    }
    // Mode 2 breaks the curve into more lines than mode 1.
    EXPECT_GT(linesPerMode[2], linesPerMode[1]);
}

TEST_F(DxfWriterTest, StraightCurveBecomesOneLine)
{
    DxfWriter writer(dir / "straight.dxf");
    const int extent[2] = {144, 144};
    ASSERT_EQ(writer.begin(extent, extent, settingsFor(1, 2)), 0);
    const uint8_t color[4] = {1, 2, 3, 255};
    writer.beginShape(color, false, false);
    // Collinear control points from (0, 0) to (72, 72) pixels.
    const double points[8] = {0, 0, 24, 24, 48, 48, 72, 72};
    ASSERT_EQ(writer.curve(points, 1, false), 0);
    writer.endShape(color, false, false);
    ASSERT_EQ(writer.end(), 0);
    const Drawing d = readDrawing(readBytes(dir / "straight.dxf"));
    ASSERT_EQ(d.entities.size(), 1u);
    // With a height of 144 pixels, (0, 0) maps to (0, 2) inches and (72, 72) maps to (1, 1).
    EXPECT_EQ(d.entities[0], "LINE shape0 0.000000 2.000000 1.000000 1.000000");
}

TEST_F(DxfWriterTest, LayerNamesAndPointMapping)
{
    DxfWriter writer(dir / "names.dxf");
    // Layer numbers are zero-padded to the digits of the last index: 150 shapes give shape000 to
    // shape149, 10 give shape00 to shape09, 9 give shape0 to shape8, and 0 shapes give shape0.
    for (const auto& [count, first, last] : {std::tuple{150, "shape000", "shape149"}, std::tuple{9, "shape0", "shape8"},
                                             std::tuple{10, "shape00", "shape09"}, std::tuple{0, "shape0", "shape0"}}) {
        writer.setPalette(nullptr, count);
        EXPECT_EQ(writer.shapeLayerName(0), first);
        EXPECT_EQ(writer.shapeLayerName(count > 0 ? count - 1 : 0), last);
    }
    // Each argument becomes two lowercase hex digits, in the order given.
    EXPECT_EQ(DxfWriter::colorLayerName(0xff, 0x80, 0x00, 0x0a), "ff80000a");

    const int extent[2] = {100, 144};
    ASSERT_EQ(writer.begin(extent, extent, ExporterSettings{}), 0);
    double x = 0;
    double y = 0;
    // Pixel (72, 0) in a 144-pixel-high drawing maps to x = 72 / 72 = 1 and y = (144 - 0) / 72 =
    // 2.
    writer.toDrawingUnits(72, 0, x, y);
    EXPECT_DOUBLE_EQ(x, 1.0);
    EXPECT_DOUBLE_EQ(y, 2.0);
}

TEST_F(DxfWriterTest, FaintShapesAddNothing)
{
    DxfWriter writer(dir / "faint.dxf");
    writer.setPalette(nullptr, 2);
    const int extent[2] = {10, 10};
    ASSERT_EQ(writer.begin(extent, extent, settingsFor(1, 2)), 0);
    const uint8_t faint[4] = {0, 0, 0, 50};
    const uint8_t solid[4] = {0, 0, 0, 51};
    // Alpha 50 is refused and 51 accepted, so 51 is the lowest alpha that is written.
    EXPECT_FALSE(writer.acceptColor(faint));
    ASSERT_TRUE(writer.acceptColor(solid));
    writer.beginShape(solid, false, false);
    ASSERT_EQ(writer.line(0, 0, 1, 1, 1), 0);
    writer.endShape(solid, false, false);
    ASSERT_EQ(writer.end(), 0);
    const Drawing d = readDrawing(readBytes(dir / "faint.dxf"));
    // In a 10-pixel-high drawing, (0, 0) and (1, 1) map to (0, 10/72) and (1/72, 9/72); the faint
    // colour produces no entity.
    EXPECT_EQ(d.entities, std::vector<std::string>{"LINE shape0 0.000000 0.138889 0.013889 0.125000"});
}

TEST_F(DxfWriterTest, IndependentReaderAcceptsAndAgrees)
{
    const std::string python = pythonWithEzdxf();
    if (python.empty())
        GTEST_FAIL() << "a python3 with the ezdxf package is needed (Debian package python3-ezdxf)";
    const fs::path script = dir / "listing.py";
    std::ofstream(script) << kEzdxfListing;
    for (const auto& settings : {settingsFor(2, 2), settingsFor(1, 1), settingsFor(0, 0)}) {
        SCOPED_TRACE(settings.cake_stack_mode);
        const std::string text = writeSmall(settings, "small.dxf");
        const fs::path file = dir / "small.dxf";
        if (settings.cake_stack_mode == 2) {
            // The command-line audit is only run on colour mode; the script's own audit covers all
            // three modes.
            EXPECT_EQ(run(python + " -m ezdxf audit " + quoted(file)), 0);
        }

        // stderr is merged into the captured output so that a Python error shows in the failure
        // message and breaks the "errors 0" line.
        const std::string output = capture(python + " " + quoted(script) + " " + quoted(file) + " 2>&1");
        std::istringstream lines(output);
        std::string first;
        std::getline(lines, first);
        EXPECT_EQ(first, "errors 0") << output;
        std::vector<std::string> theirs;
        for (std::string line; std::getline(lines, line);)
            theirs.push_back(line);
        // Two independent readers must see the same entities, layers and coordinates.
        EXPECT_EQ(theirs, readDrawing(text).entities);
    }
}

TEST_F(DxfWriterTest, LineTypesCarryTheirDashPatternsForAnIndependentReader)
{
    const std::string python = pythonWithEzdxf();
    if (python.empty())
        GTEST_FAIL() << "a python3 with the ezdxf package is needed (Debian package python3-ezdxf)";
    writeSmall(settingsFor(1, 1), "types.dxf");
    const fs::path script = dir / "linetypes.py";
    // For each line type the script prints its name, the code-73 element count, the code-40 total
    // length, and the code-49 dash elements.
    std::ofstream(script) << R"PY(
import sys, ezdxf
doc = ezdxf.readfile(sys.argv[1])
for lt in doc.linetypes:
    tags = lt.pattern_tags.tags
    count = [t.value for t in tags if t.code == 73]
    length = [t.value for t in tags if t.code == 40]
    dashes = [t.value for t in tags if t.code == 49]
    print(lt.dxf.name, count[0] if count else 0, length[0] if length else 0.0, *dashes)
)PY";
    const std::string output = capture(python + " " + quoted(script) + " " + quoted(dir / "types.dxf") + " 2>&1");
    std::map<std::string, std::vector<double>> read;
    std::vector<std::string> order;
    std::istringstream lines(output);
    for (std::string line; std::getline(lines, line);) {
        std::istringstream fields(line);
        std::string name;
        int count = 0;
        double length = 0.0;
        fields >> name >> count >> length;
        std::vector<double> dashes;
        for (double d; fields >> d;)
            dashes.push_back(d);
        // The declared element count must match the number of dash values read.
        ASSERT_EQ(int(dashes.size()), count) << line;
        double sum = 0.0;
        for (double d : dashes)
            sum += std::fabs(d);
        // The total pattern length must equal the sum of the absolute dash and gap lengths.
        EXPECT_NEAR(length, sum, 1e-12) << line;
        order.push_back(name);
        read[name] = dashes;
    }
    const std::vector<std::string> names = {
        "BYBLOCK",  "BYLAYER",   "CONTINUOUS", "ACAD_ISO02W100", "ACAD_ISO03W100", "ACAD_ISO04W100", "ACAD_ISO05W100",
        "BORDER",   "BORDER2",   "BORDERX2",   "CENTER",         "CENTER2",        "CENTERX2",       "DASHDOT",
        "DASHDOT2", "DASHDOTX2", "DASHED",     "DASHED2",        "DASHEDX2",       "DIVIDE",         "DIVIDE2",
        "DIVIDEX2", "DOT",       "DOT2",       "DOTX2"};
    // The line-type table must hold exactly these names in this order.
    ASSERT_EQ(order, names) << output;
    for (const char* solid : {"BYBLOCK", "BYLAYER", "CONTINUOUS"})
        EXPECT_TRUE(read[solid].empty()) << solid;
    // Every other type alternates a dash or dot with a gap, beginning with the dash.
    for (size_t i = 3; i < names.size(); ++i) {
        const std::vector<double>& d = read[names[i]];
        ASSERT_GE(d.size(), 2u) << names[i];
        ASSERT_EQ(d.size() % 2, 0u) << names[i];
        for (size_t k = 0; k < d.size(); ++k)
            EXPECT_TRUE(k % 2 == 0 ? d[k] >= 0.0 : d[k] < 0.0) << names[i] << " element " << k;
    }
    // The standard lengths: the base patterns in inches, the ISO ones in millimetres.
    EXPECT_EQ(read["DASHED"], (std::vector<double>{0.5, -0.25}));
    EXPECT_EQ(read["DOT"], (std::vector<double>{0.0, -0.25}));
    EXPECT_EQ(read["DASHDOT"], (std::vector<double>{0.5, -0.25, 0.0, -0.25}));
    EXPECT_EQ(read["CENTER"], (std::vector<double>{1.25, -0.25, 0.25, -0.25}));
    EXPECT_EQ(read["BORDER"], (std::vector<double>{0.5, -0.25, 0.5, -0.25, 0.0, -0.25}));
    EXPECT_EQ(read["DIVIDE"], (std::vector<double>{0.5, -0.25, 0.0, -0.25, 0.0, -0.25}));
    EXPECT_EQ(read["ACAD_ISO02W100"], (std::vector<double>{12.0, -3.0}));
    EXPECT_EQ(read["ACAD_ISO03W100"], (std::vector<double>{12.0, -18.0}));
    EXPECT_EQ(read["ACAD_ISO04W100"], (std::vector<double>{24.0, -3.0, 0.5, -3.0}));
    EXPECT_EQ(read["ACAD_ISO05W100"], (std::vector<double>{24.0, -3.0, 0.5, -3.0, 0.5, -3.0}));
    // The "2" variant is the base pattern at half size, "X2" at twice the size; the one
    // exception is the centre line, whose long dash keeps more than half (0.75 of 1.25).
    for (const char* base : {"BORDER", "DASHDOT", "DASHED", "DIVIDE", "DOT", "CENTER"}) {
        const std::vector<double>& b = read[base];
        const std::vector<double>& half = read[std::string(base) + "2"];
        const std::vector<double>& twice = read[std::string(base) + "X2"];
        ASSERT_EQ(half.size(), b.size()) << base;
        ASSERT_EQ(twice.size(), b.size()) << base;
        for (size_t k = 0; k < b.size(); ++k) {
            // The centre line's first element is skipped here and checked separately, since it is
            // 0.75 rather than 1.25 / 2 = 0.625.
            if (std::string(base) != "CENTER" || k != 0) {
                EXPECT_EQ(half[k], b[k] / 2) << base << " element " << k;
            }
            EXPECT_EQ(twice[k], b[k] * 2) << base << " element " << k;
        }
    }
    EXPECT_EQ(read["CENTER2"][0], 0.75);
    // The full audit must also accept the line-type table.
    EXPECT_EQ(run(python + " -m ezdxf audit " + quoted(dir / "types.dxf")), 0);
}

TEST_F(DxfWriterTest, NumbersIgnoreTheProcessLocale)
{
    const std::string plain = writeSmall(settingsFor(1, 2), "plain.dxf");
    // The previous global locale is restored right after writing, before any check can stop the
    // test.
    const std::locale previous = std::locale::global(std::locale(std::locale::classic(), new CommaDecimals));
    const std::string german = writeSmall(settingsFor(1, 2), "german.dxf");
    std::locale::global(previous);
    EXPECT_EQ(german, plain);
    // The results show real formatting with a dot decimal, at least one digit after it (100.0) and
    // full precision for 1/3.
    EXPECT_EQ(DxfStreamWriter::formatReal(1.25), "1.25");
    EXPECT_EQ(DxfStreamWriter::formatReal(100.0), "100.0");
    EXPECT_EQ(DxfStreamWriter::formatReal(1.0 / 3.0), "0.3333333333333333");
}

TEST_F(DxfWriterTest, UnwritableTargetGivesResult4AndNoFile)
{
    const fs::path missing = dir / "no such folder" / "out.dxf";
    {
        // The inner scope destroys the writer before the file's absence is checked.
        DxfWriter writer(missing);
        testing::internal::CaptureStderr();
        // Result 4 means the target could not be written; nothing may be printed, and the reason
        // goes into failure.
        EXPECT_EQ(testsupport::playSmallDrawing(writer, ExporterSettings{}), 4);
        EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
        EXPECT_EQ(writer.failure, "no such folder");
    }
    // A failed open must not leave the target, or its folder, behind.
    EXPECT_FALSE(fs::exists(missing));

    fs::create_directory(dir / "taken.dxf");
    {
        DxfWriter writer(dir / "taken.dxf");
        EXPECT_EQ(testsupport::playSmallDrawing(writer, ExporterSettings{}), 4);
        EXPECT_EQ(writer.failure, "is a folder");
    }
    // The folder in the target's place is left as it was, and listing() shows no other file
    // created beside it.
    EXPECT_TRUE(fs::is_directory(dir / "taken.dxf"));
    EXPECT_EQ(listing(), std::vector<std::string>{"taken.dxf"});
}

TEST_F(DxfWriterTest, WriteFailureKeepsTheExistingFile)
{
    const fs::path target = dir / "existing.dxf";
    std::ofstream(target) << "old contents";
    // A file-size limit makes writing fail part way, as a full disk would.
    const int result = testsupport::withFileSizeLimit(2000, [&] {
        DxfWriter writer(target);
        return testsupport::playSmallDrawing(writer, ExporterSettings{});
    });
    EXPECT_EQ(result, 4);
    // The old file keeps its contents and no other file is left in the folder.
    EXPECT_EQ(readBytes(target), "old contents");
    EXPECT_EQ(listing(), std::vector<std::string>{"existing.dxf"});
}

TEST_F(DxfWriterTest, TargetNameIsCreatedExactly)
{
    // In C++20 a u8 literal is an array of char8_t, so it is reinterpreted as char to build a
    // std::string of the same UTF-8 bytes.
    const std::string name = reinterpret_cast<const char*>(u8"Zeichnung Größe 日本.dxf");
    {
        DxfWriter writer(fs::path(dir.string() + "/" + name));
        EXPECT_EQ(testsupport::playSmallDrawing(writer, ExporterSettings{}), 0);
    }
    // The created name must match these bytes exactly, with no characters replaced or normalised.
    EXPECT_EQ(listing(), std::vector<std::string>{name});
}
