#pragma once
// Turns the fitted shape table into a vector file. After every fit buildShapeLoops
// assembles, for every shape, the hole loops that lie inside it out of the boundary
// pieces of the shapes filling those holes. On save, writeByExtension picks the
// writer by the file name extension and writeShapes drives it over every shape:
// grouped by colour (cake_stack_mode 2), in table order with holes (1), or in table
// order stacked without holes (any other value). The writers receive each shape's
// straight colour: the table's colours are premultiplied by alpha, as everywhere
// inside the engine.
//
// A file is written to a temporary name beside the target and renamed onto it only
// when the writer finished without error, so a failed or cancelled save never
// leaves a half-written file over the user's file. The text formats get this from
// writeFile; the EMF and DXF writers keep their own temporary file. A cancel is
// honoured up to the rename (SafeFileTarget looks at it last, just before): a
// cancelled write throws CancelTaskException and leaves the target as it was, and a
// write that returned 0 has replaced the target.

#include "ExporterSettings.h"
#include "VectorWriter.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

class CoreEngine;
class Palette;
class ShapeTable;
struct BoundaryPiece;

// One boundary piece of another shape: pieces[piece] of shapes[shape].
struct PieceRef
{
    int32_t shape = 0;
    int32_t piece = 0;
};

// A file name cut into folder (with its trailing separator), base name and
// extension (with its dot). The parts are UTF-8 text like the path they come from.
struct SplitPath
{
    std::string folder;
    std::string base;
    std::string extension;
};

// Splits at the last '/' (at the last '\' only when there is no '/') and at the
// last '.' after it; no dot after the separator gives an empty extension.
SplitPath splitWidePath(const std::filesystem::path& path);

class VectorExporter
{
public:
    explicit VectorExporter(CoreEngine* engine);
    VectorExporter(ShapeTable* table, Palette* palette);

    // Rebuilds every shape's childShapes and hole loops; run after every fit.
    void buildShapeLoops();
    // Computes extent and page size for 72 dpi, then takes the four modes.
    void setExporterSettings(const ExporterSettings* exporterSettings);
    // Extent from the node positions; page size = extent * dpi / resolution.
    void setOutputResolution(int dpi);

    // Chooses the writer by the extension (".pdf", ".svg", ".dxf", ".ai", ".emf",
    // ".eps", case-sensitive). The writer's result, 1 for any other extension.
    // A failure leaves its reason in lastFailure.
    int writeByExtension(const std::filesystem::path& path, const std::string& extension);
    int writeAi(const std::filesystem::path& path);
    int writeEmf(const std::filesystem::path& path);
    int writeEps(const std::filesystem::path& path);
    int writeSvg(const std::filesystem::path& path);
    int writePdf(const std::filesystem::path& path);
    int writeDxf(const std::filesystem::path& path);

    // Writes target through the writer that makeWriter constructs on a temporary
    // name beside it; the temporary file replaces the target only when the whole
    // run, the writer's end included, returned 0, and is removed otherwise (also
    // when CancelTaskException unwinds). Result 4 when the rename fails.
    using WriterFactory = std::function<std::unique_ptr<VectorWriter>(const std::filesystem::path&)>;
    int writeFile(const std::filesystem::path& target, const WriterFactory& makeWriter);

    // Drives the writer over every shape; 0, or the first non-zero result of begin,
    // a piece, or end.
    int writeShapes(VectorWriter& writer);
    int writeBoundaryPiece(VectorWriter& writer, int32_t shape, const BoundaryPiece* piece, int startFlag,
                           bool reverse);

    // Exporter units per inch; never changed.
    const int32_t resolution = 72;
    // Per shape, its hole loops; each loop the pieces of other shapes in order.
    std::vector<std::vector<std::vector<PieceRef>>> holeLoops;
    // The shape count holeLoops was built for; -1 before the first build.
    int32_t holeLoopsShapeCount = -1;
    ShapeTable* table = nullptr;
    Palette* palette = nullptr;
    // (shape, group flag) in writing order, for cake_stack_mode 2. Flag: 0 first of
    // a colour group of two or more, 1 last of such a group, 2 only member, 3 other.
    std::vector<std::pair<int32_t, int32_t>> groupOrder;
    ExporterSettings settings;
    int extent[2] = {0, 0};
    int pageSize[2] = {0, 0};
    // Why the last write failed, one short text ("permission denied", "disk full",
    // "unknown extension '.png'"); empty after a success. The exporter prints nothing.
    std::string lastFailure;

private:
    // Records the failure of a writer run: the writer's own reason, else the system
    // error of the failed write.
    int noteFailure(int result, const VectorWriter& writer, int writeError);
    void groupShapesByColor();
    // A shape is written only when it has pixels, a loop of at least 3 nodes and
    // boundary pieces; anything less would give an empty or degenerate path.
    bool isWritable(int32_t s) const;
    bool holeLoopsCurrent() const;
};
