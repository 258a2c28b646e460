#pragma once
// Hand-built shape tables for the smoothing tests: shapes are given as polygons of
// node positions (shared positions become shared nodes), the label map comes from the
// polygons (a pixel belongs to the innermost polygon that holds its centre), and the
// image is the label colours unless a test paints its own.

#include "BoundaryTracer.h"
#include "CoreEngine.h"
#include "NeighbourTables.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>
#include <utility>
#include <vector>

namespace scene {

struct ShapeSpec
{
    uint32_t color;           // packed B, G, R, A
    std::vector<Point2> loop; // positive sense: the region on the right, y down
    int enclosing = -1;
};

inline bool insidePolygon(const std::vector<Point2>& poly, double x, double y)
{
    bool inside = false;
    const size_t n = poly.size();
    for (size_t i = 0, j = n - 1; i < n; j = i++) {
        const Point2& a = poly[i];
        const Point2& b = poly[j];
        if ((a.y > y) != (b.y > y) && x < (b.x - a.x) * (y - a.y) / (b.y - a.y) + a.x)
            inside = !inside;
    }
    return inside;
}

inline double polygonArea(const std::vector<Point2>& poly)
{
    double s = 0.0;
    for (size_t i = 0; i < poly.size(); ++i) {
        const Point2& p = poly[i];
        const Point2& q = poly[(i + 1) % poly.size()];
        s += p.x * q.y - q.x * p.y;
    }
    return 0.5 * s;
}

// Area of the polygon inside the unit cell (col, row), by clipping it against the
// cell's four sides (valid for any simple polygon, convex or not).
inline double cellCoverage(const std::vector<Point2>& poly, int col, int row)
{
    std::vector<Point2> pts = poly;
    for (int side = 0; side < 4; ++side) {
        auto inside = [&](const Point2& p) {
            switch (side) {
            case 0: return p.x >= col;
            case 1: return p.x <= col + 1;
            case 2: return p.y >= row;
            default: return p.y <= row + 1;
            }
        };
        auto cut = [&](const Point2& a, const Point2& b) {
            double t;
            switch (side) {
            case 0: t = (col - a.x) / (b.x - a.x); break;
            case 1: t = (col + 1 - a.x) / (b.x - a.x); break;
            case 2: t = (row - a.y) / (b.y - a.y); break;
            default: t = (row + 1 - a.y) / (b.y - a.y); break;
            }
            return Point2{a.x + t * (b.x - a.x), a.y + t * (b.y - a.y)};
        };
        std::vector<Point2> out;
        for (size_t i = 0; i < pts.size(); ++i) {
            const Point2& a = pts[(i + pts.size() - 1) % pts.size()];
            const Point2& b = pts[i];
            if (inside(b)) {
                if (!inside(a))
                    out.push_back(cut(a, b));
                out.push_back(b);
            } else if (inside(a)) {
                out.push_back(cut(a, b));
            }
        }
        pts.swap(out);
        if (pts.empty())
            return 0.0;
    }
    return polygonArea(pts);
}

// The exact-area colour of pixel (col, row): every shape's area (its polygon less the
// polygons of the shapes it encloses) times its colour, per channel in [0, 1].
inline void coverageColor(const std::vector<ShapeSpec>& shapes, int col, int row, double out[4])
{
    for (int c = 0; c < 4; ++c)
        out[c] = 0.0;
    for (size_t s = 0; s < shapes.size(); ++s) {
        double a = cellCoverage(shapes[s].loop, col, row);
        for (size_t t = 0; t < shapes.size(); ++t)
            if (shapes[t].enclosing == int(s))
                a -= cellCoverage(shapes[t].loop, col, row);
        for (int c = 0; c < 4; ++c)
            out[c] += a * double((shapes[s].color >> (8 * c)) & 0xffu) / 255.0;
    }
}

// Paints the working image with the exact-area colours (rounded to bytes), as an
// ideal anti-aliased rendering of the polygons.
inline void paintCoverage(CoreEngine& engine, const std::vector<ShapeSpec>& shapes)
{
    BgraImage& image = engine.workingImage;
    for (int y = 0; y < image.height; ++y)
        for (int x = 0; x < image.width; ++x) {
            double c[4];
            coverageColor(shapes, x, y, c);
            uint32_t p = 0;
            for (int ch = 0; ch < 4; ++ch) {
                const double v = std::min(255.0, std::max(0.0, c[ch] * 255.0 + 0.5));
                p |= uint32_t(v) << (8 * ch);
            }
            image.at(x, y) = p;
        }
}

// Fills the engine's working image, label map and shape table. Shapes later in the
// list win a pixel over earlier ones (list holes after the shapes around them).
inline void build(CoreEngine& engine, int width, int height, const std::vector<ShapeSpec>& shapes)
{
    std::map<std::pair<double, double>, int> index;
    std::vector<Point2> positions;
    for (const ShapeSpec& spec : shapes)
        for (const Point2& p : spec.loop)
            if (index.emplace(std::make_pair(p.x, p.y), int(positions.size())).second)
                positions.push_back(p);

    ShapeTable& table = engine.shapeTable;
    table.setImageSize(width, height);
    table.resizeNodes(int32_t(positions.size()));
    for (size_t i = 0; i < positions.size(); ++i) {
        ContourNode& n = table.nodes[int32_t(i)];
        n.x = positions[i].x;
        n.y = positions[i].y;
        n.tracedX = float(positions[i].x);
        n.tracedY = float(positions[i].y);
    }
    table.shapes.resize(int32_t(shapes.size()));
    for (size_t s = 0; s < shapes.size(); ++s) {
        Shape& shape = table.shapes[int32_t(s)];
        shape.setPackedColor(shapes[s].color);
        shape.enclosingShape = shapes[s].enclosing;
        shape.loop.resize(int32_t(shapes[s].loop.size()));
        shape.edgeRecords.resize(shape.loop.size);
        for (size_t k = 0; k < shapes[s].loop.size(); ++k)
            shape.loop[int32_t(k)] = index[{shapes[s].loop[k].x, shapes[s].loop[k].y}];
        shape.pixelCount = 0;
    }

    engine.pixelMap.init(width, height);
    engine.workingImage.resize(width, height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            int label = 0;
            for (size_t s = 0; s < shapes.size(); ++s)
                if (insidePolygon(shapes[s].loop, x + 0.5, y + 0.5))
                    label = int(s);
            engine.pixelMap.labels.at(x, y) = label;
            engine.workingImage.at(x, y) = shapes[label].color;
            ++table.shapes[label].pixelCount;
        }
    engine.pixelMap.setMaxLabel(int32_t(shapes.size()) - 1);
}

// The rectangle [x0, x1] x [y0, y1] as a positive loop from its top-left corner.
inline std::vector<Point2> rectangle(double x0, double y0, double x1, double y1)
{
    return {{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}};
}

// A regular polygon of n nodes around (cx, cy), positive sense.
inline std::vector<Point2> regularPolygon(double cx, double cy, double r, int n, double phase = 0.0)
{
    std::vector<Point2> loop;
    for (int k = 0; k < n; ++k) {
        const double t = phase + 2.0 * M_PI * k / n;
        loop.push_back({cx + r * std::cos(t), cy + r * std::sin(t)});
    }
    return loop;
}

inline uint32_t bgra(int b, int g, int r, int a = 255)
{
    return uint32_t(b) | (uint32_t(g) << 8) | (uint32_t(r) << 16) | (uint32_t(a) << 24);
}

// The label of every pixel: the last polygon (in list order) that holds its centre.
inline std::vector<int> labelsFromPolygons(const std::vector<ShapeSpec>& shapes, int width, int height)
{
    std::vector<int> labels(size_t(width) * height, 0);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            for (size_t s = 0; s < shapes.size(); ++s)
                if (insidePolygon(shapes[s].loop, x + 0.5, y + 0.5))
                    labels[size_t(x) + size_t(y) * width] = int(s);
    return labels;
}

// Sets up the engine as the segmentation leaves it (label map with consecutive
// labels, one shape per label with its pixel count, colour and palette index = label)
// and traces it. The working image is the label colours unless paint is given.
inline void traceLabels(CoreEngine& engine, const std::vector<int>& labels, int width, int height,
                        const std::vector<uint32_t>& colors, bool antiAliased)
{
    engine.shared.is_anti_aliased = antiAliased ? 1 : 0;
    NeighbourTables::setWidths(width, width);
    engine.pixelMap.init(width, height);
    engine.workingImage.resize(width, height);
    for (size_t i = 0; i < labels.size(); ++i) {
        engine.pixelMap.labels.data[i] = labels[i];
        engine.workingImage.data[i] = colors[size_t(labels[i])];
    }
    engine.pixelMap.setMaxLabel(int32_t(colors.size()) - 1);
    engine.pixelMap.resetParents();
    engine.shapeTable.shapes.resize(int32_t(colors.size()));
    engine.palette.colors.resize(int32_t(colors.size()));
    for (int32_t s = 0; s < int32_t(colors.size()); ++s) {
        Shape& shape = engine.shapeTable.shapes[s];
        shape.reset();
        shape.setPackedColor(colors[size_t(s)]);
        shape.paletteIndex = s;
        engine.palette.colors[s] = Color4f::fromPacked(colors[size_t(s)]);
    }
    for (int label : labels)
        ++engine.shapeTable.shapes[label].pixelCount;
    engine.boundaryTracer.trace();
}

// A traced engine for polygons; the image is their exact-area rendering when
// antiAliased, else the label colours.
inline void tracePolygons(CoreEngine& engine, const std::vector<ShapeSpec>& shapes, int width, int height,
                          bool antiAliased)
{
    std::vector<uint32_t> colors;
    for (const ShapeSpec& spec : shapes)
        colors.push_back(spec.color);
    traceLabels(engine, labelsFromPolygons(shapes, width, height), width, height, colors, antiAliased);
    if (antiAliased)
        paintCoverage(engine, shapes);
}

} // namespace scene
