/*
 * Checks the text the SVG writer produces. Each test gets a fresh temporary folder. Most tests
 * export an exportscene::Scene through exporter.writeSvg and then search the file, compare it with
 * a golden copy, or pass it to xmllint and rsvg-convert. singleShape instead calls the writer
 * directly in the order begin, acceptColor, beginShape, line calls, endShape, end. Two tests
 * switch the stream or C locale to a decimal comma and check that numbers still use a dot.
 */
#include "SvgWriter.h"

#include "ExportScene.h"
#include "TestSupport.h"
#include "TextFormat.h"
#include "WriterTestSupport.h"

#include <gtest/gtest.h>

#include <clocale>
#include <locale>
#include <regex>

namespace fs = std::filesystem;
using exportscene::Scene;
using writertest::quoted;
using writertest::readFile;
using writertest::run;

namespace {

class SvgWriterTest : public testing::Test
{
protected:
    void SetUp() override { dir = testsupport::makeTempDir("luar-svg"); }
    // remove_all deletes the folder and every file a test wrote in it, so runs leave nothing
    // behind.
    void TearDown() override { fs::remove_all(dir); }

    // One shape, a unit square, with the given colour, written straight through the writer.
    std::string singleShape(const uint8_t color[4], int strokingMode = 1)
    {
        const fs::path path = dir / "single.svg";
        SvgWriter w(path);
        // The same extent is passed for both arguments; the frame test expects it back as
        // width="100pt" height="50pt" and viewBox="0 0 100 50".
        const int extent[2] = {100, 50};
        ExporterSettings s;
        s.shape_stroking_mode = strokingMode;
        EXPECT_EQ(w.begin(extent, extent, s), 0);
        // The shape is written only if acceptColor accepts the colour; the opacity test relies on
        // this, since alpha 10 must leave no path at all.
        if (w.acceptColor(color)) {
            w.beginShape(color, false, false);
            // The three segments run (0,0) to (1,0) to (1,1) and back to (0,0), which the frame
            // test expects as one closed M/L/Z path.
            w.line(0, 0, 1, 0, 1);
            w.line(1, 0, 1, 1, 0);
            w.line(1, 1, 0, 0, 0);
            w.endShape(color, false, false);
        }
        EXPECT_EQ(w.end(), 0);
        return readFile(path);
    }

    fs::path dir;
};

} // namespace

TEST_F(SvgWriterTest, SceneMatchesGoldenFileInEveryCakeStackMode)
{
    // Each cake-stack mode 0, 1 and 2 has its own golden file, scene-mode0.svg to scene-mode2.svg.
    for (int mode : {0, 1, 2}) {
        Scene scene(mode);
        const fs::path path = dir / ("scene" + std::to_string(mode) + ".svg");
        ASSERT_EQ(scene.exporter.writeSvg(path), 0);
        writertest::expectGolden("scene-mode" + std::to_string(mode) + ".svg", readFile(path));
    }
}

TEST_F(SvgWriterTest, ReadersAcceptEveryFileWritten)
{
    for (int mode : {0, 1, 2}) {
        for (int stroking : {0, 1}) {
            Scene scene(mode, false, 1, stroking);
            const fs::path path = dir / ("check" + std::to_string(mode) + std::to_string(stroking) + ".svg");
            ASSERT_EQ(scene.exporter.writeSvg(path), 0);
            // Both mode and stroking vary, six files in all; each must parse as XML and render to
            // a non-empty PNG, which is overwritten on every pass.
            EXPECT_EQ(run("xmllint --noout " + quoted(path)), 0) << path;
            const fs::path png = dir / "render.png";
            EXPECT_EQ(run("rsvg-convert -o " + quoted(png) + " " + quoted(path)), 0) << path;
            EXPECT_GT(fs::file_size(png), 0u);
        }
    }
}

TEST_F(SvgWriterTest, GroupIdsAreXmlNamesMadeOfTheColour)
{
    Scene scene(2);
    const fs::path path = dir / "groups.svg";
    ASSERT_EQ(scene.exporter.writeSvg(path), 0);
    const std::string text = readFile(path);
    // The red group's id starts with "c" before its hex digits; the regex below requires every id
    // to start with a letter or underscore, so ids must not begin with a digit.
    EXPECT_NE(text.find("\r\n<g id=\"cff0000ff\">\r\n<path fill=\"#ff0000\""), std::string::npos);
    const std::regex id("id=\"([^\"]*)\"");
    int groups = 0;
    for (auto it = std::sregex_iterator(text.begin(), text.end(), id); it != std::sregex_iterator(); ++it) {
        EXPECT_TRUE(std::regex_match((*it)[1].str(), std::regex("[A-Za-z_][A-Za-z0-9_.-]*"))) << (*it)[1];
        ++groups;
    }
    // Every id attribute in the file is counted, not only those on groups.
    EXPECT_EQ(groups, 3); // red, blue, green; the grey shape is not written
}

TEST_F(SvgWriterTest, OpacityAndRejectionByAlpha)
{
    // 128 gives 0.50 and 11 gives 0.04 (11/255 is about 0.043), yet 251 is expected as 1.00
    // although 251/255 is about 0.984.
    const std::pair<int, const char*> cases[] = {
        {255, "opacity=\"1.00\""}, {251, "opacity=\"1.00\""}, {250, "opacity=\"0.98\""},
        {128, "opacity=\"0.50\""}, {11, "opacity=\"0.04\""},
    };
    for (const auto& [alpha, text] : cases) {
        const uint8_t color[4] = {0, 0, 255, uint8_t(alpha)};
        EXPECT_NE(singleShape(color).find(text), std::string::npos) << alpha;
    }
    const uint8_t faint[4] = {0, 0, 255, 10};
    EXPECT_EQ(singleShape(faint).find("<path"), std::string::npos);
}

TEST_F(SvgWriterTest, DocumentFrameAndStroke)
{
    // The bytes appear reversed in the hex fill: {0x30, 0x20, 0x10} must become #102030.
    const uint8_t color[4] = {0x30, 0x20, 0x10, 255};
    const std::string text = singleShape(color, 0);
    // rfind from position 0 checks that the text starts with the XML declaration; lines end in
    // CRLF.
    EXPECT_EQ(text.rfind("<?xml version=\"1.0\" encoding=\"UTF-8\" ?>\r\n<!DOCTYPE svg PUBLIC", 0), 0u);
    EXPECT_NE(text.find("\r\n<svg width=\"100pt\" height=\"50pt\" viewBox=\"0 0 100 50\" version=\"1.1\" "
                        "xmlns=\"http://www.w3.org/2000/svg\">\r\n<path "),
              std::string::npos);
    // Stroking mode 0 adds a stroke in the fill colour, 0.09375 wide.
    EXPECT_NE(text.find("<path fill=\"#102030\" stroke=\"#102030\" stroke-width=\"0.09375\" opacity=\"1.00\" "
                        "d=\" M 0.00 0.00 L 1.00 0.00 L 1.00 1.00 L 0.00 0.00 Z\" />"),
              std::string::npos);
    const std::string tail = "\r\n</svg>\r\n";
    EXPECT_EQ(text.substr(text.size() - tail.size()), tail);
}

namespace {
// A stream using this facet would write 2.5 as "2,5" and 1000 as "1.000".
struct CommaPunct : std::numpunct<char>
{
    char do_decimal_point() const override { return ','; }
    std::string do_grouping() const override { return "\3"; }
    char do_thousands_sep() const override { return '.'; }
};
} // namespace

TEST_F(SvgWriterTest, NumbersIgnoreTheGlobalStreamLocale)
{
    // Streams opened while a decimal-comma locale is global must not write "2,50".
    const std::locale previous = std::locale::global(std::locale(std::locale::classic(), new CommaPunct));
    Scene scene(1);
    const fs::path path = dir / "locale.svg";
    const int r = scene.exporter.writeSvg(path);
    // The old global locale is restored before the ASSERT, which would otherwise return early and
    // leave the comma locale in place for later tests.
    std::locale::global(previous);
    ASSERT_EQ(r, 0);
    const std::string text = readFile(path);
    EXPECT_NE(text.find("L 5.00 2.00 C 5.75 2.50 5.75 3.50 5.00 4.00"), std::string::npos);
    EXPECT_NE(text.find("viewBox=\"0 0 10 6\""), std::string::npos);
}

TEST_F(SvgWriterTest, NumbersIgnoreTheProcessLocale)
{
    // A C locale with a decimal comma must not reach the file either.
    const char* previous = std::setlocale(LC_ALL, nullptr);
    // The string returned by setlocale may be overwritten by the next setlocale call, so it is
    // copied first.
    const std::string saved = previous ? previous : "C";
    if (!std::setlocale(LC_ALL, "de_DE.UTF-8")) {
        // Not installed: compile one into a folder of our own (kept for later runs).
        const fs::path locales = fs::temp_directory_path() / "luar-test-locales";
        fs::create_directories(locales);
        if (!fs::exists(locales / "de_DE.UTF-8"))
            run("localedef -i de_DE -f UTF-8 " + quoted(locales / "de_DE.UTF-8") + " >/dev/null 2>&1");
        // LOCPATH is set only for the lookup; the loaded locale stays in effect after it is unset.
        setenv("LOCPATH", locales.c_str(), 1);
        const bool found = std::setlocale(LC_ALL, "de_DE.UTF-8") != nullptr;
        unsetenv("LOCPATH");
        if (!found)
            GTEST_SKIP() << "no German locale available";
    }
    // formatC must keep the dot while snprintf shows the comma, which proves the locale is active
    // for this test.
    ASSERT_EQ(formatC("%.2f", 0.5), "0.50");
    char probe[16];
    std::snprintf(probe, sizeof probe, "%.2f", 0.5);
    ASSERT_EQ(std::string(probe), "0,50") << "the locale is not in effect";
    Scene scene(1);
    const fs::path path = dir / "locale.svg";
    const int r = scene.exporter.writeSvg(path);
    // Restored before the ASSERT for the same early-return reason as above.
    std::setlocale(LC_ALL, saved.c_str());
    ASSERT_EQ(r, 0);
    const std::string text = readFile(path);
    EXPECT_NE(text.find("L 5.00 2.00 C 5.75 2.50 5.75 3.50 5.00 4.00"), std::string::npos);
    EXPECT_NE(text.find("opacity=\"0.50\""), std::string::npos);
}
