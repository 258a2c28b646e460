#pragma once
// A small hand-built shape table for the exporter and writer tests, 10 x 6 units:
//   0 red frame (0,0)-(10,6), holes where 1, 3 and 4 lie
//   1 blue square (2,1)-(6,5) inside 0, hole where 2 lies
//   2 red square (3,2)-(5,4) inside 1, right side a curve stored in its direction
//   3 green square (7,1)-(9,3) inside 0, alpha 128, right side a curve stored backwards
//   4 grey square (7,4)-(9,5) inside 0, alpha 5 (rejected by every writer)
//   5 red, no pixels and no loop; 6 blue, a loop of two nodes (both never written)
// Outer loops run clockwise on screen (positive area with y down), as traced. Colours
// are premultiplied by alpha, as the engine keeps them: the green one is written as
// (0, 199, 0) at alpha 128.

#include "Palette.h"
#include "ShapeTable.h"
#include "VectorExporter.h"

#include <cmath>
#include <map>
#include <utility>
#include <vector>

namespace exportscene {

struct CurveSpec
{
    int startPos;
    int endPos;
    CubicBezier curve;
};

class Builder
{
public:
    explicit Builder(ShapeTable& t)
        : table(t)
    {}

    int node(double x, double y)
    {
        const auto key = std::make_pair(x, y);
        const auto it = index.find(key);
        if (it != index.end())
            return it->second;
        ContourNode n;
        n.x = x;
        n.y = y;
        n.tracedX = float(x);
        n.tracedY = float(y);
        nodes.push_back(n);
        index[key] = int(nodes.size()) - 1;
        return int(nodes.size()) - 1;
    }

    // color: B, G, R, A. neighbours: the shape across the edge leaving each loop
    // position (one entry: the same for every edge). Curves replace the straight
    // edges between their positions.
    void shape(const uint8_t color[4], int pixels, int enclosing, const std::vector<Point2>& points,
               const std::vector<int>& neighbours, const std::vector<CurveSpec>& curveSpecs = {})
    {
        Shape s;
        s.pixelCount = pixels;
        for (int c = 0; c < 4; ++c)
            s.color[c] = color[c];
        s.enclosingShape = enclosing;
        std::vector<int> loop;
        for (const Point2& p : points)
            loop.push_back(node(p.x, p.y));
        const int n = int(loop.size());
        std::vector<BoundaryPiece> pieces;
        for (int e = 0; e < n;) {
            const CurveSpec* spec = nullptr;
            for (const CurveSpec& c : curveSpecs)
                if (c.startPos == e)
                    spec = &c;
            BoundaryPiece p;
            const int first = spec ? e + 1 : e;
            p.neighbour = neighbours.size() == 1 ? neighbours[0] : neighbours[size_t(first % n)];
            p.startNode = loop[size_t(e)];
            p.startPosition = e;
            if (spec) {
                curves.push_back(spec->curve);
                p.reference = int(curves.size()) - 1;
                const ContourNode& start = nodes[size_t(loop[size_t(e)])];
                const bool forwards =
                    std::abs(spec->curve.p[0].x - start.x) < 1e-6 && std::abs(spec->curve.p[0].y - start.y) < 1e-6;
                p.kind = forwards ? 1 : 2;
                p.endPosition = spec->endPos % n;
                p.endNode = loop[size_t(p.endPosition)];
                e = spec->endPos;
            } else {
                p.reference = e;
                p.kind = 0;
                p.endPosition = (e + 1) % n;
                p.endNode = loop[size_t(p.endPosition)];
                e += 1;
            }
            pieces.push_back(p);
        }
        s.loop.resize(n);
        for (int k = 0; k < n; ++k)
            s.loop[k] = loop[size_t(k)];
        s.pieces.resize(int(pieces.size()));
        for (size_t k = 0; k < pieces.size(); ++k)
            s.pieces[int(k)] = pieces[k];
        shapes.push_back(std::move(s));
    }

    void finish()
    {
        table.shapes.resize(int(shapes.size()));
        for (size_t k = 0; k < shapes.size(); ++k) {
            Shape& d = table.shapes[int(k)];
            Shape& s = shapes[k];
            d.pixelCount = s.pixelCount;
            for (int c = 0; c < 4; ++c)
                d.color[c] = s.color[c];
            d.enclosingShape = s.enclosingShape;
            d.loop = s.loop;
            d.pieces = s.pieces;
        }
        table.resizeNodes(int(nodes.size()));
        for (size_t k = 0; k < nodes.size(); ++k)
            table.nodes[int(k)] = nodes[k];
        table.curves.resize(int(curves.size()));
        for (size_t k = 0; k < curves.size(); ++k)
            table.curves[int(k)] = curves[k];
    }

private:
    ShapeTable& table;
    std::vector<ContourNode> nodes;
    std::vector<CubicBezier> curves;
    std::vector<Shape> shapes;
    std::map<std::pair<double, double>, int> index;
};

inline std::vector<Point2> box(double x0, double y0, double x1, double y1)
{
    return {{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}};
}

// opaque: shapes 3 and 4 at alpha 255, so every format shows the same picture.
inline void build(ShapeTable& table, bool opaque = false)
{
    const uint8_t red[4] = {0, 0, 255, 255};
    const uint8_t blue[4] = {255, 0, 0, 255};
    const uint8_t green[4] = {0, uint8_t(opaque ? 200 : 100), 0, uint8_t(opaque ? 255 : 128)};
    const uint8_t grey[4] = {uint8_t(opaque ? 128 : 2), uint8_t(opaque ? 128 : 2), uint8_t(opaque ? 128 : 2),
                             uint8_t(opaque ? 255 : 5)};
    Builder b(table);
    b.shape(red, 40, -1, box(0, 0, 10, 6), {-1});
    b.shape(blue, 12, 0, box(2, 1, 6, 5), {0});
    b.shape(red, 4, 1, {{3, 2}, {5, 2}, {5.5, 3}, {5, 4}, {3, 4}}, {1},
            {{1, 3, {{{5, 2}, {5.75, 2.5}, {5.75, 3.5}, {5, 4}}}}});
    b.shape(green, 4, 0, {{7, 1}, {9, 1}, {9.4, 2}, {9, 3}, {7, 3}}, {0},
            {{1, 3, {{{9, 3}, {9.6, 2.5}, {9.6, 1.5}, {9, 1}}}}});
    b.shape(grey, 2, 0, box(7, 4, 9, 5), {0});
    b.shape(red, 0, -1, {}, {-1});
    b.shape(blue, 1, -1, {{0, 0}, {10, 0}}, {-1});
    b.finish();
}

// An exporter over the scene with hole loops built and the page geometry set.
struct Scene
{
    ShapeTable table;
    Palette palette;
    VectorExporter exporter{&table, &palette};

    explicit Scene(int cakeStackMode, bool opaque = false, int epsMode = 1, int strokingMode = 1)
    {
        build(table, opaque);
        exporter.buildShapeLoops();
        ExporterSettings s;
        s.cake_stack_mode = cakeStackMode;
        s.eps_compatibility_mode = epsMode;
        s.shape_stroking_mode = strokingMode;
        exporter.setExporterSettings(&s);
    }
};

} // namespace exportscene
