// Times buildShapeLoops and writing every vector format for a grid of square
// shapes inside one background shape (each square a hole of the background).
// Usage: VectorExportBench [grid side, default 300] [output folder, default /tmp]

#include "Palette.h"
#include "ShapeTable.h"
#include "VectorExporter.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

namespace {

double secondsSince(std::chrono::steady_clock::time_point start)
{
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// Shape 0 is the frame; shape 1 + k is square k at cell (k % side, k / side), each
// two units wide with a one-unit gap, its four edges as straight pieces.
void buildGrid(ShapeTable& table, int side)
{
    const int squares = side * side;
    const int size = 3 * side + 1;
    table.resizeNodes(4 + 4 * squares);
    table.shapes.resize(1 + squares);
    auto setNode = [&](int i, double x, double y) {
        table.nodes[i].x = x;
        table.nodes[i].y = y;
    };
    auto setShape = [&](int s, int firstNode, int neighbour, int enclosing, uint32_t color) {
        Shape& shape = table.shapes[s];
        shape.pixelCount = 1;
        shape.setPackedColor(color);
        shape.enclosingShape = enclosing;
        shape.loop.resize(4);
        shape.pieces.resize(4);
        for (int k = 0; k < 4; ++k) {
            shape.loop[k] = firstNode + k;
            BoundaryPiece& p = shape.pieces[k];
            p.reference = k;
            p.kind = 0;
            p.neighbour = neighbour;
            p.startNode = firstNode + k;
            p.endNode = firstNode + (k + 1) % 4;
            p.startPosition = k;
            p.endPosition = (k + 1) % 4;
        }
    };
    setNode(0, 0, 0);
    setNode(1, size, 0);
    setNode(2, size, size);
    setNode(3, 0, size);
    setShape(0, 0, -1, -1, 0xff0000ffu);
    for (int k = 0; k < squares; ++k) {
        const double x = 1 + 3 * (k % side);
        const double y = 1 + 3 * (k / side);
        const int n = 4 + 4 * k;
        setNode(n, x, y);
        setNode(n + 1, x + 2, y);
        setNode(n + 2, x + 2, y + 2);
        setNode(n + 3, x, y + 2);
        setShape(1 + k, n, 0, 0, 0xff000000u | uint32_t(k % 64) * 0x040404u);
    }
}

} // namespace

int main(int argc, char** argv)
{
    const int side = argc > 1 ? std::atoi(argv[1]) : 300;
    const std::filesystem::path folder = argc > 2 ? argv[2] : "/tmp";
    ShapeTable table;
    Palette palette;
    buildGrid(table, side);
    VectorExporter exporter(&table, &palette);

    auto start = std::chrono::steady_clock::now();
    exporter.buildShapeLoops();
    std::printf("%d shapes: buildShapeLoops %.3f s\n", table.shapes.size, secondsSince(start));

    ExporterSettings settings;
    exporter.setExporterSettings(&settings);
    for (const char* ext : {".svg", ".pdf", ".eps", ".ai", ".emf", ".dxf"}) {
        const std::filesystem::path path = folder / (std::string("vector-export-bench") + ext);
        start = std::chrono::steady_clock::now();
        const int r = exporter.writeByExtension(path, ext);
        std::printf("%s: result %d, %.3f s, %ju bytes\n", ext, r, secondsSince(start),
                    std::uintmax_t(r == 0 ? std::filesystem::file_size(path) : 0));
        std::filesystem::remove(path);
    }
    return 0;
}
