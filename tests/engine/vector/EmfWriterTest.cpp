/*
 * Tests the EMF writer by writing drawings into a temporary folder and reading the bytes back as a
 * chain of little-endian records. EmfDump splits a file into records and turns each into one text
 * line, and expectGolden compares that text with stored files. When LUAR_UPDATE_GOLDEN is set,
 * expectGolden rewrites those files first. Other tests check the header totals, the mapping of
 * points to device units, the alpha cut-off, rendering through external converters, the size of
 * the handle table, and that an unwritable or failing target leaves existing files and folders as
 * they were. SetUp gives each test its own folder, and TearDown removes it.
 */
#include "EmfWriter.h"

#include "SmallDrawing.h"
#include "TestSupport.h"

#include <Magick++.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <csignal>
#include <cstdlib>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <sys/resource.h>
#include <vector>

namespace fs = std::filesystem;

namespace {

// Reads the whole file in binary mode; if the file cannot be opened the stream yields no
// characters and the result is empty.
std::string readBytes(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Builds the value little-endian, starting from the highest byte and shifting it up as lower bytes
// are ORed in: bytes 01 02 03 04 give 0x04030201. Callers must keep at + 4 within the string.
uint32_t word(const std::string& bytes, size_t at)
{
    uint32_t v = 0;
    for (int i = 3; i >= 0; --i)
        v = (v << 8) | uint8_t(bytes[at + size_t(i)]);
    return v;
}

// Types missing from this map are printed as TYPE followed by the number. The static map is built
// once, on the first call.
const std::map<uint32_t, std::string>& recordNames()
{
    static const std::map<uint32_t, std::string> names = {
        {1, "HEADER"},         {5, "POLYBEZIERTO"},
        {9, "SETWINDOWEXTEX"}, {11, "SETVIEWPORTEXTEX"},
        {14, "EOF"},           {17, "SETMAPMODE"},
        {27, "MOVETOEX"},      {37, "SELECTOBJECT"},
        {38, "CREATEPEN"},     {39, "CREATEBRUSHINDIRECT"},
        {40, "DELETEOBJECT"},  {54, "LINETO"},
        {59, "BEGINPATH"},     {60, "ENDPATH"},
        {62, "FILLPATH"},      {63, "STROKEANDFILLPATH"},
        {70, "GDICOMMENT"},
    };
    return names;
}

// One line per record: its name and every 32-bit field as a signed number (the header's
// description as text), so the dump shows every byte of the file.
struct EmfDump
{
    std::vector<std::string> lines;
    std::vector<uint32_t> types;
    std::string error;

    // Each record starts with a type word and a size word that covers the whole record, those 8
    // bytes included. Parsing stops at the first problem and sets `error`, keeping the lines
    // parsed so far.
    explicit EmfDump(const std::string& bytes)
    {
        size_t at = 0;
        while (at < bytes.size()) {
            if (at + 8 > bytes.size()) {
                error = "truncated record at " + std::to_string(at);
                return;
            }
            const uint32_t type = word(bytes, at);
            const uint32_t size = word(bytes, at + 4);
            // A size of 0 would never advance `at`, and a size that is not a multiple of 4 or runs
            // past the end would make the field loop read outside the record.
            if (size < 8 || size % 4 != 0 || at + size > bytes.size()) {
                error = "bad record size " + std::to_string(size) + " at " + std::to_string(at);
                return;
            }
            auto name = recordNames().find(type);
            std::ostringstream line;
            line << (name != recordNames().end() ? name->second : "TYPE" + std::to_string(type)) << " " << size << ":";
            size_t fieldsEnd = at + size;
            // The header keeps its description's length in characters at offset 60 and its offset
            // from the record start at 64; the words before the description are printed as fields.
            if (type == 1) {
                const uint32_t descriptionChars = word(bytes, at + 60);
                const uint32_t descriptionOffset = word(bytes, at + 64);
                // Each character takes two bytes, so 10 characters at offset 108 need a record of
                // at least 128 bytes.
                if (descriptionChars && descriptionOffset + 2 * descriptionChars > size) {
                    error = "description outside the header";
                    return;
                }
                fieldsEnd = descriptionChars ? at + descriptionOffset : at + size;
                for (size_t f = at + 8; f < fieldsEnd; f += 4)
                    line << " " << int32_t(word(bytes, f));
                line << " \"";
                for (uint32_t c = 0; c < descriptionChars; ++c) {
                    // Only the low byte of each two-byte character is printed, and NUL characters
                    // appear as \0, so terminators stay visible in the golden text.
                    const char ch = bytes[fieldsEnd + 2 * c];
                    if (ch == 0)
                        line << "\\0";
                    else
                        line << ch;
                }
                line << "\"";
            } else {
                for (size_t f = at + 8; f < fieldsEnd; f += 4)
                    line << " " << int32_t(word(bytes, f));
            }
            lines.push_back(line.str());
            types.push_back(type);
            at += size;
        }
    }
    std::string text() const
    {
        std::string all;
        for (const std::string& l : lines)
            all += l + "\n";
        return all;
    }
    // Number of records of the given type.
    int count(uint32_t type) const { return int(std::count(types.begin(), types.end(), type)); }
};

// With LUAR_UPDATE_GOLDEN set to any value, the golden file is first overwritten with `actual`, so
// the comparison then passes. Without it, a missing golden file fails.
void expectGolden(const std::string& actual, const std::string& name)
{
    const fs::path golden = testsupport::testDataDirectory() / "emf" / name;
    if (std::getenv("LUAR_UPDATE_GOLDEN")) {
        fs::create_directories(golden.parent_path());
        std::ofstream(golden, std::ios::binary) << actual;
    }
    // ASSERT_TRUE returns only from this helper; the calling test goes on after a failure.
    ASSERT_TRUE(fs::exists(golden)) << golden;
    EXPECT_EQ(actual, readBytes(golden)) << "golden file " << golden;
}

// Output and errors are discarded; the raw std::system status is 0 only when the shell command
// succeeded.
int run(const std::string& command)
{
    return std::system((command + " >/dev/null 2>&1").c_str());
}

bool haveTool(const std::string& name)
{
    // command -v succeeds only when the shell finds the program on the path.
    return run("command -v " + name) == 0;
}

std::string quoted(const fs::path& path)
{
    // Single quotes keep the spaces in test paths, such as "no such folder", inside one shell
    // word.
    return "'" + path.string() + "'";
}

class EmfWriterTest : public ::testing::Test
{
protected:
    void SetUp() override { dir = testsupport::makeTempDir("emfwriter"); }
    void TearDown() override { fs::remove_all(dir); }

    // Plays the shared small drawing, expects result 0 and returns the written bytes.
    std::string writeSmall(const ExporterSettings& settings, const std::string& name)
    {
        EmfWriter writer(dir / name);
        EXPECT_EQ(testsupport::playSmallDrawing(writer, settings), 0);
        return readBytes(dir / name);
    }
    // Sorted so that comparisons do not depend on directory order.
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

ExporterSettings settingsFor(int cakeStackMode, int strokingMode)
{
    ExporterSettings settings;
    settings.cake_stack_mode = cakeStackMode;
    settings.shape_stroking_mode = strokingMode;
    return settings;
}

} // namespace

// Every case writes small.emf in the same folder, so each case overwrites the previous one.
TEST_F(EmfWriterTest, RecordSequenceMatchesGoldenInEveryMode)
{
    const struct
    {
        int cakeStackMode;
        int strokingMode;
        const char* golden;
    } cases[] = {
        {2, 1, "small_mode2.txt"},
        {1, 1, "small_mode1.txt"},
        {0, 1, "small_mode0.txt"},
        {2, 0, "small_mode2_stroked.txt"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.golden);
        const std::string bytes = writeSmall(settingsFor(c.cakeStackMode, c.strokingMode), "small.emf");
        const EmfDump dump(bytes);
        ASSERT_EQ(dump.error, "");
        expectGolden(dump.text(), c.golden);

        // The header's totals describe the file as written.
        ASSERT_GE(bytes.size(), 108u);
        // Offset 48 holds the total size in bytes and offset 52 the record count, which the dump
        // gives because it makes one line per record. The 108-byte check keeps these reads inside
        // the string.
        EXPECT_EQ(word(bytes, 48), bytes.size());
        EXPECT_EQ(word(bytes, 52), dump.lines.size());
        // The file must open with the header record and close with the end-of-file record.
        EXPECT_EQ(dump.types.front(), 1u);
        EXPECT_EQ(dump.types.back(), 14u);
        EXPECT_EQ(word(bytes, 40), 0x464D4520u); // " EMF"

        // Groups are marked only when shapes are grouped by colour: two red shapes in
        // one group, the blue one alone, the faint green one not written at all.
        const int comments = c.cakeStackMode == 2 ? 4 : 0;
        EXPECT_EQ(dump.count(EmfRecorder::kGdiComment), comments);
        // Three shapes are written, so there are three paths; the stroking mode decides whether
        // each path is stroked and filled or only filled.
        EXPECT_EQ(dump.count(EmfRecorder::kBeginPath), 3);
        EXPECT_EQ(dump.count(EmfRecorder::kStrokeAndFillPath), c.strokingMode == 0 ? 3 : 0);
        EXPECT_EQ(dump.count(EmfRecorder::kFillPath), c.strokingMode == 0 ? 0 : 3);
        // Hole loops start a new figure of the shape's path.
        EXPECT_EQ(dump.count(EmfRecorder::kMoveToEx), c.cakeStackMode == 0 ? 3 : 4);
    }
}

// The expected numbers follow from 35.2777… device units per pixel, truncated. x = 10 gives 352;
// the extent 100 × 50 gives 3527 × 1763; y counts up from the bottom, so y = 20 gives 35.2777 × 30
// = 1058.
TEST_F(EmfWriterTest, MapsPointsAndExtentsToHundredthsOfAMillimetre)
{
    EmfWriter writer(dir / "map.emf");
    const int extent[2] = {100, 50};
    ASSERT_EQ(writer.begin(extent, extent, ExporterSettings{}), 0);
    int32_t x = 0;
    int32_t y = 0;
    writer.toDevice(10, 20, x, y);
    EXPECT_EQ(x, 352);
    EXPECT_EQ(y, 1058); // 35.27777778 * (50 - 20), truncated
    ASSERT_EQ(writer.end(), 0);

    const EmfDump dump(readBytes(dir / "map.emf"));
    // The header, the three mapping records checked below and one closing record: begin and end
    // alone write no drawing.
    ASSERT_EQ(dump.lines.size(), 5u);
    // Size 12 is the 8 bytes of type and size plus one field; the extents take 16 bytes for two
    // fields.
    EXPECT_EQ(dump.lines[1], "SETMAPMODE 12: 3");
    EXPECT_EQ(dump.lines[2], "SETWINDOWEXTEX 16: 3527 1763");
    EXPECT_EQ(dump.lines[3], "SETVIEWPORTEXTEX 16: 3527 1763");

    EmfWriter tall(dir / "tall.emf");
    const int tallExtent[2] = {10, 100};
    ASSERT_EQ(tall.begin(tallExtent, tallExtent, ExporterSettings{}), 0);
    // x depends only on the point, so it stays 352, while y flips against the new height: 35.2777
    // × (100 − 20) = 2822.2, truncated to 2822.
    tall.toDevice(10, 20, x, y);
    EXPECT_EQ(x, 352);
    EXPECT_EQ(y, 2822);
    // colorRef puts byte 0 in bits 16–23 and byte 2 in the low byte, and it drops byte 3.
    EXPECT_EQ(EmfWriter::colorRef(std::array<uint8_t, 4>{0x10, 0x20, 0x30, 0xff}.data()), 0x102030u);
}

TEST_F(EmfWriterTest, FaintShapesAreNotWritten)
{
    EmfWriter writer(dir / "a.emf");
    const uint8_t faint[4] = {0, 0, 0, 50};
    const uint8_t visible[4] = {0, 0, 0, 51};
    // Only alpha differs between the two colours, so the cut-off lies between 50 and 51.
    EXPECT_FALSE(writer.acceptColor(faint));
    EXPECT_TRUE(writer.acceptColor(visible));
}

// The test fails instead of skipping when a tool is missing, because GTEST_FAIL returns from the
// test. It converts EMF to SVG and SVG to PNG, then samples known points of the drawing.
TEST_F(EmfWriterTest, ConvertersReadItAndTheRenderingIsUpright)
{
    if (!haveTool("emf2svg-conv") || !haveTool("rsvg-convert"))
        GTEST_FAIL() << "emf2svg-conv and rsvg-convert are needed (packages emf2svg and librsvg2-bin)";
    writeSmall(settingsFor(2, 1), "small.emf");
    const fs::path svg = dir / "small.svg";
    const fs::path png = dir / "small.png";
    ASSERT_EQ(run("emf2svg-conv -i " + quoted(dir / "small.emf") + " -o " + quoted(svg)), 0);
    const std::string text = readBytes(svg);
    EXPECT_NE(text.find("<path"), std::string::npos);
    ASSERT_EQ(run("rsvg-convert -o " + quoted(png) + " " + quoted(svg)), 0);

    // The converter draws at 96 pixels per inch: 4/3 pixel per engine pixel.
    Magick::Image image;
    image.read(png.string());
    auto colorAt = [&](double x, double y) {
        // Engine point (12, 8) becomes PNG pixel (16, 10) after truncation. Blue there and red at
        // (12, 22) show that the picture is not flipped vertically.
        const Magick::ColorRGB c = image.pixelColor(ssize_t(x * 4 / 3), ssize_t(y * 4 / 3));
        // Channels run from 0 to 1 in the library and are rounded to 0–255.
        return std::array<int, 3>{int(c.red() * 255 + 0.5), int(c.green() * 255 + 0.5), int(c.blue() * 255 + 0.5)};
    };
    const std::array<int, 3> red = {255, 0, 0};
    const std::array<int, 3> blue = {0, 0, 255};
    EXPECT_EQ(colorAt(12, 8), blue); // the blue square lies in the upper half
    EXPECT_EQ(colorAt(12, 22), red);
    EXPECT_EQ(colorAt(3, 3), red);
    EXPECT_EQ(colorAt(36, 26), red);
}

// The handle count at header offset 56 must stay at 4 or below, so each shape's pen and brush are
// freed instead of piling up across 3000 shapes.
TEST_F(EmfWriterTest, HandleTableStaysSmallForManyShapes)
{
    EmfWriter writer(dir / "many.emf");
    const int extent[2] = {100, 100};
    ASSERT_EQ(writer.begin(extent, extent, settingsFor(1, 0)), 0);
    for (int s = 0; s < 3000; ++s) {
        // The low byte and the high bits of s make every shape's colour different, so no pen or
        // brush can be reused.
        const uint8_t color[4] = {uint8_t(s), uint8_t(s >> 8), 7, 255};
        writer.beginShape(color, false, false);
        // Shapes sit on a grid 100 wide and 30 rows deep, inside the 100 × 100 extent.
        const double x = s % 100;
        const double y = s / 100;
        ASSERT_EQ(writer.line(x, y, x + 1, y, 1), 0);
        ASSERT_EQ(writer.line(x + 1, y, x, y + 1, 0), 0);
        writer.endShape(color, false, false);
    }
    ASSERT_EQ(writer.end(), 0);
    const std::string bytes = readBytes(dir / "many.emf");
    const uint16_t handles = uint16_t(word(bytes, 56) & 0xffff);
    EXPECT_LE(handles, 4);
    const EmfDump dump(bytes);
    ASSERT_EQ(dump.error, "");
    EXPECT_EQ(dump.count(EmfRecorder::kCreatePen), 3000);
    EXPECT_EQ(dump.count(EmfRecorder::kCreateBrushIndirect), 3000);
    EXPECT_EQ(dump.count(EmfRecorder::kDeleteObject), 6000); // every object, the last ones at the end
}

// The braces destroy each writer before the file system is checked.
TEST_F(EmfWriterTest, UnwritableTargetGivesResult4AndNoFile)
{
    // A folder that does not exist.
    const fs::path missing = dir / "no such folder" / "out.emf";
    {
        EmfWriter writer(missing);
        testing::internal::CaptureStderr();
        EXPECT_EQ(testsupport::playSmallDrawing(writer, ExporterSettings{}), 4);
        // The failure must be reported through the result and `failure` only, with nothing printed
        // to stderr.
        EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
        EXPECT_EQ(writer.failure, "no such folder");
    }
    EXPECT_FALSE(fs::exists(missing));

    // A target that is a folder: the finished file cannot take its place.
    fs::create_directory(dir / "taken.emf");
    {
        EmfWriter writer(dir / "taken.emf");
        EXPECT_EQ(testsupport::playSmallDrawing(writer, ExporterSettings{}), 4);
    }
    // The folder at the target name survives, and the listing shows no temporary file left beside
    // it.
    EXPECT_TRUE(fs::is_directory(dir / "taken.emf"));
    EXPECT_EQ(listing(), std::vector<std::string>{"taken.emf"});
}

TEST_F(EmfWriterTest, WriteFailureKeepsTheExistingFile)
{
    const fs::path target = dir / "existing.emf";
    std::ofstream(target) << "old contents";
    // A file-size limit makes writing fail part way, as a full disk would.
    const int result = testsupport::withFileSizeLimit(200, [&] {
        EmfWriter writer(target);
        return testsupport::playSmallDrawing(writer, ExporterSettings{});
    });
    EXPECT_EQ(result, 4);
    // The old 12 bytes are unchanged and no temporary file remains.
    EXPECT_EQ(readBytes(target), "old contents");
    EXPECT_EQ(listing(), std::vector<std::string>{"existing.emf"});
}

TEST_F(EmfWriterTest, TargetNameIsCreatedExactly)
{
    // Non-ASCII characters and '/' separators are used as given.
    fs::create_directory(dir / "sub");
    const fs::path target = dir / "sub" / fs::path(u8"Bézier Übung 日本.emf");
    {
        // The path is built as one narrow string with literal '/' and UTF-8 bytes, so the writer
        // receives the name exactly as those bytes.
        EmfWriter writer(fs::path((dir.string() + "/sub/") + reinterpret_cast<const char*>(u8"Bézier Übung 日本.emf")));
        EXPECT_EQ(testsupport::playSmallDrawing(writer, ExporterSettings{}), 0);
    }
    EXPECT_TRUE(fs::is_regular_file(target));
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(dir / "sub"))
        names.push_back(entry.path().filename().string());
    // One entry only, under exactly this name: no temporary file or altered spelling remains.
    EXPECT_EQ(names, std::vector<std::string>{reinterpret_cast<const char*>(u8"Bézier Übung 日本.emf")});
    EXPECT_EQ(listing(), std::vector<std::string>{"sub"});
}
