/*
 * Tests the PDF writer in two ways. Whole scenes come from the exporter and are compared with
 * golden files, then passed through qpdf and pdftoppm. Rows of unit squares are sent straight to
 * PdfWriter. Helpers parse the raw bytes: contentStream cuts out the first stream body,
 * expectConsistentXref walks the cross-reference table and trailer, and operatorOutsidePath looks
 * for colour, state or width operators set while a path is open. The fixture gives each test a
 * fresh temporary folder and removes it afterwards.
 */
#include "PdfWriter.h"

#include "ExportScene.h"
#include "TestSupport.h"
#include "WriterTestSupport.h"

#include <gtest/gtest.h>

#include <regex>
#include <sstream>
#include <vector>

namespace fs = std::filesystem;
using exportscene::Scene;
using writertest::quoted;
using writertest::readFile;
using writertest::run;

namespace {

class PdfWriterTest : public testing::Test
{
protected:
    // TearDown deletes the folder and everything written into it after every test, whether the
    // test passed or failed.
    void SetUp() override { dir = testsupport::makeTempDir("luar-pdf"); }
    void TearDown() override { fs::remove_all(dir); }

    // Unit squares of the given alphas side by side, written straight through the writer.
    std::string squares(const std::vector<int>& alphas)
    {
        // The name is always the same because two tests run qpdf on dir / "squares.pdf" after
        // calling this.
        const fs::path path = dir / "squares.pdf";
        PdfWriter w(path);
        // Each square gets two units of width, which leaves a one-unit gap after it. Three alphas
        // give a 6 x 2 extent, and no alphas give 0 x 2.
        const int extent[2] = {int(alphas.size()) * 2, 2};
        EXPECT_EQ(w.begin(extent, extent, ExporterSettings()), 0);
        for (size_t k = 0; k < alphas.size(); ++k) {
            // The expected stream further down shows this colour as 1.000 0.000 0.000, so the
            // third byte is written as the first component. The fourth byte is the alpha under
            // test.
            const uint8_t color[4] = {0, 0, 255, uint8_t(alphas[k])};
            const double x = 2.0 * double(k);
            w.beginShape(color, false, false);
            w.line(x, 0, x + 1, 0, 1);
            w.line(x + 1, 0, x + 1, 1, 0);
            w.line(x + 1, 1, x, 1, 0);
            w.endShape(color, false, false);
        }
        EXPECT_EQ(w.end(), 0);
        return readFile(path);
    }

    fs::path dir;
};

std::string contentStream(const std::string& pdf)
{
    // This takes the content stream to be the first stream in the file. The 8 skips the length of
    // "stream\r\n".
    const size_t from = pdf.find("stream\r\n") + 8;
    const size_t to = pdf.find("\r\nendstream");
    return pdf.substr(from, to - from);
}

// Checks the cross-reference table against the file: 20-byte entries, each offset at
// its object, startxref at the table, /Size one more than the objects.
void expectConsistentXref(const std::string& pdf)
{
    // The last startxref counts. The 11 is the length of "startxref\r\n", and stoul stops at the
    // CR after the digits.
    const size_t startxref = pdf.rfind("startxref\r\n");
    ASSERT_NE(startxref, std::string::npos);
    const size_t xref = std::stoul(pdf.substr(startxref + 11));
    ASSERT_EQ(pdf.compare(xref, 6, "xref\r\n"), 0);
    const size_t header = xref + 6;
    const size_t headerEnd = pdf.find("\r\n", header);
    ASSERT_EQ(pdf.compare(header, 2, "0 "), 0);
    const int entries = std::stoi(pdf.substr(header + 2, headerEnd - header - 2));
    // Nine entries are expected: the free entry 0 and objects 1 to 8.
    EXPECT_EQ(entries, 9);
    size_t at = headerEnd + 2;
    EXPECT_EQ(pdf.substr(at, 20), "0000000000 65535 f\r\n");
    for (int n = 1; n < entries; ++n) {
        // Each entry is 10 offset digits, a space, 5 generation digits, a space, the n flag and
        // CRLF, so 10+1+5+1+1+2 = 20 bytes.
        at += 20;
        const std::string entry = pdf.substr(at, 20);
        ASSERT_TRUE(std::regex_match(entry, std::regex("[0-9]{10} 00000 n\r\n"))) << entry;
        const size_t offset = std::stoul(entry.substr(0, 10));
        // The header is the digits of n plus six characters, for example the 7 characters of "7 0
        // obj" when n = 7.
        EXPECT_EQ(pdf.compare(offset, std::to_string(n).size() + 6, std::to_string(n) + " 0 obj"), 0) << n;
    }
    EXPECT_EQ(pdf.compare(at + 20, 9, "trailer\r\n"), 0);
    EXPECT_NE(pdf.find("<< /Size 9 /Root 1 0 R /Info 2 0 R\r\n"), std::string::npos);
    // The last 7 bytes must be %%EOF followed by CRLF.
    EXPECT_EQ(pdf.substr(pdf.size() - 7), "%%EOF\r\n");
}

// The content stream may set colours and graphics states only outside a path object
// (after painting, before the next move).
std::string operatorOutsidePath(const std::string& content)
{
    std::istringstream lines(content);
    bool pathOpen = false;
    for (std::string line; std::getline(lines, line);) {
        // getline splits on LF only, so every CRLF line keeps its CR until it is removed here.
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        // The operator is the last token. A line without spaces, such as "f", makes rfind return
        // npos, npos + 1 wraps to 0, and the whole line is taken.
        const std::string op = line.substr(line.rfind(' ') + 1);
        // A move opens a path, and f or b closes it. Any other operator leaves that state
        // unchanged.
        if (op == "m")
            pathOpen = true;
        else if (op == "f" || op == "b")
            pathOpen = false;
        else if ((op == "RG" || op == "rg" || op == "gs" || op == "w") && pathOpen)
            return line;
    }
    return "";
}

} // namespace

TEST_F(PdfWriterTest, SceneMatchesGoldenFileInEveryCakeStackMode)
{
    for (int mode : {0, 1, 2}) {
        Scene scene(mode);
        const fs::path path = dir / ("scene" + std::to_string(mode) + ".pdf");
        ASSERT_EQ(scene.exporter.writePdf(path), 0);
        writertest::expectGolden("scene-mode" + std::to_string(mode) + ".pdf", readFile(path));
    }
}

TEST_F(PdfWriterTest, ReadersAcceptEveryFileAndTheStructureIsConsistent)
{
    for (int mode : {0, 1, 2}) {
        for (int stroking : {0, 1}) {
            // The two stroking values are crossed with the three modes, giving six files, each
            // overwriting check.pdf and check.log.
            Scene scene(mode, false, 1, stroking);
            const fs::path path = dir / "check.pdf";
            ASSERT_EQ(scene.exporter.writePdf(path), 0);
            const fs::path log = dir / "check.log";
            // qpdf must exit with 0 and print no WARNING. Its output stays in the log so it can be
            // shown if the check fails.
            EXPECT_EQ(run("qpdf --check " + quoted(path) + " >" + quoted(log) + " 2>&1"), 0) << readFile(log);
            EXPECT_EQ(readFile(log).find("WARNING"), std::string::npos) << readFile(log);
            EXPECT_EQ(
                run("pdftoppm -r 144 -png " + quoted(path) + " " + quoted(dir / "page") + " >" + quoted(log) + " 2>&1"),
                0)
                << readFile(log);
            EXPECT_EQ(readFile(log), "");
            const std::string pdf = readFile(path);
            expectConsistentXref(pdf);
            EXPECT_EQ(operatorOutsidePath(contentStream(pdf)), "") << "mode " << mode;
        }
    }
}

TEST_F(PdfWriterTest, FileWithoutShapesHoldsAllObjects)
{
    const std::string pdf = squares({});
    // With no shapes, the content stream holds only the line width, but the table still has 9
    // entries.
    EXPECT_EQ(contentStream(pdf), "0.09375 w\r\n");
    expectConsistentXref(pdf);
    EXPECT_NE(pdf.find("\r\n6 0 obj\r\n12\r\nendobj\r\n"), std::string::npos); // 11 bytes of data and the CR
    // The resource dictionary names only R7 and holds no /Lut states.
    EXPECT_NE(pdf.find("\r\n8 0 obj\r\n<</R7\r\n7 0 R\r\n>>endobj\r\n"), std::string::npos);
    const fs::path path = dir / "squares.pdf";
    EXPECT_EQ(run("qpdf --check " + quoted(path) + " >/dev/null 2>&1"), 0);
}

TEST_F(PdfWriterTest, TransparencySelectsOneStatePerAlphaChange)
{
    // Opaque squares select no graphics state. Both colour operators come once, right after the
    // width and before the first move to 0.00 2.00.
    const std::string opaque = squares({255, 255});
    EXPECT_EQ(opaque.find("/Lut"), std::string::npos);
    EXPECT_NE(opaque.find("stream\r\n0.09375 w\r\n1.000 0.000 0.000 RG\r\n1.000 0.000 0.000 rg\r\n0.00 2.00 m\r\n"),
              std::string::npos);

    // The alphas 128, 255, 128 change at every square, so three gs selections appear, in drawing
    // order.
    const std::string pdf = squares({128, 255, 128});
    const std::string content = contentStream(pdf);
    std::vector<std::string> selected;
    const std::regex gs("/Lut([0-9]+) gs");
    for (auto it = std::sregex_iterator(content.begin(), content.end(), gs); it != std::sregex_iterator(); ++it)
        selected.push_back((*it)[1]);
    EXPECT_EQ(selected, (std::vector<std::string>{"128", "255", "128"}));
    // There is one entry per distinct alpha, named by its value: 128 / 255 = 0.50196 is written as
    // 0.502.
    EXPECT_NE(
        pdf.find("<</R7\r\n7 0 R\r\n/Lut128 <</CA 0.502/ca 0.502>>\r\n/Lut255 <</CA 1.000/ca 1.000>>\r\n>>endobj"),
        std::string::npos);
    expectConsistentXref(pdf);
    EXPECT_EQ(run("qpdf --check " + quoted(dir / "squares.pdf") + " >/dev/null 2>&1"), 0);
}

TEST_F(PdfWriterTest, ColourGroupSetsItsColourOnceBeforeItsPath)
{
    Scene scene(2);
    const fs::path path = dir / "groups.pdf";
    ASSERT_EQ(scene.exporter.writePdf(path), 0);
    const std::string content = contentStream(readFile(path));
    // Red (two shapes, one path), blue, green: three colour pairs, three paints.
    size_t fills = 0;
    size_t colours = 0;
    std::istringstream lines(content);
    for (std::string line; std::getline(lines, line);) {
        fills += line == "f\r";
        // getline leaves the CR on each line, so the match includes it. The size > 3 check keeps
        // the four-character compare inside the line.
        colours += line.size() > 3 && line.compare(line.size() - 4, 4, " rg\r") == 0;
    }
    EXPECT_EQ(fills, 3u);
    EXPECT_EQ(colours, 3u);
}
