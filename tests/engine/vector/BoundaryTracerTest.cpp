#include "BoundaryTracer.h"
#include "CoreEngine.h"
#include "NeighbourTables.h"
#include "Random15.h"
#include "ShapeTable.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <map>
#include <memory>
#include <ostream>
#include <set>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

namespace {

// A label map as rows of characters, one character per pixel; equal characters are
// one colour. Colours are split into 4-connected regions numbered in row order.
struct LabelMap
{
    int w = 0;
    int h = 0;
    std::vector<int> label;

    int at(int x, int y) const { return (x < 0 || y < 0 || x >= w || y >= h) ? -1 : label[x + y * w]; }
    int regionCount() const { return label.empty() ? 0 : *std::max_element(label.begin(), label.end()) + 1; }
};

LabelMap regionsOf(int w, int h, const std::vector<int>& colour)
{
    LabelMap m;
    m.w = w;
    m.h = h;
    m.label.assign(size_t(w) * h, -1);
    int next = 0;
    for (int i = 0; i < w * h; ++i) {
        if (m.label[i] >= 0)
            continue;
        std::deque<int> queue{i};
        m.label[i] = next;
        while (!queue.empty()) {
            const int p = queue.front();
            queue.pop_front();
            const int x = p % w;
            const int y = p / w;
            const int nx[4] = {x + 1, x - 1, x, x};
            const int ny[4] = {y, y, y + 1, y - 1};
            for (int k = 0; k < 4; ++k) {
                if (nx[k] < 0 || ny[k] < 0 || nx[k] >= w || ny[k] >= h)
                    continue;
                const int q = nx[k] + ny[k] * w;
                if (m.label[q] < 0 && colour[q] == colour[p]) {
                    m.label[q] = next;
                    queue.push_back(q);
                }
            }
        }
        ++next;
    }
    return m;
}

LabelMap regionsOf(const std::vector<std::string>& rows)
{
    const int h = int(rows.size());
    const int w = int(rows[0].size());
    std::vector<int> colour(size_t(w) * h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            colour[x + y * w] = rows[y][x];
    return regionsOf(w, h, colour);
}

// Puts the label map into the engine and builds one shape per label, as the
// segmenter's buildShapes would (pixel counts and colours).
void loadLabels(CoreEngine& engine, const LabelMap& m, int shapeCount = -1)
{
    NeighbourTables::setWidths(m.w, m.w);
    engine.pixelMap.init(m.w, m.h);
    for (int i = 0; i < m.w * m.h; ++i)
        engine.pixelMap.labels.data[i] = m.label[i];
    const int regions = m.regionCount();
    engine.pixelMap.setMaxLabel(regions - 1);
    engine.pixelMap.resetParents();
    const int count = shapeCount >= 0 ? shapeCount : regions;
    std::vector<int> pixels(std::max(count, regions), 0);
    for (int label : m.label)
        ++pixels[label];
    engine.shapeTable.shapes.resize(count);
    for (int s = 0; s < count; ++s) {
        Shape& shape = engine.shapeTable.shapes[s];
        shape.reset();
        shape.pixelCount = pixels[s];
        shape.paletteIndex = s;
        shape.setPackedColor(0xFF000000u | uint32_t(s * 40503u));
    }
}

struct Corner
{
    int x;
    int y;
    bool operator<(const Corner& o) const { return std::tie(x, y) < std::tie(o.x, o.y); }
    bool operator==(const Corner& o) const { return x == o.x && y == o.y; }
};

void PrintTo(const Corner& c, std::ostream* os)
{
    *os << "(" << c.x << ", " << c.y << ")";
}

Corner cornerOf(const ShapeTable& t, int node)
{
    return {int(t.nodes[node].tracedX), int(t.nodes[node].tracedY)};
}

std::vector<Corner> loopCorners(const ShapeTable& t, int s)
{
    std::vector<Corner> out;
    for (int k = 0; k < t.shapes[s].loop.size; ++k)
        out.push_back(cornerOf(t, t.shapes[s].loop[k]));
    return out;
}

// The pixels on the right and on the left of a unit step (y pointing down).
void sidePixels(Corner a, Corner b, int& rx, int& ry, int& lx, int& ly)
{
    const int dx = b.x - a.x;
    const int dy = b.y - a.y;
    // Pixel centres in doubled coordinates: twice the edge midpoint plus the
    // right-hand normal (-dy, dx), or minus it; a centre 2p + 1 is pixel p.
    rx = (2 * a.x + dx - dy - 1) / 2;
    ry = (2 * a.y + dy + dx - 1) / 2;
    lx = (2 * a.x + dx + dy - 1) / 2;
    ly = (2 * a.y + dy - dx - 1) / 2;
}

// Flood fill, 8-connected, of everything that is not `label`, from a ring of
// outside cells around the image: true for the pixels reached (the outside of the
// region's outer boundary), false for the region and its holes.
std::vector<char> outsideOf(const LabelMap& m, int label)
{
    const int pw = m.w + 2;
    const int ph = m.h + 2;
    std::vector<char> seen(size_t(pw) * ph, 0);
    std::deque<int> queue{0};
    seen[0] = 1;
    while (!queue.empty()) {
        const int p = queue.front();
        queue.pop_front();
        const int x = p % pw;
        const int y = p / pw;
        for (int dy = -1; dy <= 1; ++dy)
            for (int dx = -1; dx <= 1; ++dx) {
                const int nx = x + dx;
                const int ny = y + dy;
                if (nx < 0 || ny < 0 || nx >= pw || ny >= ph)
                    continue;
                const int q = nx + ny * pw;
                if (seen[q] || m.at(nx - 1, ny - 1) == label)
                    continue;
                seen[q] = 1;
                queue.push_back(q);
            }
    }
    std::vector<char> out(size_t(m.w) * m.h);
    for (int y = 0; y < m.h; ++y)
        for (int x = 0; x < m.w; ++x)
            out[x + y * m.w] = seen[(x + 1) + (y + 1) * pw];
    return out;
}

bool isOutside(const LabelMap& m, const std::vector<char>& outside, int x, int y)
{
    return m.at(x, y) == -1 || outside[x + y * m.w];
}

// What the traced shapes must be, from flood fills of the label map.
struct Truth
{
    int area = 0;
    std::set<std::tuple<int, int, int, int>> edges; // outer boundary edges (from x, y, to x, y)
    std::vector<int> neighbours;
    int enclosing = -1;
    int firstPixel = -1;
};

std::vector<Truth> truthOf(const LabelMap& m)
{
    const int n = m.regionCount();
    std::vector<std::vector<char>> outside(n);
    for (int j = 0; j < n; ++j)
        outside[j] = outsideOf(m, j);
    std::vector<Truth> truth(n);
    for (int j = 0; j < n; ++j) {
        Truth& t = truth[j];
        std::set<int> around;
        for (int y = 0; y < m.h; ++y)
            for (int x = 0; x < m.w; ++x) {
                if (!outside[j][x + y * m.w])
                    ++t.area;
                if (m.at(x, y) != j)
                    continue;
                if (t.firstPixel < 0)
                    t.firstPixel = x + y * m.w;
                // The four edges of the pixel, each directed with the pixel on its right.
                const int ex[4][4] = {
                    {x, y, x + 1, y}, {x + 1, y, x + 1, y + 1}, {x + 1, y + 1, x, y + 1}, {x, y + 1, x, y}};
                const int ox[4] = {x, x + 1, x, x - 1};
                const int oy[4] = {y - 1, y, y + 1, y};
                for (int k = 0; k < 4; ++k) {
                    if (m.at(ox[k], oy[k]) == j || !isOutside(m, outside[j], ox[k], oy[k]))
                        continue;
                    t.edges.insert({ex[k][0], ex[k][1], ex[k][2], ex[k][3]});
                    if (m.at(ox[k], oy[k]) >= 0)
                        around.insert(m.at(ox[k], oy[k]));
                }
            }
        t.neighbours.assign(around.begin(), around.end());
    }
    // The enclosing shape: the neighbour whose hole holds the region.
    for (int j = 0; j < n; ++j)
        for (int g : truth[j].neighbours)
            if (!outside[g][truth[j].firstPixel]) {
                truth[j].enclosing = g;
                break;
            }
    return truth;
}

bool isJunction(const LabelMap& m, int x, int y)
{
    const int v[4] = {m.at(x - 1, y - 1), m.at(x - 1, y), m.at(x, y), m.at(x, y - 1)};
    std::set<int> distinct(v, v + 4);
    return distinct.size() >= 3;
}

// The unpruned loops must be the regions' outer boundaries, edge for edge.
void checkUnprunedLoops(const CoreEngine& engine, const LabelMap& m, const std::vector<Truth>& truth,
                        const std::string& where)
{
    const ShapeTable& t = engine.shapeTable;
    for (int j = 0; j < m.regionCount(); ++j) {
        SCOPED_TRACE(where + " region " + std::to_string(j));
        const Shape& shape = t.shapes[j];
        const std::vector<Corner> c = loopCorners(t, j);
        ASSERT_EQ(int(c.size()), int(truth[j].edges.size()));
        ASSERT_EQ(shape.edgeRecords.size, shape.loop.size);
        std::set<std::tuple<int, int, int, int>> seen;
        for (size_t i = 0; i < c.size(); ++i) {
            const Corner a = c[i];
            const Corner b = c[(i + 1) % c.size()];
            ASSERT_EQ(std::abs(b.x - a.x) + std::abs(b.y - a.y), 1) << "step " << i << " is not a unit step";
            const auto edge = std::make_tuple(a.x, a.y, b.x, b.y);
            ASSERT_TRUE(truth[j].edges.count(edge)) << "step " << i << " is not on the outer boundary";
            ASSERT_TRUE(seen.insert(edge).second) << "step " << i << " repeats an edge";
            int rx, ry, lx, ly;
            sidePixels(a, b, rx, ry, lx, ly);
            ASSERT_EQ(m.at(rx, ry), j) << "own label not on the right of step " << i;
            ASSERT_EQ(shape.edgeRecords[int(i)].neighbour, m.at(lx, ly)) << "step " << i;
            ASSERT_EQ(shape.edgeRecords[int(i)].stepCount, 1);
        }
        ASSERT_EQ(std::vector<int>(shape.neighbourShapes.begin(), shape.neighbourShapes.end()), truth[j].neighbours);
    }
}

void checkPrunedLoops(CoreEngine& engine, const LabelMap& m, const std::vector<Truth>& truth,
                      const std::vector<std::vector<Corner>>& unpruned, bool antiAliased, const std::string& where)
{
    ShapeTable& t = engine.shapeTable;
    ASSERT_EQ(t.nodeCount, t.nodes.size);
    std::set<Corner> kept;
    std::vector<int> used(t.nodes.size, 0);
    for (int i = 0; i < t.nodes.size; ++i) {
        const ContourNode& node = t.nodes[i];
        ASSERT_TRUE(kept.insert(cornerOf(t, i)).second) << where << ": two nodes at one corner";
        ASSERT_EQ(node.x, double(node.tracedX));
        ASSERT_EQ(node.y, double(node.tracedY));
        ASSERT_EQ(node.index, -1);
        ASSERT_EQ(node.state & 64, 0);
        const Corner c = cornerOf(t, i);
        const bool imageCorner = (c.x == 0 || c.x == m.w) && (c.y == 0 || c.y == m.h);
        ASSERT_EQ(node.mark == 3, imageCorner || isJunction(m, c.x, c.y)) << where;
    }
    // Fixed corners always survive.
    for (int y = 0; y <= m.h; ++y) {
        for (int x = 0; x <= m.w; ++x) {
            if (isJunction(m, x, y)) {
                ASSERT_TRUE(kept.count({x, y})) << where << ": junction (" << x << ", " << y << ") removed";
            }
        }
    }
    // The kept frame nodes come first, side by side.
    int i = 0;
    for (int k = 0; k < t.leftBorderCount; ++k, ++i)
        ASSERT_EQ(t.nodes[i].tracedX, 0.0f);
    for (int k = 0; k < t.rightBorderCount; ++k, ++i)
        ASSERT_EQ(t.nodes[i].tracedX, float(m.w));
    for (int k = 0; k < t.topBorderCount; ++k, ++i)
        ASSERT_EQ(t.nodes[i].tracedY, 0.0f);
    for (int k = 0; k < t.bottomBorderCount; ++k, ++i)
        ASSERT_EQ(t.nodes[i].tracedY, float(m.h));
    for (; i < t.nodes.size; ++i) {
        const Corner c = cornerOf(t, i);
        ASSERT_TRUE(c.x > 0 && c.x < m.w && c.y > 0 && c.y < m.h) << where << ": frame node after the frame";
    }

    for (int j = 0; j < m.regionCount(); ++j) {
        SCOPED_TRACE(where + " region " + std::to_string(j));
        const Shape& shape = t.shapes[j];
        const std::vector<Corner> now = loopCorners(t, j);
        // The pruned loop is the unpruned one without the removed corners, and each
        // record counts the unit steps from the previous kept node.
        std::vector<int> positions;
        for (size_t p = 0; p < unpruned[j].size(); ++p)
            if (kept.count(unpruned[j][p]))
                positions.push_back(int(p));
        ASSERT_EQ(now.size(), positions.size());
        ASSERT_GE(now.size(), 3u);
        int steps = 0;
        for (size_t q = 0; q < now.size(); ++q) {
            ASSERT_EQ(now[q], unpruned[j][positions[q]]);
            const int previous = q == 0 ? positions.back() - int(unpruned[j].size()) : positions[q - 1];
            ASSERT_EQ(shape.edgeRecords[int(q)].stepCount, positions[q] - previous);
            steps += shape.edgeRecords[int(q)].stepCount;
            used[shape.loop[int(q)]] = 1;
        }
        ASSERT_EQ(steps, int(unpruned[j].size()));
        t.updateArea(j);
        if (antiAliased)
            ASSERT_EQ(shape.area, double(truth[j].area));
        else
            ASSERT_GT(shape.area, 0.0);
        ASSERT_EQ(shape.enclosingShape, truth[j].enclosing);
    }
    for (int k = 0; k < t.nodes.size; ++k)
        ASSERT_TRUE(used[k]) << where << ": node " << k << " is in no loop";
}

// Random maps of 2 to 4 colours in blobs, some with a ring whose first pixel in row
// order is notched away, so that the ring touches itself diagonally at its start.
std::vector<int> randomColours(Random15& rng, int w, int h)
{
    const int colours = 2 + rng.next() % 3;
    std::vector<int> c(size_t(w) * h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const int r = rng.next() % 10;
            if (x > 0 && r < 4)
                c[x + y * w] = c[x - 1 + y * w];
            else if (y > 0 && r < 7)
                c[x + y * w] = c[x + (y - 1) * w];
            else
                c[x + y * w] = rng.next() % colours;
        }
    if (w >= 3 && h >= 3 && rng.next() % 2 == 0) {
        const int size = 3 + rng.next() % (std::min(w, h) - 2);
        const int x0 = rng.next() % (w - size + 1);
        const int y0 = rng.next() % (h - size + 1);
        const int ring = rng.next() % colours;
        for (int y = y0; y < y0 + size; ++y)
            for (int x = x0; x < x0 + size; ++x) {
                const bool edge = x == x0 || y == y0 || x == x0 + size - 1 || y == y0 + size - 1;
                if (edge)
                    c[x + y * w] = ring;
                else if (c[x + y * w] == ring)
                    c[x + y * w] = (ring + 1) % colours;
            }
        c[x0 + y0 * w] = (ring + 1 + rng.next() % (colours - 1)) % colours;
    }
    return c;
}

class BoundaryTracerTest : public ::testing::Test
{
protected:
    std::unique_ptr<CoreEngine> engine = std::make_unique<CoreEngine>();
    BoundaryTracer& tracer() { return engine->boundaryTracer; }
    ShapeTable& table() { return engine->shapeTable; }

    void traceWith(const LabelMap& m, bool antiAliased)
    {
        loadLabels(*engine, m);
        engine->shared.is_anti_aliased = antiAliased ? 1 : 0;
        tracer().trace();
    }
};

} // namespace

TEST_F(BoundaryTracerTest, RandomMapsKeepEveryTracingInvariant)
{
    Random15 rng(20240611u);
    int notchedAtStart = 0;
    int enclosed = 0;
    int thinned = 0;
    for (int iteration = 0; iteration < 3000; ++iteration) {
        const int w = 1 + rng.next() % 12;
        const int h = 1 + rng.next() % 12;
        const LabelMap m = regionsOf(w, h, randomColours(rng, w, h));
        const std::vector<Truth> truth = truthOf(m);
        for (const Truth& t : truth)
            enclosed += t.enclosing >= 0;
        for (bool antiAliased : {true, false}) {
            const std::string where = "map " + std::to_string(iteration) + (antiAliased ? " aa" : " plain");
            loadLabels(*engine, m);
            tracer().buildLoops();
            checkUnprunedLoops(*engine, m, truth, where);
            if (HasFatalFailure())
                return;
            std::vector<std::vector<Corner>> unpruned;
            for (int j = 0; j < m.regionCount(); ++j) {
                unpruned.push_back(loopCorners(table(), j));
                table().updateArea(j);
                ASSERT_EQ(table().shapes[j].area, double(truth[j].area)) << where << " region " << j;
                // A loop that passes the corner below its start twice: the region
                // touches itself diagonally right at the start of the walk.
                const Corner below{unpruned.back().front().x, unpruned.back().front().y + 1};
                if (antiAliased && std::count(unpruned.back().begin(), unpruned.back().end(), below) == 2)
                    ++notchedAtStart;
            }
            const int interior = table().nodeCount - 2 * (w + h);
            tracer().pruneNodes(antiAliased);
            if (table().nodeCount - table().borderNodeCount() < interior)
                ++thinned;
            tracer().findEnclosingShapes();
            tracer().releaseGrids();
            checkPrunedLoops(*engine, m, truth, unpruned, antiAliased, where);
            if (HasFatalFailure())
                return;
            // Traced loops never cut each other: loops that pass a corner twice only touch there.
            table().findNeighbourNodes();
            ASSERT_EQ(table().countIntersections(), 0) << where;
        }
    }
    // The maps cover the cases that matter.
    EXPECT_GT(notchedAtStart, 100) << notchedAtStart;
    EXPECT_GT(enclosed, 100) << enclosed;
    EXPECT_GT(thinned, 100) << thinned;
}

// The walk must end when it comes back into its start corner: this ring touches
// itself diagonally at the corner below its start, and its outer boundary runs
// round the pocket of the centre pixel (the pocket joins the outside diagonally).
TEST_F(BoundaryTracerTest, RingNotchedAtItsStartClosesAtTheStartCorner)
{
    const LabelMap m = regionsOf({"BAA", "ACA", "AAA"});
    traceWith(m, true);
    const int ring = m.at(1, 0);
    const std::vector<Corner> c = loopCorners(table(), ring);
    const std::vector<Corner> expected = {{1, 0}, {2, 0}, {3, 0}, {3, 1}, {3, 2}, {3, 3}, {2, 3}, {1, 3},
                                          {0, 3}, {0, 2}, {0, 1}, {1, 1}, {1, 2}, {2, 2}, {2, 1}, {1, 1}};
    // Frame nodes that are neither image corners nor junctions are pruned.
    std::vector<Corner> keptExpected;
    for (const Corner& k : expected)
        if (!((k.x == 0 || k.x == 3 || k.y == 0 || k.y == 3) && !isJunction(m, k.x, k.y)
              && !((k.x == 0 || k.x == 3) && (k.y == 0 || k.y == 3))))
            keptExpected.push_back(k);
    EXPECT_EQ(c, keptExpected);
    table().updateArea(ring);
    EXPECT_EQ(table().shapes[ring].area, 7.0);
    // The centre is not a hole: its region meets the outside across the diagonal.
    EXPECT_EQ(table().shapes[m.at(1, 1)].enclosingShape, -1);
}

TEST_F(BoundaryTracerTest, SingleRegionKeepsTheFourImageCorners)
{
    for (auto [w, h] : {std::pair{1, 1}, std::pair{7, 3}, std::pair{1, 9}, std::pair{12, 1}}) {
        SCOPED_TRACE(std::to_string(w) + "x" + std::to_string(h));
        const LabelMap m = regionsOf(w, h, std::vector<int>(size_t(w) * h, 0));
        traceWith(m, true);
        ASSERT_EQ(table().nodeCount, 4);
        EXPECT_EQ(table().leftBorderCount, 2);
        EXPECT_EQ(table().rightBorderCount, 2);
        EXPECT_EQ(table().topBorderCount, 0);
        EXPECT_EQ(table().bottomBorderCount, 0);
        const Shape& s = table().shapes[0];
        EXPECT_EQ(loopCorners(table(), 0), (std::vector<Corner>{{0, 0}, {w, 0}, {w, h}, {0, h}}));
        ASSERT_EQ(s.edgeRecords.size, 4);
        // Each record counts the steps arriving at its node, from the previous kept node.
        EXPECT_EQ(s.edgeRecords[0].stepCount, h);
        EXPECT_EQ(s.edgeRecords[1].stepCount, w);
        EXPECT_EQ(s.edgeRecords[2].stepCount, h);
        EXPECT_EQ(s.edgeRecords[3].stepCount, w);
        for (int k = 0; k < 4; ++k) {
            EXPECT_EQ(s.edgeRecords[k].neighbour, -1);
            EXPECT_EQ(table().nodes[k].mark, 3);
        }
        EXPECT_EQ(s.neighbourShapes.size, 0);
        EXPECT_EQ(s.enclosingShape, -1);
    }
}

TEST_F(BoundaryTracerTest, TenByFiveImageNodeCounts)
{
    const LabelMap m = regionsOf(10, 5, std::vector<int>(50, 0));
    loadLabels(*engine, m);
    tracer().buildLoops();
    EXPECT_EQ(table().nodeCount, 30);
    EXPECT_EQ(table().leftBorderCount, 6);
    EXPECT_EQ(table().rightBorderCount, 6);
    EXPECT_EQ(table().topBorderCount, 9);
    EXPECT_EQ(table().bottomBorderCount, 9);
    EXPECT_EQ(table().shapes[0].loop.size, 30);
    tracer().pruneNodes(true);
    tracer().findEnclosingShapes();
    tracer().releaseGrids();
    EXPECT_EQ(table().nodeCount, 4);
    EXPECT_EQ(table().borderNodeCount(), 4);
}

// A 10 x 5 rectangle inside a 14 x 9 image: without anti-aliasing each straight run
// of five steps loses its four inner corners (the first pattern), keeping the
// corners and the middle of each long side.
TEST_F(BoundaryTracerTest, StraightRunsAreThinnedOnlyWithoutAntiAliasing)
{
    std::vector<int> colour(14 * 9, 0);
    for (int y = 2; y < 7; ++y)
        for (int x = 2; x < 12; ++x)
            colour[x + y * 14] = 1;
    const LabelMap m = regionsOf(14, 9, colour);

    loadLabels(*engine, m);
    tracer().buildLoops();
    EXPECT_EQ(table().nodeCount, 2 * (14 + 9) + 30);
    tracer().releaseGrids();

    traceWith(m, true);
    EXPECT_EQ(table().nodeCount, 4 + 30);
    EXPECT_EQ(table().shapes[1].loop.size, 30);

    traceWith(m, false);
    EXPECT_EQ(table().nodeCount, 4 + 6);
    EXPECT_EQ(loopCorners(table(), 1), (std::vector<Corner>{{2, 2}, {7, 2}, {12, 2}, {12, 7}, {7, 7}, {2, 7}}));
    const Shape& rect = table().shapes[1];
    const int steps[6] = {5, 5, 5, 5, 5, 5};
    for (int k = 0; k < 6; ++k)
        EXPECT_EQ(rect.edgeRecords[k].stepCount, steps[k]);
    for (int k = 0; k < 6; ++k)
        EXPECT_EQ(rect.edgeRecords[k].neighbour, 0);
    EXPECT_EQ(rect.neighbourShapes.size, 1);
    EXPECT_EQ(rect.enclosingShape, 0);
    // The surrounding region's outer loop is the frame; the rectangle is its hole.
    EXPECT_EQ(table().shapes[0].neighbourShapes.size, 0);
    EXPECT_EQ(loopCorners(table(), 0), (std::vector<Corner>{{0, 0}, {14, 0}, {14, 9}, {0, 9}}));
}

// A diagonal staircase between two regions: without anti-aliasing every third node
// of each run of nine alternating steps stays; with it every node stays.
TEST_F(BoundaryTracerTest, StaircaseKeepsEveryThirdNodeWithoutAntiAliasing)
{
    std::vector<int> colour(12 * 12);
    for (int y = 0; y < 12; ++y)
        for (int x = 0; x < 12; ++x)
            colour[x + y * 12] = x >= y ? 0 : 1;
    const LabelMap m = regionsOf(12, 12, colour);
    // The staircase of the upper region from the bottom frame to the left frame.
    std::vector<Corner> stair;
    for (int i = 0; i <= 21; ++i)
        stair.push_back(i % 2 == 0 ? Corner{11 - i / 2, 11 - i / 2} : Corner{10 - i / 2, 11 - i / 2});
    stair.push_back({0, 1});

    traceWith(m, true);
    std::set<Corner> kept;
    for (int i = 0; i < table().nodes.size; ++i)
        kept.insert(cornerOf(table(), i));
    for (const Corner& c : stair)
        EXPECT_TRUE(kept.count(c)) << c.x << "," << c.y;

    traceWith(m, false);
    kept.clear();
    for (int i = 0; i < table().nodes.size; ++i)
        kept.insert(cornerOf(table(), i));
    // Two full runs of nine steps from (11, 11); the last three steps match nothing.
    for (int i = 0; i < int(stair.size()); ++i) {
        const bool stays = (i <= 18 && i % 3 == 0) || i > 18;
        EXPECT_EQ(kept.count(stair[i]) == 1, stays) << "stair node " << i;
    }
    // The junctions where the staircase meets the frame are fixed and stay.
    EXPECT_TRUE(kept.count({11, 12}));
    EXPECT_TRUE(kept.count({0, 1}));
}

TEST_F(BoundaryTracerTest, OnePixelRegionInsideAnother)
{
    std::vector<int> colour(5 * 4, 0);
    colour[2 + 1 * 5] = 1;
    const LabelMap m = regionsOf(5, 4, colour);
    traceWith(m, true);
    const int dot = m.at(2, 1);
    EXPECT_EQ(loopCorners(table(), dot), (std::vector<Corner>{{2, 1}, {3, 1}, {3, 2}, {2, 2}}));
    const Shape& s = table().shapes[dot];
    EXPECT_EQ(std::vector<int>(s.neighbourShapes.begin(), s.neighbourShapes.end()), std::vector<int>{0});
    EXPECT_EQ(s.enclosingShape, 0);
    EXPECT_EQ(table().shapes[0].neighbourShapes.size, 0);
    EXPECT_EQ(table().shapes[0].enclosingShape, -1);
    table().updateArea(dot);
    EXPECT_EQ(s.area, 1.0);
}

TEST_F(BoundaryTracerTest, ThreeRegionsMeetAtAFixedJunction)
{
    const LabelMap m = regionsOf({"AAAB", "AAAB", "CCCB", "CCCB"});
    for (bool antiAliased : {true, false}) {
        traceWith(m, antiAliased);
        bool found = false;
        for (int i = 0; i < table().nodes.size; ++i)
            if (cornerOf(table(), i) == Corner{3, 2}) {
                found = true;
                EXPECT_EQ(table().nodes[i].mark, 3);
            }
        EXPECT_TRUE(found);
    }
}

// Shapes whose label has no pixel get no loop; labels without a shape are skipped.
TEST_F(BoundaryTracerTest, ShapesWithoutPixelsAreSkipped)
{
    const LabelMap m = regionsOf({"AAB", "ABB"});
    loadLabels(*engine, m, 4);
    tracer().trace();
    for (int s = 2; s < 4; ++s) {
        EXPECT_EQ(table().shapes[s].loop.size, 0);
        EXPECT_EQ(table().shapes[s].edgeRecords.size, 0);
        EXPECT_EQ(table().shapes[s].neighbourShapes.size, 0);
        EXPECT_EQ(table().shapes[s].enclosingShape, -1);
    }
    EXPECT_GE(table().shapes[0].loop.size, 3);
    EXPECT_GE(table().shapes[1].loop.size, 3);

    loadLabels(*engine, m, 1);
    tracer().trace();
    EXPECT_GE(table().shapes[0].loop.size, 3);
    EXPECT_EQ(table().shapes[0].neighbourShapes.size, 1);
}

// A second trace replaces everything the first one left, and what refers to the
// old nodes (search structures, boundary pieces) is dropped.
TEST_F(BoundaryTracerTest, RetraceReplacesTheOldNodes)
{
    const LabelMap big = regionsOf({"AAAA", "ABBA", "ABBA", "AAAA"});
    traceWith(big, true);
    table().buildSearchTree();
    table().findNeighbourNodes();
    table().shapes[0].pieces.resize(3);
    EXPECT_GT(table().searchEntries.size, 0);

    const LabelMap small = regionsOf({"AB"});
    traceWith(small, true);
    EXPECT_EQ(table().searchTree, nullptr);
    EXPECT_EQ(table().searchEntries.size, 0);
    EXPECT_EQ(table().shapes[0].pieces.size, 0);
    EXPECT_EQ(table().nodeCount, 6);
    for (int i = 0; i < table().nodes.size; ++i) {
        EXPECT_EQ(table().nodes[i].state & 1, 0);
        EXPECT_EQ(table().nodes[i].neighbours.size, 0);
    }
}

TEST_F(BoundaryTracerTest, PatternTableMatchesInOrder)
{
    struct Case
    {
        uint32_t runX;
        uint32_t runY;
        int length;
        int expected;
        uint32_t keep;
    };
    const Case cases[] = {
        {0b11111u, 0u, 5, 5, 0b100001u},          // straight run: read through runY
        {0b11111u, 0u, 4, 0, 0u},                 // too short for any pattern
        {0b1010101011111u, 0u, 13, 5, 0b100001u}, // the first pattern wins
        {0b010101010u, 0b101010101u, 9, 9, 0b1001001001u},
        {0b010101010u, 0b101010101u, 8, 0, 0u},
        {0b010010010u, 0b101101101u, 9, 9, 0b1001001001u},
        {0b1000100010001u, 0b0111011101110u, 13, 13, 0b10000100100001u},
        {0b0010000100u, 0b1101111011u, 10, 10, 0b10000100001u},
        {0b0101001010u, 0b1010110101u, 10, 10, 0b10000100001u},
        // Older steps beyond the pattern's length are ignored.
        {0xFFFFFC00u | 0b0101001010u, 0xFFu << 10 | 0b1010110101u, 31, 10, 0b10000100001u},
        {0b110110u, 0b001001u, 6, 0, 0u},
    };
    for (const Case& c : cases) {
        uint32_t keep = 0;
        EXPECT_EQ(tracer().matchPattern(c.runX, c.runY, c.length, keep), c.expected) << c.runX;
        if (c.expected) {
            EXPECT_EQ(keep, c.keep);
        }
    }
}

// A large label map (1264 x 1264, about 10,000 regions) traces in well under a
// second in an optimised build.
TEST_F(BoundaryTracerTest, LargeLabelMapGivesEveryRegionALoop)
{
    const int w = 1264;
    const int h = 1264;
    LabelMap m;
    m.w = w;
    m.h = h;
    m.label.resize(size_t(w) * h);
    // Blocks of 12 x 13 pixels with wavy borders, each its own region.
    const int bw = 12;
    const int bh = 13;
    const int columns = (w + bw - 1) / bw;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const int sx = x + ((y / 3) % 3) - 1;
            const int sy = y + ((x / 4) % 3) - 1;
            const int bx = std::clamp(sx, 0, w - 1) / bw;
            const int by = std::clamp(sy, 0, h - 1) / bh;
            m.label[x + size_t(y) * w] = bx + by * columns;
        }
    m = regionsOf(w, h, m.label);
    ASSERT_GT(m.regionCount(), 10000);
    loadLabels(*engine, m);
    engine->shared.is_anti_aliased = 0;
    // Its speed is measured by the bench programs; here every region must get a loop.
    tracer().trace();
    const int regions = m.regionCount();
    for (int j = 0; j < regions; ++j)
        ASSERT_GE(table().shapes[j].loop.size, 3);
}
