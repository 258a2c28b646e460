#include "VectorExporter.h"

#include "AiWriter.h"
#include "CancelTaskException.h"
#include "EpsWriter.h"
#include "ExportScene.h"
#include "PdfWriter.h"
#include "ProgressHook.h"
#include "StageProgressListener.h"
#include "SvgWriter.h"
#include "TestSupport.h"
#include "TextFormat.h"
#include "WriterTestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;
using exportscene::Scene;
using writertest::readFile;

namespace {

// Records every call the exporter makes, one text per call.
class RecordingWriter : public VectorWriter
{
public:
    RecordingWriter()
        : VectorWriter("unused")
    {}
    bool acceptAll = false;
    std::vector<std::string> calls;

    bool acceptColor(const uint8_t color[4]) override { return acceptAll || color[3] > 10; }
    int beginShape(const uint8_t c[4], bool hasHoles, bool beginsGroup) override
    {
        calls.push_back(
            formatC("begin %02x%02x%02x%02x holes=%d group=%d", c[2], c[1], c[0], c[3], hasHoles, beginsGroup));
        return 0;
    }
    int endShape(const uint8_t c[4], bool hasHoles, bool endsGroup) override
    {
        calls.push_back(formatC("end %02x%02x%02x%02x holes=%d group=%d", c[2], c[1], c[0], c[3], hasHoles, endsGroup));
        return 0;
    }
    int line(double x0, double y0, double x1, double y1, int startFlag) override
    {
        calls.push_back(formatC("L %g %g %g %g %d", x0, y0, x1, y1, startFlag));
        return 0;
    }
    int curve(const double p[8], int startFlag, bool reversed) override
    {
        calls.push_back(formatC("C %g %g %g %g %g %g %g %g %d %d", p[0], p[1], p[2], p[3], p[4], p[5], p[6], p[7],
                                startFlag, reversed));
        return 0;
    }
    int end() override
    {
        calls.push_back("finish");
        return endResult;
    }
    int endResult = 0;
};

std::vector<std::string> shapeCalls(const std::vector<std::string>& calls)
{
    std::vector<std::string> out;
    for (const std::string& c : calls)
        if (c.rfind("begin", 0) == 0 || c.rfind("end", 0) == 0)
            out.push_back(c);
    return out;
}

std::set<std::string> folderEntries(const fs::path& dir)
{
    std::set<std::string> names;
    for (const auto& e : fs::directory_iterator(dir))
        names.insert(e.path().filename().string());
    return names;
}

// The names in a DXF file's layer table, in order.
std::vector<std::string> dxfLayerTable(const std::string& text)
{
    std::vector<std::string> names;
    std::istringstream in(text);
    std::string code;
    std::string value;
    bool inLayer = false;
    while (std::getline(in, code) && std::getline(in, value)) {
        const int group = std::stoi(code);
        if (group == 0)
            inLayer = value == "LAYER";
        else if (inLayer && group == 2)
            names.push_back(value);
    }
    return names;
}

class CancelAtFirstReport : public StageProgressListener
{
public:
    bool onStageProgress(int, int, int) override { return true; }
};

class RecordProgress : public StageProgressListener
{
public:
    std::vector<std::string> triples;
    bool onStageProgress(int m, int s, int v) override
    {
        triples.push_back(formatC("%d %d %d", m, s, v));
        return false;
    }
};

} // namespace

TEST(SplitWidePath, SplitsAtLastSeparatorAndDot)
{
    struct Case
    {
        const char* path;
        const char* folder;
        const char* base;
        const char* extension;
    };
    const Case cases[] = {
        {"/home/u/logo.svg", "/home/u/", "logo", ".svg"},
        {"C:/a.b/file", "C:/a.b/", "file", ""},
        {"C:\\dir/x.svg", "C:\\dir/", "x", ".svg"},
        {"C:\\dir\\x.tar.pdf", "C:\\dir\\", "x.tar", ".pdf"},
        {"name", "", "name", ""},
        {"name.eps", "", "name", ".eps"},
        {"/tmp/Zeichnung \xC3\xA4\xC3\xB6.ai", "/tmp/", "Zeichnung \xC3\xA4\xC3\xB6", ".ai"},
    };
    for (const Case& c : cases) {
        const SplitPath s = splitWidePath(c.path);
        EXPECT_EQ(s.folder, c.folder) << c.path;
        EXPECT_EQ(s.base, c.base) << c.path;
        EXPECT_EQ(s.extension, c.extension) << c.path;
    }
}

TEST(BuildShapeLoops, CollectsChildrenAndTheirBorderingPiecesAsLoops)
{
    Scene scene(1);
    const ShapeTable& t = scene.table;
    EXPECT_EQ(std::vector<int>(t.shapes[0].childShapes.begin(), t.shapes[0].childShapes.end()),
              (std::vector<int>{1, 3, 4}));
    EXPECT_EQ(std::vector<int>(t.shapes[1].childShapes.begin(), t.shapes[1].childShapes.end()), (std::vector<int>{2}));

    const auto& loops = scene.exporter.holeLoops;
    ASSERT_EQ(loops.size(), t.shapes.size);
    ASSERT_EQ(loops[0].size(), 3u);
    const int childOfLoop[3] = {1, 3, 4};
    for (int l = 0; l < 3; ++l) {
        const int c = childOfLoop[l];
        ASSERT_EQ(int(loops[0][l].size()), t.shapes[c].pieces.size);
        for (int k = 0; k < t.shapes[c].pieces.size; ++k) {
            EXPECT_EQ(loops[0][l][k].shape, c);
            EXPECT_EQ(loops[0][l][k].piece, k);
        }
    }
    ASSERT_EQ(loops[1].size(), 1u);
    EXPECT_EQ(loops[1][0].size(), 4u); // three lines and the curve of shape 2
    for (size_t s = 2; s < loops.size(); ++s)
        EXPECT_TRUE(loops[s].empty());
    EXPECT_EQ(scene.exporter.holeLoopsShapeCount, t.shapes.size);
}

TEST(BuildShapeLoops, ChainsRunsOfSeveralChildrenIntoOneLoop)
{
    // Two children side by side fill one hole of shape 0; each borders the other
    // along x = 3, so the hole's loop is made of runs of both.
    ShapeTable table;
    Palette palette;
    exportscene::Builder b(table);
    const uint8_t c0[4] = {0, 0, 0, 255};
    const uint8_t c1[4] = {0, 0, 255, 255};
    const uint8_t c2[4] = {0, 255, 0, 255};
    b.shape(c0, 20, -1, exportscene::box(0, 0, 6, 4), {-1});
    b.shape(c1, 4, 0, exportscene::box(1, 1, 3, 3), {0, 2, 0, 0});
    b.shape(c2, 4, 0, exportscene::box(3, 1, 5, 3), {0, 0, 0, 1});
    b.finish();
    VectorExporter exporter(&table, &palette);
    exporter.buildShapeLoops();

    ASSERT_EQ(exporter.holeLoops[0].size(), 1u);
    std::vector<std::pair<int, int>> loop;
    for (const PieceRef& r : exporter.holeLoops[0][0])
        loop.emplace_back(r.shape, r.piece);
    // Child 1's first run (its top), child 2's run, then child 1's run over the end of
    // its list (bottom and left), which leads back to the start.
    EXPECT_EQ(loop, (std::vector<std::pair<int, int>>{{1, 0}, {2, 0}, {2, 1}, {2, 2}, {1, 2}, {1, 3}}));
    // Each child's border with the other is a hole of neither.
    EXPECT_TRUE(exporter.holeLoops[1].empty());
    EXPECT_TRUE(exporter.holeLoops[2].empty());
}

TEST(BuildShapeLoops, DropsTheRunThatEndsAnOpenChain)
{
    // The child borders shape 0 along three sides only; the fourth side borders a
    // shape that is not there. Its one run has no successor: no loop.
    ShapeTable table;
    Palette palette;
    exportscene::Builder b(table);
    const uint8_t c[4] = {0, 0, 0, 255};
    b.shape(c, 20, -1, exportscene::box(0, 0, 6, 4), {-1});
    b.shape(c, 4, 0, exportscene::box(1, 1, 3, 3), {0, 0, 0, 7});
    b.finish();
    VectorExporter exporter(&table, &palette);
    exporter.buildShapeLoops();
    EXPECT_TRUE(exporter.holeLoops[0].empty());
}

TEST(OutputResolution, ExtentFromNodesAndPageSizeAtTheGivenDpi)
{
    ShapeTable table;
    Palette palette;
    VectorExporter exporter(&table, &palette);
    exporter.setOutputResolution(72);
    EXPECT_EQ(exporter.extent[0], 0);
    EXPECT_EQ(exporter.pageSize[1], 0);

    table.resizeNodes(3);
    table.nodes[0].x = 9.4;
    table.nodes[0].y = 2.6;
    table.nodes[1].x = 3.0;
    table.nodes[1].y = 1.0;
    table.nodes[2].x = 0.0;
    table.nodes[2].y = 0.0;
    exporter.setOutputResolution(72);
    EXPECT_EQ(exporter.extent[0], 9);
    EXPECT_EQ(exporter.extent[1], 3);
    exporter.setOutputResolution(144);
    EXPECT_EQ(exporter.pageSize[0], 18);
    EXPECT_EQ(exporter.pageSize[1], 6);

    // At 72 dpi the page equals the extent for every size.
    table.resizeNodes(1);
    for (int w = 0; w <= 20000; ++w) {
        table.nodes[0].x = w;
        table.nodes[0].y = w;
        exporter.setOutputResolution(72);
        ASSERT_EQ(exporter.pageSize[0], w);
        ASSERT_EQ(exporter.extent[1], w);
    }
}

TEST(WriteShapes, GroupsByColourInOrderOfFirstAppearance)
{
    Scene scene(2);
    RecordingWriter w;
    ASSERT_EQ(scene.exporter.writeShapes(w), 0);
    // Shapes 5 and 6 (red, blue) are never written, so they do not take part in the
    // groups; the grey shape is rejected and produces no call at all.
    EXPECT_EQ(shapeCalls(w.calls), (std::vector<std::string>{
                                       "begin ff0000ff holes=1 group=1",
                                       "end ff0000ff holes=1 group=0",
                                       "begin ff0000ff holes=0 group=0",
                                       "end ff0000ff holes=0 group=1",
                                       "begin 0000ffff holes=1 group=1",
                                       "end 0000ffff holes=1 group=1",
                                       "begin 00c70080 holes=0 group=1",
                                       "end 00c70080 holes=0 group=1",
                                   }));
    EXPECT_EQ(w.calls.back(), "finish");
}

TEST(WriteShapes, TableOrderWithAndWithoutHoles)
{
    Scene withHoles(1);
    RecordingWriter w1;
    ASSERT_EQ(withHoles.exporter.writeShapes(w1), 0);
    EXPECT_EQ(shapeCalls(w1.calls), (std::vector<std::string>{
                                        "begin ff0000ff holes=1 group=0",
                                        "end ff0000ff holes=1 group=0",
                                        "begin 0000ffff holes=1 group=0",
                                        "end 0000ffff holes=1 group=0",
                                        "begin ff0000ff holes=0 group=0",
                                        "end ff0000ff holes=0 group=0",
                                        "begin 00c70080 holes=0 group=0",
                                        "end 00c70080 holes=0 group=0",
                                    }));

    Scene stacked(0);
    RecordingWriter w0;
    ASSERT_EQ(stacked.exporter.writeShapes(w0), 0);
    for (const std::string& c : w0.calls) {
        EXPECT_EQ(c.find("holes=1"), std::string::npos) << c;
        EXPECT_NE(c.back(), '2') << "no hole loop may start in mode 0: " << c;
    }
    EXPECT_EQ(shapeCalls(w0.calls).size(), 8u);
}

TEST(WriteShapes, HoleLoopRunsBackwardsFromItsLastPiece)
{
    Scene scene(1);
    RecordingWriter w;
    ASSERT_EQ(scene.exporter.writeShapes(w), 0);
    // The blue shape: its outline, then the hole of the red square reversed, the
    // curve traversed from its end.
    const std::vector<std::string> expected = {
        "begin 0000ffff holes=1 group=0",
        "L 2 1 6 1 1",
        "L 6 1 6 5 0",
        "L 6 5 2 5 0",
        "L 2 5 2 1 0",
        "L 3 2 3 4 2",
        "L 3 4 5 4 0",
        "C 5 4 5.75 3.5 5.75 2.5 5 2 0 1",
        "L 5 2 3 2 0",
        "end 0000ffff holes=1 group=0",
    };
    auto it = std::find(w.calls.begin(), w.calls.end(), expected[0]);
    ASSERT_NE(it, w.calls.end());
    EXPECT_EQ(std::vector<std::string>(it, it + long(expected.size())), expected);

    // The green shape's curve is stored backwards: forwards in its own outline it is
    // reversed, and in the frame's hole it runs in its stored direction.
    EXPECT_NE(std::find(w.calls.begin(), w.calls.end(), "C 9 1 9.6 1.5 9.6 2.5 9 3 0 1"), w.calls.end());
    EXPECT_NE(std::find(w.calls.begin(), w.calls.end(), "C 9 3 9.6 2.5 9.6 1.5 9 1 0 0"), w.calls.end());
}

TEST(WriteShapes, StaleHoleLoopsAndRejectedColours)
{
    Scene scene(1);
    // A table whose shape count changed since the last fit is written without holes.
    Array1D<Shape> grown(scene.table.shapes.size + 1);
    for (int s = 0; s < scene.table.shapes.size; ++s) {
        grown[s].pixelCount = scene.table.shapes[s].pixelCount;
        for (int c = 0; c < 4; ++c)
            grown[s].color[c] = scene.table.shapes[s].color[c];
        grown[s].loop = scene.table.shapes[s].loop;
        grown[s].pieces = scene.table.shapes[s].pieces;
    }
    scene.table.shapes.swap(grown);
    RecordingWriter w;
    ASSERT_EQ(scene.exporter.writeShapes(w), 0);
    for (const std::string& c : w.calls)
        EXPECT_EQ(c.find("holes=1"), std::string::npos) << c;

    // Accepting every colour brings the grey shape in, never the empty ones.
    Scene all(0);
    RecordingWriter wa;
    wa.acceptAll = true;
    ASSERT_EQ(all.exporter.writeShapes(wa), 0);
    EXPECT_EQ(shapeCalls(wa.calls).size(), 10u);
}

TEST(WriteShapes, ReportsProgressEveryFourthShape)
{
    Scene scene(1);
    RecordProgress listener;
    setProgressReporter(&listener);
    reportProgress(99, 0, 0); // make the first triple of the run differ from the last one
    listener.triples.clear();
    RecordingWriter w;
    scene.exporter.writeShapes(w);
    setProgressReporter(nullptr);
    // 7 shapes: positions 0 and 4 report 0 and trunc(4*50/7 + 0.5) = 29.
    EXPECT_EQ(listener.triples, (std::vector<std::string>{"11 0 0", "11 0 29"}));
}

TEST(WriteShapes, ProgressInColourGroupOrderCountsEveryShape)
{
    // Two of the 7 shapes are empty and take no place in the colour groups; progress
    // still runs over all 7 positions.
    Scene scene(2);
    RecordProgress listener;
    setProgressReporter(&listener);
    reportProgress(99, 0, 0);
    listener.triples.clear();
    RecordingWriter w;
    EXPECT_EQ(scene.exporter.writeShapes(w), 0);
    setProgressReporter(nullptr);
    EXPECT_EQ(listener.triples, (std::vector<std::string>{"11 0 0", "11 0 29"}));
}

TEST(WriteByExtension, UnknownExtensionIsRejectedWithoutAFile)
{
    const fs::path dir = testsupport::makeTempDir("luar-ext");
    Scene scene(2);
    for (const char* ext : {".PDF", ".Svg", ".png", ""}) {
        testing::internal::CaptureStderr();
        const int r = scene.exporter.writeByExtension(dir / (std::string("x") + ext), ext);
        const std::string err = testing::internal::GetCapturedStderr();
        EXPECT_EQ(r, 1) << ext;
        EXPECT_EQ(err, "");
        EXPECT_EQ(scene.exporter.lastFailure,
                  *ext ? std::string("unknown extension '") + ext + "'" : std::string("no file extension"));
    }
    EXPECT_TRUE(folderEntries(dir).empty());
    fs::remove_all(dir);
}

TEST(WriteByExtension, ChoosesTheWriterByExtension)
{
    const fs::path dir = testsupport::makeTempDir("luar-ext");
    Scene scene(2);
    const std::pair<const char*, const char*> cases[] = {
        {".svg", "<?xml version=\"1.0\""},       {".pdf", "%PDF-1.4\r\n"}, {".ai", "%!PS-Adobe-3.0\r\n%%Creator"},
        {".eps", "%!PS-Adobe-3.0 EPSF-3.0\r\n"}, {".dxf", "999\ndxflib "},
    };
    for (const auto& [ext, start] : cases) {
        const fs::path target = dir / (std::string("out") + ext);
        ASSERT_EQ(scene.exporter.writeByExtension(target, ext), 0) << ext;
        EXPECT_EQ(readFile(target).rfind(start, 0), 0u) << ext;
    }
    // An enhanced metafile: the header record (type 1) with the " EMF" signature.
    ASSERT_EQ(scene.exporter.writeByExtension(dir / "out.emf", ".emf"), 0);
    const std::string emf = readFile(dir / "out.emf");
    ASSERT_GT(emf.size(), 44u);
    EXPECT_EQ(emf.substr(0, 4), std::string("\x01\0\0\0", 4));
    EXPECT_EQ(emf.substr(40, 4), " EMF");
    EXPECT_EQ(folderEntries(dir).size(), 6u); // no temporary file left behind
    fs::remove_all(dir);
}

TEST(WriteDxf, ColourLayersFollowThePaletteNamedInStraightColours)
{
    // The palette lists the half-transparent green first, premultiplied as the engine
    // keeps it; the shapes use red first. The layers follow the palette only when its
    // colours are named as the shapes' colours are, straight.
    const fs::path dir = testsupport::makeTempDir("luar-dxf-layers");
    Scene scene(2);
    scene.palette.colors.resize(3);
    scene.palette.colors[0] = Color4f{0.0f, 100.0f / 255.0f, 0.0f, 128.0f / 255.0f};
    scene.palette.colors[1] = Color4f{1.0f, 0.0f, 0.0f, 1.0f};
    scene.palette.colors[2] = Color4f{0.0f, 0.0f, 1.0f, 1.0f};
    ASSERT_EQ(scene.exporter.writeDxf(dir / "layers.dxf"), 0);
    EXPECT_EQ(dxfLayerTable(readFile(dir / "layers.dxf")),
              (std::vector<std::string>{"0", "color#00c70080", "color#0000ffff", "color#ff0000ff"}));
    fs::remove_all(dir);
}

TEST(FileSafety, NonAsciiTargetIsCreatedWithExactlyThatName)
{
    const fs::path dir = testsupport::makeTempDir("luar-name");
    Scene scene(2);
    const std::string name = "Zeichnung \xC3\xA4\xC3\xB6\xC3\xBC \xE6\x97\xA5\xE6\x9C\xAC";
    for (const char* ext : {".svg", ".pdf", ".ai", ".eps", ".emf", ".dxf"}) {
        ASSERT_EQ(scene.exporter.writeByExtension(dir / (name + ext), ext), 0) << ext;
        EXPECT_TRUE(folderEntries(dir).count(name + ext)) << ext;
    }
    EXPECT_EQ(folderEntries(dir).size(), 6u);
    fs::remove_all(dir);
}

TEST(FileSafety, UnwritableFolderGivesResult4AndTheMessage)
{
    const fs::path dir = testsupport::makeTempDir("luar-unwritable");
    // A folder that does not exist, and a "folder" that is a plain file.
    std::ofstream(dir / "plain") << "x";
    Scene scene(2);
    for (const fs::path& folder : {dir / "missing", dir / "plain"}) {
        for (const char* ext : {".svg", ".pdf", ".ai", ".eps", ".emf", ".dxf"}) {
            const fs::path target = folder / (std::string("out") + ext);
            testing::internal::CaptureStderr();
            EXPECT_EQ(scene.exporter.writeByExtension(target, ext), 4) << target;
            EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
            EXPECT_EQ(scene.exporter.lastFailure, "no such folder") << target;
        }
    }
    EXPECT_EQ(folderEntries(dir), (std::set<std::string>{"plain"}));
    fs::remove_all(dir);
}

TEST(FileSafety, FailedWriteKeepsTheExistingFile)
{
    const fs::path dir = testsupport::makeTempDir("luar-keep");
    const fs::path target = dir / "drawing.svg";
    std::ofstream(target, std::ios::binary) << "the user's own file";
    Scene scene(1);
    // A writer whose end reports a write error: the run fails and nothing is renamed.
    const int r = scene.exporter.writeFile(target, [](const fs::path& p) {
        auto w = std::make_unique<RecordingWriter>();
        w->targetPath = p;
        std::ofstream(p, std::ios::binary) << "half";
        w->endResult = 4;
        return w;
    });
    EXPECT_EQ(r, 4);
    EXPECT_EQ(readFile(target), "the user's own file");
    EXPECT_EQ(folderEntries(dir), (std::set<std::string>{"drawing.svg"}));

    // A successful write replaces it.
    ASSERT_EQ(scene.exporter.writeSvg(target), 0);
    EXPECT_EQ(readFile(target).rfind("<?xml", 0), 0u);
    EXPECT_EQ(folderEntries(dir), (std::set<std::string>{"drawing.svg"}));
    fs::remove_all(dir);
}

TEST(FileSafety, CancelLeavesNoFileBehind)
{
    const fs::path dir = testsupport::makeTempDir("luar-cancel");
    const fs::path existing = dir / "old.pdf";
    std::ofstream(existing, std::ios::binary) << "previous result";
    Scene scene(2);
    CancelAtFirstReport cancel;
    setProgressReporter(&cancel);
    for (const char* ext : {".svg", ".pdf", ".ai", ".eps", ".emf", ".dxf"}) {
        EXPECT_THROW(scene.exporter.writeByExtension(dir / (std::string("new") + ext), ext), CancelTaskException);
        EXPECT_THROW(scene.exporter.writeByExtension(existing, ".pdf"), CancelTaskException);
    }
    setProgressReporter(nullptr);
    EXPECT_EQ(readFile(existing), "previous result");
    EXPECT_EQ(folderEntries(dir), (std::set<std::string>{"old.pdf"}));
    fs::remove_all(dir);
}

TEST(FileSafety, WriteOrCloseErrorIsResult4)
{
    // /dev/full accepts the open and fails the writes: the error shows at the latest
    // when end closes the file.
    Scene scene(2);
    {
        SvgWriter w("/dev/full");
        EXPECT_EQ(scene.exporter.writeShapes(w), 4);
    }
    {
        PdfWriter w("/dev/full");
        EXPECT_EQ(scene.exporter.writeShapes(w), 4);
    }
    {
        AiWriter w("/dev/full");
        EXPECT_EQ(scene.exporter.writeShapes(w), 4);
    }
    {
        EpsWriter w("/dev/full");
        EXPECT_EQ(scene.exporter.writeShapes(w), 4);
    }
}
