/*
 * Tests the .ai vector writer: whole scenes against golden files in each of three cake-stack
 * modes, the operator structure of every file, the header lines and path output of one hand-built
 * shape, and the alpha cut for shape colours. The helpers split a file into CRLF lines and walk
 * the layer body as a small state machine over the last token of each line, returning a message
 * for the first problem or an empty string when there is none. A fixture gives each test a fresh
 * temporary directory and removes it afterwards.
 */
#include "AiWriter.h"

#include "ExportScene.h"
#include "TestSupport.h"
#include "WriterTestSupport.h"

#include <gtest/gtest.h>

#include <sstream>
#include <vector>

namespace fs = std::filesystem;
using exportscene::Scene;
using writertest::readFile;

namespace {

// Splits at each CRLF and drops the text after the last one, flagging it as a failure, so a file
// must end in CRLF; "a\r\nb\r\n" gives {"a", "b"} with from ending at 6, the text's size.
std::vector<std::string> crlfLines(const std::string& text)
{
    std::vector<std::string> lines;
    size_t from = 0;
    for (size_t at; (at = text.find("\r\n", from)) != std::string::npos; from = at + 2)
        lines.push_back(text.substr(from, at - from));
    EXPECT_EQ(from, text.size()) << "text after the last line break";
    // Only the first LF is looked at: it must be the LF of the first CRLF, at text.find("\r\n") +
    // 1.
    EXPECT_EQ(text.find('\n', 0) == std::string::npos || text.find("\n") == text.find("\r\n") + 1, true);
    return lines;
}

// The structure an Illustrator reader relies on: groups (u/U) and compound paths
// (*u/*U) balanced and properly nested, every path started by a move, painted
// before the next one starts, colours set only between paths.
std::string aiStructureProblem(const std::string& text)
{
    const std::vector<std::string> lines = crlfLines(text);
    size_t k = 0;
    // The header before the layer is skipped without checks.
    while (k < lines.size() && lines[k] != "%AI5_BeginLayer")
        ++k;
    if (k == lines.size())
        return "no layer";
    std::vector<std::string> nesting;
    bool pathOpen = false;
    int paths = 0;
    // The body ends at the first "LB" line; with none the loop runs to the end and is reported
    // below.
    for (++k; k < lines.size() && lines[k] != "LB"; ++k) {
        const std::string& l = lines[k];
        std::istringstream in(l);
        std::vector<std::string> tokens;
        for (std::string t; in >> t;)
            tokens.push_back(t);
        if (tokens.empty())
            return "empty line " + std::to_string(k);
        // Every line is judged by its operator, the last token; the tokens before it are only
        // counted.
        const std::string op = tokens.back();
        if (op == "u" || op == "*u") {
            if (pathOpen)
                return "group opened inside a path at line " + std::to_string(k);
            nesting.push_back(op);
        } else if (op == "U" || op == "*U") {
            if (pathOpen)
                return "group closed inside a path at line " + std::to_string(k);
            // A closing operator must match the innermost open one: U closes u and *U closes *u,
            // so a group and a compound path cannot cross.
            if (nesting.empty() || nesting.back() != (op == "U" ? "u" : "*u"))
                return "unbalanced " + op + " at line " + std::to_string(k);
            nesting.pop_back();
        } else if (op == "m") {
            // A move takes exactly x and y, may not start while a path is open, and is what counts
            // a path.
            if (pathOpen || tokens.size() != 3)
                return "bad move at line " + std::to_string(k);
            pathOpen = true;
            ++paths;
        } else if (op == "L" || op == "C") {
            // L carries one point and C three, so 3 or 7 tokens.
            if (!pathOpen || tokens.size() != (op == "L" ? 3u : 7u))
                return "segment without a move at line " + std::to_string(k);
        } else if (op == "f" || op == "b") {
            if (!pathOpen)
                return "paint without a path at line " + std::to_string(k);
            pathOpen = false;
        } else if (op == "Xa" || op == "XA") {
            // A colour line has three numbers and its operator, and only outside a path.
            if (pathOpen || tokens.size() != 4)
                return "colour inside a path at line " + std::to_string(k);
        } else if (l != "1 1 1 1 0 0 0 79 128 255 Lb" && l != "(Layer 1) Ln" && l != "10.43 M" && l != "0.09375 w"
                   && l != "[] 0.0000 d") {
            return "unknown line " + l;
        }
    }
    // k reached the end, so no LB line was met.
    if (k == lines.size())
        return "no layer end";
    if (!nesting.empty() || pathOpen)
        return "unclosed group or path at the end";
    if (paths == 0)
        return "no paths";
    // crlfLines has already dropped any text after the last CRLF, so this is the file's last line.
    if (lines.back() != "%%EOF")
        return "no %%EOF";
    return "";
}

class AiWriterTest : public testing::Test
{
protected:
    void SetUp() override { dir = testsupport::makeTempDir("luar-ai"); }
    void TearDown() override { fs::remove_all(dir); }
    fs::path dir;
};

} // namespace

TEST_F(AiWriterTest, SceneMatchesGoldenFileInEveryCakeStackMode)
{
    // Each mode writes its own file and is compared with its own golden file.
    for (int mode : {0, 1, 2}) {
        Scene scene(mode);
        const fs::path path = dir / ("scene" + std::to_string(mode) + ".ai");
        ASSERT_EQ(scene.exporter.writeAi(path), 0);
        writertest::expectGolden("scene-mode" + std::to_string(mode) + ".ai", readFile(path));
    }
}

TEST_F(AiWriterTest, EveryFilePassesTheStructuralCheck)
{
    for (int mode : {0, 1, 2}) {
        for (int stroking : {0, 1}) {
            Scene scene(mode, false, 1, stroking);
            const fs::path path = dir / "check.ai";
            ASSERT_EQ(scene.exporter.writeAi(path), 0);
            EXPECT_EQ(aiStructureProblem(readFile(path)), "") << "mode " << mode << " stroking " << stroking;
        }
    }
}

TEST_F(AiWriterTest, HeaderGeometryMappingAndStrokeColour)
{
    const fs::path path = dir / "letter.ai";
    {
        AiWriter w(path);
        const int extent[2] = {612, 792};
        ExporterSettings s;
        s.shape_stroking_mode = 0;
        ASSERT_EQ(w.begin(extent, extent, s), 0);
        const uint8_t orange[4] = {0, 128, 255, 255};
        w.beginShape(orange, true, false);
        // Coordinates are flipped against the 792 height: y 20 is written as 772 and y 21 as 771.
        // In the expected text the first and third calls each start a subpath with m, while the
        // second continues it with L.
        w.line(10, 20, 30, 20, 1);
        w.line(30, 20, 10, 20, 0);
        w.line(11, 21, 12, 21, 2);
        w.endShape(orange, true, false);
        ASSERT_EQ(w.end(), 0);
    }
    const std::string text = readFile(path);
    // Each header line is searched with its surrounding CRLFs, so it must be a whole line.
    for (const char* line :
         {"\r\n%%BoundingBox: 0 0 612 792\r\n", "\r\n%%HiResBoundingBox: 0.0000 0.0000 612.00 792.00\r\n",
          "\r\n%AI5_ArtSize: 612 792\r\n", "\r\n%%AI3_PaperRect:0 0 612 792\r\n", "\r\n%%CreationDate: \r\n"}) {
        EXPECT_NE(text.find(line), std::string::npos) << line;
    }
    // Fill and stroke colour, a compound path whose hole is painted separately, "b" paints.
    EXPECT_NE(text.find("\r\n[] 0.0000 d\r\n"
                        "1.000 0.502 0.000 Xa\r\n1.000 0.502 0.000 XA\r\nu\r\n*u\r\n"
                        "10.00 772.00 m\r\n30.00 772.00 L\r\n10.00 772.00 L\r\nb\r\n"
                        "11.00 771.00 m\r\n12.00 771.00 L\r\nb\r\n*U\r\nU\r\nLB\r\n"),
              std::string::npos);
}

TEST_F(AiWriterTest, OnlyShapesAboveAlpha50)
{
    AiWriter w(dir / "alpha.ai");
    const uint8_t at50[4] = {0, 0, 0, 50};
    const uint8_t at51[4] = {0, 0, 0, 51};
    // The cut lies between alpha 50, refused, and 51, accepted.
    EXPECT_FALSE(w.acceptColor(at50));
    EXPECT_TRUE(w.acceptColor(at51));
}
