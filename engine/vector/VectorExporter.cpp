#include "VectorExporter.h"

#include "AiWriter.h"
#include "BgraImage.h"
#include "CoreEngine.h"
#include "DxfWriter.h"
#include "EmfWriter.h"
#include "EpsWriter.h"
#include "Palette.h"
#include "PdfWriter.h"
#include "ProgressHook.h"
#include "SafeFileTarget.h"
#include "ShapeTable.h"
#include "SvgWriter.h"

#include <cerrno>
#include <iostream>
#include <unordered_map>

VectorExporter::VectorExporter(CoreEngine* engine)
    : VectorExporter(&engine->shapeTable, &engine->palette)
{}

VectorExporter::VectorExporter(ShapeTable* tableIn, Palette* paletteIn)
    : table(tableIn)
    , palette(paletteIn)
{}

SplitPath splitWidePath(const std::filesystem::path& path)
{
    // Separators and dots are ASCII, so byte positions in UTF-8 text are safe.
    const std::string text = path.string();
    size_t s = text.rfind('/');
    if (s == std::string::npos)
        s = text.rfind('\\');
    size_t d = text.rfind('.');
    SplitPath parts;
    if (d == std::string::npos || (s != std::string::npos && d < s)) {
        d = text.size();
    } else {
        parts.extension = text.substr(d);
    }
    if (s == std::string::npos) {
        parts.base = text.substr(0, d);
    } else {
        parts.folder = text.substr(0, s + 1);
        parts.base = text.substr(s + 1, d - s - 1);
    }
    return parts;
}

bool VectorExporter::isWritable(int32_t s) const
{
    const Shape& shape = table->shapes[s];
    return shape.pixelCount > 0 && shape.loop.size >= 3 && shape.pieces.size > 0;
}

bool VectorExporter::holeLoopsCurrent() const
{
    return holeLoopsShapeCount == table->shapes.size;
}

void VectorExporter::buildShapeLoops()
{
    const int32_t n = table->shapes.size;
    holeLoops.assign(size_t(n), {});
    holeLoopsShapeCount = n;

    for (int32_t i = 0; i < n; ++i)
        table->shapes[i].childShapes.clear();
    for (int32_t i = 0; i < n; ++i) {
        const int32_t e = table->shapes[i].enclosingShape;
        if (e >= 0 && e < n)
            table->shapes[e].childShapes.push_back(i);
    }

    std::vector<std::vector<PieceRef>> runs;
    std::vector<int32_t> successor;
    std::unordered_map<int32_t, int32_t> lastRunStartingAt;
    for (int32_t i = 0; i < n; ++i) {
        // Runs: maximal stretches of a child's pieces that border shape i. They do not
        // wrap from the last position to the first.
        runs.clear();
        for (int32_t c : table->shapes[i].childShapes) {
            const Array1D<BoundaryPiece>& pieces = table->shapes[c].pieces;
            std::vector<PieceRef> current;
            for (int32_t j = 0; j < pieces.size; ++j) {
                if (pieces[j].neighbour == i) {
                    current.push_back({c, j});
                } else if (!current.empty()) {
                    runs.push_back(std::move(current));
                    current.clear();
                }
            }
            if (!current.empty())
                runs.push_back(std::move(current));
        }
        if (runs.empty())
            continue;

        // Link: q follows p when q starts at the node where p ends; of several such q
        // the last in collection order wins.
        const int32_t runCount = int32_t(runs.size());
        lastRunStartingAt.clear();
        for (int32_t q = 0; q < runCount; ++q) {
            const PieceRef first = runs[size_t(q)].front();
            lastRunStartingAt[table->shapes[first.shape].pieces[first.piece].startNode] = q;
        }
        successor.assign(size_t(runCount), -1);
        for (int32_t p = 0; p < runCount; ++p) {
            const PieceRef last = runs[size_t(p)].back();
            const auto it = lastRunStartingAt.find(table->shapes[last.shape].pieces[last.piece].endNode);
            if (it != lastRunStartingAt.end())
                successor[size_t(p)] = it->second;
        }

        // Chain: follow successors, consuming each run; a run without successor ends
        // the chain and is not part of the loop (so open chains lose their last run).
        for (int32_t r = 0; r < runCount; ++r) {
            if (successor[size_t(r)] < 0)
                continue;
            std::vector<PieceRef> loop;
            int32_t current = r;
            while (successor[size_t(current)] >= 0) {
                const std::vector<PieceRef>& run = runs[size_t(current)];
                loop.insert(loop.end(), run.begin(), run.end());
                const int32_t next = successor[size_t(current)];
                successor[size_t(current)] = -1;
                current = next;
            }
            holeLoops[size_t(i)].push_back(std::move(loop));
        }
    }
}

void VectorExporter::setExporterSettings(const ExporterSettings* exporterSettings)
{
    setOutputResolution(72);
    settings = *exporterSettings;
}

void VectorExporter::setOutputResolution(int dpi)
{
    extent[0] = 0;
    extent[1] = 0;
    const Array1D<ContourNode>& nodes = table->nodes;
    for (int32_t i = 0; i < nodes.size; ++i) {
        if (nodes[i].x > extent[0])
            extent[0] = int(nodes[i].x + 0.5);
        if (nodes[i].y > extent[1])
            extent[1] = int(nodes[i].y + 0.5);
    }
    // Single precision, as the page size has always been computed.
    const float perUnit = 1.0f / float(resolution);
    pageSize[0] = int(perUnit * float(dpi * extent[0]));
    pageSize[1] = int(perUnit * float(dpi * extent[1]));
}

int VectorExporter::writeByExtension(const std::filesystem::path& path, const std::string& extension)
{
    if (extension == ".pdf")
        return writePdf(path);
    if (extension == ".svg")
        return writeSvg(path);
    if (extension == ".dxf")
        return writeDxf(path);
    if (extension == ".ai")
        return writeAi(path);
    if (extension == ".emf")
        return writeEmf(path);
    if (extension == ".eps")
        return writeEps(path);
    lastFailure = extension.empty() ? "no file extension" : "unknown extension '" + extension + "'";
    return 1;
}

int VectorExporter::noteFailure(int result, const VectorWriter& writer, int writeError)
{
    if (result == 0)
        return 0;
    if (!writer.failure.empty())
        lastFailure = writer.failure;
    else if (result == 4)
        lastFailure = SafeFileTarget::reasonText(writeError != 0 ? writeError : EIO);
    else
        lastFailure = "write failed";
    return result;
}

int VectorExporter::writeFile(const std::filesystem::path& target, const WriterFactory& makeWriter)
{
    lastFailure.clear();
    SafeFileTarget file(target);
    int result;
    {
        // The writer is destroyed (its file closed) before the rename.
        std::unique_ptr<VectorWriter> writer = makeWriter(file.temporary());
        writer->displayPath = target;
        errno = 0;
        result = writeShapes(*writer);
        // errno right after the stream failed: the reason of a failed write.
        const int writeError = errno;
        if (result != 0) {
            if (!file.ready())
                writer->failure = file.reason();
            return noteFailure(result, *writer, writeError);
        }
    }
    if (!file.commit()) {
        lastFailure = file.reason();
        return 4;
    }
    return 0;
}

int VectorExporter::writeAi(const std::filesystem::path& path)
{
    return writeFile(path, [](const std::filesystem::path& p) { return std::make_unique<AiWriter>(p); });
}

int VectorExporter::writeEps(const std::filesystem::path& path)
{
    return writeFile(path, [](const std::filesystem::path& p) { return std::make_unique<EpsWriter>(p); });
}

int VectorExporter::writeSvg(const std::filesystem::path& path)
{
    return writeFile(path, [](const std::filesystem::path& p) { return std::make_unique<SvgWriter>(p); });
}

int VectorExporter::writePdf(const std::filesystem::path& path)
{
    return writeFile(path, [](const std::filesystem::path& p) { return std::make_unique<PdfWriter>(p); });
}

int VectorExporter::writeEmf(const std::filesystem::path& path)
{
    // The EMF writer records into a temporary file of its own beside the target and
    // renames it in end(), so it is given the target itself.
    lastFailure.clear();
    EmfWriter writer(path);
    errno = 0;
    const int result = writeShapes(writer);
    return noteFailure(result, writer, errno);
}

int VectorExporter::writeDxf(const std::filesystem::path& path)
{
    // Like the EMF writer, the DXF writer keeps its own temporary file.
    lastFailure.clear();
    DxfWriter writer(path);
    writer.setPalette(palette, table->shapes.size);
    errno = 0;
    const int result = writeShapes(writer);
    return noteFailure(result, writer, errno);
}

void VectorExporter::groupShapesByColor()
{
    // Groups in order of each colour's first shape, members in table order. Only
    // shapes that will be written take part, so every group written has its first
    // and its last member.
    const int32_t n = table->shapes.size;
    std::unordered_map<uint32_t, size_t> groupOfColor;
    std::vector<std::vector<int32_t>> groups;
    for (int32_t s = 0; s < n; ++s) {
        if (!isWritable(s))
            continue;
        const auto [it, isNew] = groupOfColor.try_emplace(table->shapes[s].packedColor(), groups.size());
        if (isNew)
            groups.emplace_back();
        groups[it->second].push_back(s);
    }
    groupOrder.clear();
    groupOrder.reserve(size_t(n));
    for (const std::vector<int32_t>& members : groups) {
        if (members.size() == 1) {
            groupOrder.emplace_back(members[0], 2);
            continue;
        }
        for (size_t k = 0; k < members.size(); ++k)
            groupOrder.emplace_back(members[k], k == 0 ? 0 : (k + 1 == members.size() ? 1 : 3));
    }
}

int VectorExporter::writeShapes(VectorWriter& writer)
{
    int r = writer.begin(extent, pageSize, settings);
    if (r != 0)
        return r;
    const bool grouped = settings.cake_stack_mode == 2;
    const bool withHoles = (settings.cake_stack_mode == 1 || grouped) && holeLoopsCurrent();
    if (grouped)
        groupShapesByColor();

    // Progress runs over every position of the table, also in colour-group order where
    // the shapes that cannot be written hold no place: the triples do not depend on
    // which shapes are empty.
    const int32_t n = table->shapes.size;
    for (int32_t i = 0; i < n; ++i) {
        if (i % 4 == 0)
            reportProgressScaled50(11, 0, i, n);
        int32_t s = i;
        bool beginsGroup = false;
        bool endsGroup = false;
        if (grouped) {
            if (i >= int32_t(groupOrder.size()))
                continue;
            s = groupOrder[size_t(i)].first;
            const int32_t g = groupOrder[size_t(i)].second;
            beginsGroup = g == 0 || g == 2;
            endsGroup = g == 1 || g == 2;
        } else if (!isWritable(s)) {
            continue;
        }
        const Shape& shape = table->shapes[s];
        // Shape colours are premultiplied inside the engine; a file takes the straight
        // colour, its alpha being written as opacity where the format has one.
        uint8_t color[4];
        straightColor(shape.color, color);
        if (!writer.acceptColor(color))
            continue;
        const bool hasHoles = withHoles && !holeLoops[size_t(s)].empty();

        writer.beginShape(color, hasHoles, beginsGroup);
        for (int32_t j = 0; j < shape.pieces.size; ++j) {
            r = writeBoundaryPiece(writer, s, &shape.pieces[j], j == 0 ? 1 : 0, false);
            if (r != 0)
                return r;
        }
        if (withHoles) {
            // A hole loop runs the other way round: its pieces last to first, each reversed.
            for (const std::vector<PieceRef>& loop : holeLoops[size_t(s)]) {
                int startFlag = 2;
                for (size_t k = loop.size(); k-- > 0;) {
                    const PieceRef ref = loop[k];
                    const Array1D<BoundaryPiece>& pieces = table->shapes[ref.shape].pieces;
                    if (ref.piece >= pieces.size)
                        continue;
                    r = writeBoundaryPiece(writer, ref.shape, &pieces[ref.piece], startFlag, true);
                    startFlag = 0;
                    if (r != 0)
                        return r;
                }
            }
        }
        writer.endShape(color, hasHoles, endsGroup);
    }
    // The end result carries write and close errors: a file that did not reach the
    // disk completely is not a success.
    return writer.end();
}

int VectorExporter::writeBoundaryPiece(VectorWriter& writer, int32_t t, const BoundaryPiece* piece, int startFlag,
                                       bool reverse)
{
    int kind = piece->kind;
    if (reverse && (kind == 1 || kind == 2))
        kind = 3 - kind;
    if (kind == 0) {
        const Array1D<int32_t>& loop = table->shapes[t].loop;
        if (loop.size == 0)
            return 0;
        int32_t k = piece->reference % loop.size;
        if (k < 0)
            k += loop.size;
        const ContourNode& a = table->nodes[loop[k]];
        const ContourNode& b = table->nodes[loop[(k + 1) % loop.size]];
        if (reverse)
            return writer.line(b.x, b.y, a.x, a.y, startFlag);
        return writer.line(a.x, a.y, b.x, b.y, startFlag);
    }
    if (kind != 1 && kind != 2)
        return 0;
    if (piece->reference < 0 || piece->reference >= table->curves.size)
        return 0;
    const CubicBezier& c = table->curves[piece->reference];
    double points[8];
    for (int k = 0; k < 4; ++k) {
        const Point2& p = c.p[kind == 1 ? k : 3 - k];
        points[2 * k] = p.x;
        points[2 * k + 1] = p.y;
    }
    return writer.curve(points, startFlag, kind == 2);
}
