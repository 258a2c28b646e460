/*
 * Tests the EPS writer through the exporter over the hand-built scene of ExportScene.h, in each
 * cake stack, operator and stroking mode. SetUp sets the time zone to UTC and installs a fixed
 * clock before any write, so the creation-date line, and with it the golden files, come out the
 * same on every machine. TearDown clears the clock before removing the temporary folder. The
 * checks cover golden files, rendering by Ghostscript, counts of PostScript operators in each
 * mode, the exact header, and ctimeText's layout.
 */
#include "EpsWriter.h"

#include "ExportScene.h"
#include "TestSupport.h"
#include "WriterTestSupport.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>

namespace fs = std::filesystem;
using exportscene::Scene;
using writertest::quoted;
using writertest::readFile;
using writertest::run;

namespace {

// Sat Dec 12 14:18:41 2026 UTC.
std::time_t fixedClock()
{
    return 1797085121;
}

class EpsWriterTest : public testing::Test
{
protected:
    void SetUp() override
    {
        dir = testsupport::makeTempDir("luar-eps");
        // The date is formatted in local time; UTC plus tzset makes it independent of the host's
        // zone.
        setenv("TZ", "UTC", 1);
        tzset();
        EpsWriter::setClock(fixedClock);
    }
    void TearDown() override
    {
        EpsWriter::setClock(nullptr);
        fs::remove_all(dir);
    }

    // Writes scene.eps over the same path on each call; stroking mode 1 unless given.
    std::string write(int cakeMode, int epsMode, int strokingMode = 1)
    {
        Scene scene(cakeMode, false, epsMode, strokingMode);
        const fs::path path = dir / "scene.eps";
        EXPECT_EQ(scene.exporter.writeEps(path), 0);
        return readFile(path);
    }

    fs::path dir;
};

// The search resumes one character after each match, so overlapping matches count: "aa" occurs
// twice in "aaa".
size_t count(const std::string& text, const std::string& what)
{
    size_t n = 0;
    for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1))
        ++n;
    return n;
}

} // namespace

TEST_F(EpsWriterTest, SceneMatchesGoldenFilesInEveryCakeStackAndOperatorMode)
{
    for (int cake : {0, 1, 2}) {
        for (int eps : {0, 1}) {
            // Six golden files, named scene-mode<cake>-eps<eps>.eps.
            writertest::expectGolden("scene-mode" + std::to_string(cake) + "-eps" + std::to_string(eps) + ".eps",
                                     write(cake, eps));
        }
    }
}

// Twelve combinations. Each passes only when Ghostscript exits with 0, writes a non-empty PNG and
// prints nothing to the log.
TEST_F(EpsWriterTest, GhostscriptRendersEveryFile)
{
    for (int cake : {0, 1, 2}) {
        for (int eps : {0, 1}) {
            for (int stroking : {0, 1}) {
                Scene scene(cake, false, eps, stroking);
                const fs::path path = dir / "check.eps";
                ASSERT_EQ(scene.exporter.writeEps(path), 0);
                const fs::path png = dir / "check.png";
                // Removing the old PNG keeps a previous combination's image from passing this one.
                fs::remove(png);
                EXPECT_EQ(run("gs -q -dSAFER -dBATCH -dNOPAUSE -dEPSCrop -sDEVICE=png16m -r144 -sOutputFile="
                              + quoted(png) + " " + quoted(path) + " >" + quoted(dir / "gs.log") + " 2>&1"),
                          0)
                    << readFile(dir / "gs.log");
                ASSERT_TRUE(fs::exists(png));
                EXPECT_GT(fs::file_size(png), 0u);
                EXPECT_EQ(readFile(dir / "gs.log"), "");
            }
        }
    }
}

TEST_F(EpsWriterTest, ColourGroupIsOnePathFilledOnce)
{
    // Red group of two shapes (frame with holes, inner square): one newpath, one
    // closepath, one colour and one fill for both; blue and green stand alone.
    const std::string text = write(2, 1);
    EXPECT_EQ(count(text, "newpath"), 3u);
    EXPECT_EQ(count(text, "closepath"), 3u);
    EXPECT_EQ(count(text, "setrgbcolor"), 3u);
    // The CRLF on both sides counts only bare fill lines, not the fill inside "gsave fill
    // grestore".
    EXPECT_EQ(count(text, "\r\nfill\r\n"), 3u);
    EXPECT_EQ(count(text, "moveto"), 8u); // outlines of 0, 2, 1 and 3; holes: 3 in 0, 1 in 1
    // No definitions in the full-name mode, and no trailer after the last fill.
    EXPECT_EQ(text.find(" def\r\n"), std::string::npos);
    const std::string tail = "setrgbcolor\r\nfill\r\n";
    // The file ends exactly with the last colour and fill.
    EXPECT_EQ(text.substr(text.size() - tail.size()), tail);
}

TEST_F(EpsWriterTest, ShortOperatorNamesAndStrokeMode)
{
    const std::string text = write(1, 0, 0);
    // Eight definitions bind the short names such as np, mt, lt, cp, sc, er and ct; the body then
    // uses only those names.
    EXPECT_EQ(count(text, " def\r\n"), 8u);
    EXPECT_NE(text.find("\r\nnp\r\n0.00 6.00 mt\r\n10.00 6.00 lt\r\n"), std::string::npos);
    EXPECT_NE(text.find("\r\ncp\r\n1.000 0.000 0.000 sc\r\ner\r\n"), std::string::npos);
    EXPECT_NE(text.find(" ct\r\n"), std::string::npos);
    EXPECT_EQ(text.find(" moveto\r\n"), std::string::npos);

    const std::string full = write(1, 1, 0);
    // In full-name stroke mode the path is filled under gsave/grestore, then stroked 0.09375 wide.
    EXPECT_NE(full.find("\r\nclosepath\r\n1.000 0.000 0.000 setrgbcolor\r\n"
                        "gsave fill grestore 0.09375 setlinewidth stroke\r\n"),
              std::string::npos);
}

TEST_F(EpsWriterTest, HeaderWithCreationDateAndBoundingBox)
{
    const std::string text = write(1, 1);
    // rfind from position 0 returns 0 only when the text starts with this header.
    EXPECT_EQ(text.rfind("%!PS-Adobe-3.0 EPSF-3.0\r\n%%CreationDate: Sat Dec 12 14:18:41 2026\r\n"
                         "%%LanguageLevel: 3\r\n%%BoundingBox: 0 0 10 6\r\n%%EndComments\r\nnewpath\r\n",
                         0),
              0u);
}

TEST_F(EpsWriterTest, CreationDateHasTheLayoutOfCtime)
{
    for (std::time_t t : {std::time_t(0), std::time_t(1797085121), std::time_t(951782400), std::time_t(1700000000)}) {
        std::string expected = std::ctime(&t);
        expected.pop_back();
        // std::ctime ends in a newline, which is removed before comparing; both sides use the UTC
        // zone set in SetUp.
        EXPECT_EQ(EpsWriter::ctimeText(t), expected);
    }
}
