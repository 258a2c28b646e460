/*
 * Tests the fitter that turns the closed node loops of a shape table into boundary pieces:
 * one-step straight pieces and pieces that refer to a cubic curve, run forwards or backwards.
 * Tables are built by hand through a node-and-loop builder, a rectangle split by a wavy divider
 * and a grid of cells with waving shared edges, with fixed nodes carrying mark 3 and each shared
 * boundary run through in opposite directions by the shapes on its two sides. The checks cover the
 * single least-squares curve fits, recovery of a known cubic, pieces that tile each loop exactly,
 * one curve shared by both sides of a boundary, identical output on refit, small and unmarked
 * loops, and progress and cancel reports. The threaded tests compare the fitter's run, with and
 * without a pool, byte for byte against a serial walk through its single steps.
 */
#include "BezierFitter.h"

#include "CancelTaskException.h"
#include "ProgressHook.h"
#include "Random15.h"
#include "ShapeTable.h"
#include "StageProgressListener.h"
#include "ThreadPool.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <tuple>
#include <vector>

namespace {

// Builds node loops and edge records by hand, the way the boundary tracer leaves them.
struct TableBuilder
{
    ShapeTable table;

    int addNode(double x, double y, uint8_t mark = 0)
    {
        // Existing nodes are copied out and written back after resizeNodes, so earlier indices
        // keep their nodes; each call copies the whole node array, which is fine for the small
        // tables built here.
        std::vector<ContourNode> kept(table.nodes.begin(), table.nodes.end());
        ContourNode node;
        node.x = x;
        node.y = y;
        // The traced coordinates start equal to the node's position.
        node.tracedX = float(x);
        node.tracedY = float(y);
        node.mark = mark;
        kept.push_back(node);
        table.resizeNodes(int32_t(kept.size()));
        for (size_t i = 0; i < kept.size(); ++i)
            table.nodes[int32_t(i)] = kept[i];
        return int(kept.size()) - 1;
    }
    // Grows the shape array by one through a copy; an empty neighbours list gives every edge
    // record neighbour -1, otherwise it needs one entry per loop position.
    int addShape(const std::vector<int>& loop, const std::vector<int>& neighbours = {})
    {
        Array1D<Shape> grown(table.shapes.size + 1);
        for (int32_t i = 0; i < table.shapes.size; ++i)
            grown[i] = table.shapes[i];
        table.shapes.swap(grown);
        Shape& shape = table.shapes[table.shapes.size - 1];
        shape.loop.resize(int32_t(loop.size()));
        shape.edgeRecords.resize(int32_t(loop.size()));
        for (size_t i = 0; i < loop.size(); ++i) {
            shape.loop[int32_t(i)] = loop[i];
            shape.edgeRecords[int32_t(i)].neighbour = neighbours.empty() ? -1 : neighbours[i];
        }
        // Returns the new shape's index.
        return table.shapes.size - 1;
    }
    Point2 at(int node) const { return {table.nodes[node].x, table.nodes[node].y}; }
};

CubicBezier makeCubic(Point2 p0, Point2 p1, Point2 p2, Point2 p3)
{
    CubicBezier c;
    c.p[0] = p0;
    c.p[1] = p1;
    c.p[2] = p2;
    c.p[3] = p3;
    return c;
}

// Appends nodes sampled at t = k / (count + 1), k = 1 .. count, to the loop.
void appendSamples(TableBuilder& b, std::vector<int>& loop, const CubicBezier& c, int count)
{
    for (int k = 1; k <= count; ++k) {
        const Point2 p = c.pointAt(double(k) / (count + 1));
        loop.push_back(b.addNode(p.x, p.y));
    }
}

// Brute force over 4001 parameter samples; the result is never below the true distance and exceeds
// it by at most half the gap between two neighbouring samples.
double distanceToCurve(const CubicBezier& c, Point2 x)
{
    double best = 1e300;
    for (int i = 0; i <= 4000; ++i) {
        const Point2 p = c.pointAt(i / 4000.0);
        best = std::min(best, std::hypot(p.x - x.x, p.y - x.y));
    }
    return best;
}

// Pieces run around the whole loop, each starting where the previous one ended, and
// curve pieces start and end at their break points in the shape's direction.
void expectPiecesTileLoop(const ShapeTable& table, int s)
{
    const Shape& shape = table.shapes[s];
    // n is the loop length used to wrap positions.
    const int n = shape.loop.size;
    ASSERT_GT(shape.pieces.size, 0) << "shape " << s;
    int steps = 0;
    for (int i = 0; i < shape.pieces.size; ++i) {
        const BoundaryPiece& p = shape.pieces[i];
        const BoundaryPiece& next = shape.pieces[(i + 1) % shape.pieces.size];
        SCOPED_TRACE(testing::Message() << "shape " << s << " piece " << i);
        EXPECT_EQ(p.startNode, shape.loop[p.startPosition]);
        EXPECT_EQ(p.endNode, shape.loop[p.endPosition]);
        EXPECT_EQ(p.endPosition, next.startPosition);
        // Span is the number of loop steps the piece covers, wrapping past the end: with n 10,
        // start 8 and end 2 it is 4.
        int span = (p.endPosition - p.startPosition + n) % n;
        // Equal start and end can only mean one piece that goes round the whole loop.
        if (span == 0)
            span = n; // one piece around the whole loop
        steps += span;
        // A straight piece covers one step and refers to its own start position rather than to a
        // curve.
        if (p.kind == 0) {
            EXPECT_EQ(span, 1);
            EXPECT_EQ(p.reference, p.startPosition);
        } else {
            ASSERT_TRUE(p.kind == 1 || p.kind == 2);
            ASSERT_GE(p.reference, 0);
            ASSERT_LT(p.reference, table.curves.size);
            const CubicBezier& c = table.curves[p.reference];
            // Kind 2 runs its curve backwards, so its start is the curve's last control point.
            const Point2 first = p.kind == 1 ? c.p[0] : c.p[3];
            const Point2 last = p.kind == 1 ? c.p[3] : c.p[0];
            // The ends are compared exactly: a curve must start and end on the very node
            // coordinates.
            EXPECT_EQ(first.x, table.nodes[p.startNode].x);
            EXPECT_EQ(first.y, table.nodes[p.startNode].y);
            EXPECT_EQ(last.x, table.nodes[p.endNode].x);
            EXPECT_EQ(last.y, table.nodes[p.endNode].y);
        }
    }
    // Summed spans equal to n mean the pieces cover the loop once, with no gap and no overlap.
    EXPECT_EQ(steps, n) << "shape " << s;
}

// A rectangle split by a wavy boundary from A on the top edge to B on the bottom edge:
// shape 0 on the left, shape 1 on the right, both loops through the shared nodes in
// opposite directions. The frame sides carry free nodes too.
struct SplitRectangle
{
    TableBuilder b;
    std::vector<int> divider; // A, interior nodes, B (top to bottom)

    SplitRectangle(const CubicBezier& wave, int samples, uint32_t seed)
    {
        // The seed makes the wobble on the frame sides, and so each fit, repeatable.
        Random15 random(seed);
        // The four frame corners and the divider's two ends carry mark 3; the sampled divider
        // nodes carry none.
        const int tl = b.addNode(0, 0, 3);
        const int tr = b.addNode(40, 0, 3);
        const int br = b.addNode(40, 30, 3);
        const int bl = b.addNode(0, 30, 3);
        divider.push_back(b.addNode(wave.p[0].x, wave.p[0].y, 3));
        appendSamples(b, divider, wave, samples);
        divider.push_back(b.addNode(wave.p[3].x, wave.p[3].y, 3));
        const int a = divider.front();
        const int bottom = divider.back();

        // Small offsets around zero, so the frame sides are not exactly straight.
        auto wobble = [&]() { return (random.next() - 16384) / 16384.0 * 0.05; };
        std::vector<int> left = {tl};
        for (double x = 2; x < wave.p[0].x; x += 2)
            left.push_back(b.addNode(x, wobble()));
        // The left loop runs along the top edge to A, down the divider to B, back along the bottom
        // edge to the bottom-left corner, then up the left side.
        left.insert(left.end(), divider.begin(), divider.end());
        for (double x = wave.p[3].x - 2; x > 0; x -= 2)
            left.push_back(b.addNode(x, 30 + wobble()));
        left.push_back(bl);
        for (double y = 28; y > 0; y -= 3)
            left.push_back(b.addNode(wobble(), y));

        std::vector<int> right = {a};
        for (double x = wave.p[0].x + 2; x < 40; x += 2)
            right.push_back(b.addNode(x, wobble()));
        right.push_back(tr);
        for (double y = 3; y < 30; y += 3)
            right.push_back(b.addNode(40 + wobble(), y));
        right.push_back(br);
        for (double x = 38; x > wave.p[3].x; x -= 2)
            right.push_back(b.addNode(x, 30 + wobble()));
        // The right loop starts at A, goes round the right side to B, then up the divider
        // backwards, stopping before A, which already begins the loop.
        right.insert(right.end(), divider.rbegin(), divider.rend() - 1);

        std::vector<int> leftNeighbours(left.size(), -1);
        // An edge record belongs to the edge leaving its node: on the left, edges leaving A and
        // the interior divider nodes border shape 1, while the edge leaving B runs along the
        // bottom frame.
        for (size_t i = 0; i < left.size(); ++i)
            if (std::find(divider.begin(), divider.end() - 1, left[i]) != divider.end() - 1)
                leftNeighbours[i] = 1;
        std::vector<int> rightNeighbours(right.size(), -1);
        for (size_t i = 0; i < right.size(); ++i)
            if (std::find(divider.begin() + 1, divider.end(), right[i]) != divider.end())
                rightNeighbours[i] = 0;
        b.addShape(left, leftNeighbours);
        b.addShape(right, rightNeighbours);
        (void)bottom;
    }
};

const CubicBezier kWave = makeCubic({18, 0}, {30, 8}, {6, 20}, {22, 30});

} // namespace

TEST(CubicFit, InnerPointsOfAKnownCubicAreRecovered)
{
    // Points sampled at known parameters of a strongly curved cubic: the least-squares
    // fit through the normal equations gives its control points back.
    const CubicBezier truth = makeCubic({0, 0}, {5, 20}, {25, -10}, {30, 5});
    // Exact samples at the true parameters leave no noise, so the fit must reproduce P1 and P2
    // within 1e-3 for each point count.
    for (int m : {9, 16, 25}) {
        std::vector<Point2> points;
        std::vector<double> t;
        for (int k = 1; k <= m; ++k) {
            const double tk = std::pow(double(k) / (m + 1), 1.3); // uneven spacing
            t.push_back(tk);
            points.push_back(truth.pointAt(tk));
        }
        // Ten doubles of work space per point are handed to the fit.
        std::vector<double> work(size_t(10 * m));
        // The end points are given; only the inner control points are solved.
        CubicBezier fit = makeCubic(truth.p[0], {}, {}, truth.p[3]);
        const double error = fit.fitInnerPoints(points.data(), t.data(), m, work.data());
        SCOPED_TRACE(m);
        for (int i = 1; i <= 2; ++i) {
            EXPECT_NEAR(fit.p[i].x, truth.p[i].x, 1e-3);
            EXPECT_NEAR(fit.p[i].y, truth.p[i].y, 1e-3);
        }
        EXPECT_LT(error, 1e-6);
    }
}

TEST(CubicFit, MiddlePointOfAKnownQuadraticIsRecovered)
{
    QuadraticBezier truth;
    truth.p[0] = {0, 0};
    truth.p[1] = {7, 12};
    truth.p[2] = {15, 1};
    const double t[3] = {0.2, 0.45, 0.8};
    Point2 points[3];
    for (int k = 0; k < 3; ++k)
        points[k] = truth.pointAt(t[k]);
    QuadraticBezier fit;
    fit.p[0] = truth.p[0];
    fit.p[2] = truth.p[2];
    double work[18];
    const double error = fit.fitMiddlePoint(points, t, 3, work);
    EXPECT_NEAR(fit.p[1].x, 7, 1e-3);
    EXPECT_NEAR(fit.p[1].y, 12, 1e-3);
    EXPECT_LT(error, 1e-6);
}

TEST(BezierFitter, NodesSampledFromACubicGiveItsControlPoints)
{
    // Parameters come from chord lengths, which match the cubic's own parameters when its
    // speed is nearly even; x runs linearly here and y stays within a fraction of a pixel.
    // (A strongly curved cubic has no even speed: its nodes cannot give its control points
    // back through chord-length parameters.) Uneven sampling tells chord-length parameters
    // from parameters spaced evenly by node count.
    const CubicBezier truth = makeCubic({0, 10}, {10, 10.2}, {20, 9.8}, {30, 10});
    // Exponent 1 spaces the nodes evenly in parameter, 1.3 and 0.7 crowd them towards one end or
    // the other.
    for (const double exponent : {1.0, 1.3, 0.7}) {
        SCOPED_TRACE(exponent);
        TableBuilder b;
        // The loop holds 32 nodes: the fixed start at position 0, 29 samples, the fixed end at
        // position 30 and a fixed apex at 31.
        std::vector<int> loop = {b.addNode(0, 10, 3)};
        for (int k = 1; k <= 29; ++k) {
            const Point2 p = truth.pointAt(std::pow(k / 30.0, exponent));
            loop.push_back(b.addNode(p.x, p.y));
        }
        loop.push_back(b.addNode(30, 10, 3));
        loop.push_back(b.addNode(15, 30, 3));
        b.addShape(loop);

        BezierFitter fitter(&b.table);
        fitter.run();

        const Shape& shape = b.table.shapes[0];
        // Three pieces: the curve from position 0 to 30, then two straight steps 30 to 31 and 31
        // to 0, so the spans add up to 32.
        ASSERT_EQ(shape.pieces.size, 3);
        const BoundaryPiece& piece = shape.pieces[0];
        EXPECT_EQ(piece.kind, 1);
        EXPECT_EQ(piece.startPosition, 0);
        EXPECT_EQ(piece.endPosition, 30);
        const CubicBezier& fit = b.table.curves[piece.reference];
        for (int i = 0; i < 4; ++i) {
            EXPECT_NEAR(fit.p[i].x, truth.p[i].x, 1e-3) << i;
            EXPECT_NEAR(fit.p[i].y, truth.p[i].y, 1e-3) << i;
        }
        EXPECT_EQ(shape.pieces[1].kind, 0);
        EXPECT_EQ(shape.pieces[2].kind, 0);
        expectPiecesTileLoop(b.table, 0);
    }
}

TEST(BezierFitter, CurvedStretchIsFollowedClosely)
{
    SplitRectangle split(kWave, 40, 7);
    BezierFitter fitter(&split.b.table);
    fitter.run();
    const ShapeTable& table = split.b.table;
    const Shape& shape = table.shapes[0];
    // Every divider node lies on the curve of the piece that covers it.
    int checked = 0;
    for (int i = 0; i < shape.pieces.size; ++i) {
        const BoundaryPiece& p = shape.pieces[i];
        if (p.kind == 0)
            continue;
        const int n = shape.loop.size;
        for (int k = p.startPosition; k != p.endPosition; k = (k + 1) % n) {
            const int node = shape.loop[k];
            if (std::find(split.divider.begin(), split.divider.end(), node) == split.divider.end())
                continue;
            EXPECT_LT(distanceToCurve(table.curves[p.reference], split.b.at(node)), 0.05) << "node " << node;
            ++checked;
        }
    }
    // The 40 sample nodes alone reach the minimum, A adds one more.
    EXPECT_GE(checked, 40);
}

TEST(BezierFitter, SharedBoundaryIsOneCurveForwardsAndBackwards)
{
    // A gentle bow is fitted as one cubic; the S-shaped wave needs several, and each is
    // still shared by both shapes.
    const struct
    {
        CubicBezier wave;
        bool oneCurve;
    } cases[] = {
        {makeCubic({18, 0}, {21, 10}, {23, 20}, {20, 30}), true},
        {kWave, false},
    };
    for (const auto& c : cases) {
        SplitRectangle split(c.wave, 40, 11);
        BezierFitter fitter(&split.b.table);
        fitter.run();
        const ShapeTable& table = split.b.table;
        const int a = split.divider.front();
        const int bottom = split.divider.back();

        // The divider's pieces of each shape, in loop order.
        auto dividerPieces = [&](int s, int from, int to) {
            std::vector<BoundaryPiece> found;
            const Shape& shape = table.shapes[s];
            int i = 0;
            while (shape.pieces[i].startNode != from)
                ++i;
            for (;; i = (i + 1) % shape.pieces.size) {
                found.push_back(shape.pieces[i]);
                if (shape.pieces[i].endNode == to)
                    break;
            }
            return found;
        };
        // The left shape runs the divider from A down to B, the right shape from B up to A.
        const std::vector<BoundaryPiece> left = dividerPieces(0, a, bottom);
        const std::vector<BoundaryPiece> right = dividerPieces(1, bottom, a);
        ASSERT_EQ(left.size(), right.size());
        if (c.oneCurve)
            EXPECT_EQ(left.size(), 1u);
        else
            EXPECT_GT(left.size(), 1u);
        for (size_t i = 0; i < left.size(); ++i) {
            const BoundaryPiece& l = left[i];
            // Right's pieces come in the reverse order, so left's first piece pairs with right's
            // last.
            const BoundaryPiece& r = right[right.size() - 1 - i];
            EXPECT_EQ(l.kind, 1);
            EXPECT_EQ(r.kind, 2);
            // Both sides refer to the same curve, left forwards as kind 1 and right backwards as
            // kind 2, with start and end nodes swapped.
            EXPECT_EQ(l.reference, r.reference);
            EXPECT_EQ(l.startNode, r.endNode);
            EXPECT_EQ(l.endNode, r.startNode);
            // Each piece carries the neighbour from its shape's edge records: shape 1 for the left
            // side, shape 0 for the right.
            EXPECT_EQ(l.neighbour, 1);
            EXPECT_EQ(r.neighbour, 0);
        }
        expectPiecesTileLoop(table, 0);
        expectPiecesTileLoop(table, 1);
    }
}

TEST(BezierFitter, PiecesTileEveryLoop)
{
    // Seeded random wobbly rings with a few random fixed corners, and split rectangles.
    for (uint32_t seed = 1; seed <= 40; ++seed) {
        SCOPED_TRACE(seed);
        Random15 random(seed);
        TableBuilder b;
        for (int ring = 0; ring < 3; ++ring) {
            // Each ring has 3 to 62 nodes on a radius of 2 to 21 plus up to a pixel of noise, and
            // about one node in eight is fixed; rings sit 50 apart in x so they never meet.
            const int n = 3 + random.next() % 60;
            const double radius = 2 + random.next() % 20;
            std::vector<int> loop;
            for (int k = 0; k < n; ++k) {
                const double angle = 2 * M_PI * k / n;
                const double r = radius + (random.next() % 100) / 100.0;
                const uint8_t mark = (random.next() % 8 == 0) ? 3 : 0;
                loop.push_back(b.addNode(50 * ring + r * std::cos(angle), r * std::sin(angle), mark));
            }
            b.addShape(loop);
        }
        BezierFitter fitter(&b.table);
        // Seeds 1 to 40 run the fitter with 1 to 12 passes.
        fitter.max_iterations = 1 + int(seed % 12);
        fitter.run();
        for (int s = 0; s < b.table.shapes.size; ++s)
            expectPiecesTileLoop(b.table, s);

        // The divider's end points move with the seed and it gets 10 + seed samples.
        SplitRectangle split(makeCubic({10.0 + seed % 10, 0}, {35, 5}, {3, 25}, {30.0 - seed % 10, 30}), 10 + seed,
                             seed);
        BezierFitter splitFitter(&split.b.table);
        splitFitter.run();
        expectPiecesTileLoop(split.b.table, 0);
        expectPiecesTileLoop(split.b.table, 1);
    }
}

TEST(BezierFitter, RefitOfTheSameNodesGivesIdenticalPieces)
{
    SplitRectangle split(kWave, 40, 3);
    ShapeTable& table = split.b.table;
    BezierFitter fitter(&table);
    fitter.run();
    // Pieces, curves and node marks of the first run are kept to compare with a second run on the
    // same table.
    std::vector<std::vector<BoundaryPiece>> first;
    for (const Shape& shape : table.shapes)
        first.emplace_back(shape.pieces.begin(), shape.pieces.end());
    const std::vector<CubicBezier> firstCurves(table.curves.begin(), table.curves.end());
    std::vector<uint8_t> firstMarks;
    for (const ContourNode& node : table.nodes)
        firstMarks.push_back(node.mark);

    // The second run starts from the marks the first run left.
    fitter.run();
    for (int s = 0; s < table.shapes.size; ++s) {
        const Shape& shape = table.shapes[s];
        ASSERT_EQ(size_t(shape.pieces.size), first[size_t(s)].size());
        for (int i = 0; i < shape.pieces.size; ++i)
            EXPECT_EQ(std::memcmp(&shape.pieces[i], &first[size_t(s)][size_t(i)], sizeof(BoundaryPiece)), 0)
                << "shape " << s << " piece " << i;
    }
    ASSERT_EQ(size_t(table.curves.size), firstCurves.size());
    for (int k = 0; k < table.curves.size; ++k)
        EXPECT_EQ(std::memcmp(&table.curves[k], &firstCurves[size_t(k)], sizeof(CubicBezier)), 0) << k;
    for (int i = 0; i < table.nodes.size; ++i)
        EXPECT_EQ(table.nodes[i].mark, firstMarks[size_t(i)]) << "node " << i;
}

TEST(BezierFitter, FixedCornersOnlyGiveStraightPieces)
{
    TableBuilder b;
    // Four fixed corners and no free node between them.
    b.addShape({b.addNode(0, 0, 3), b.addNode(5, 0, 3), b.addNode(5, 4, 3), b.addNode(0, 4, 3)});
    BezierFitter fitter(&b.table);
    fitter.run();
    // With no free node there is nothing to fit, so no curve is made.
    EXPECT_EQ(b.table.curves.size, 0);
    ASSERT_EQ(b.table.shapes[0].pieces.size, 4);
    for (const BoundaryPiece& p : b.table.shapes[0].pieces)
        EXPECT_EQ(p.kind, 0);
    expectPiecesTileLoop(b.table, 0);
}

TEST(BezierFitter, WithoutPassesEveryNodeIsABreakPoint)
{
    SplitRectangle split(kWave, 12, 5);
    BezierFitter fitter(&split.b.table);
    // Zero passes: no curve is fitted, and each node starts a one-step straight piece.
    fitter.max_iterations = 0;
    fitter.run();
    for (int s = 0; s < 2; ++s) {
        const Shape& shape = split.b.table.shapes[s];
        ASSERT_EQ(shape.pieces.size, shape.loop.size);
        for (const BoundaryPiece& p : shape.pieces)
            EXPECT_EQ(p.kind, 0);
    }
}

TEST(BezierFitter, LoopWithoutMarksIsOnePieceFromItsFirstPosition)
{
    // A circle of free nodes: one piece that starts and ends at position 0.
    TableBuilder b;
    std::vector<int> loop;
    for (int k = 0; k < 24; ++k)
        loop.push_back(b.addNode(10 + 8 * std::cos(2 * M_PI * k / 24), 10 + 8 * std::sin(2 * M_PI * k / 24)));
    b.addShape(loop);
    BezierFitter fitter(&b.table);
    fitter.run();
    const Shape& shape = b.table.shapes[0];
    ASSERT_GE(shape.pieces.size, 1);
    EXPECT_EQ(shape.pieces[0].startPosition, 0);
    EXPECT_EQ(shape.pieces[shape.pieces.size - 1].endPosition, 0);
    // The fit leaves mark 4 on the node at position 0 of a loop that had no marks.
    EXPECT_EQ(b.table.nodes[loop[0]].mark, 4);
    expectPiecesTileLoop(b.table, 0);
}

TEST(BezierFitter, LoopsOfFewerThanThreeNodesAreSkipped)
{
    TableBuilder b;
    const int p = b.addNode(1, 1);
    const int q = b.addNode(2, 1);
    b.addShape({});
    b.addShape({p});
    b.addShape({p, q});
    // The two-node shape is given a piece beforehand, which the run must remove.
    b.table.shapes[2].pieces.resize(1); // stale pieces of an earlier fit go away
    b.addShape({b.addNode(0, 0, 3), b.addNode(3, 0), b.addNode(3, 3, 3)});
    BezierFitter fitter(&b.table);
    fitter.run();
    for (int s = 0; s < 3; ++s)
        EXPECT_EQ(b.table.shapes[s].pieces.size, 0) << s;
    // The node shared by the skipped loops keeps mark 0, so skipped loops do not touch their
    // nodes' marks.
    EXPECT_EQ(b.table.nodes[p].mark, 0);
    // The three-node shape after them is still fitted and tiled.
    expectPiecesTileLoop(b.table, 3);
}

TEST(BezierFitter, ShortSegmentsAreChordsAndRaisedQuadratics)
{
    TableBuilder b;
    // Positions: 0 corner, 1..3 interior, 4 corner, 5 corner.
    const int c0 = b.addNode(0, 0, 3);
    const int n1 = b.addNode(1, 0);
    const int n2 = b.addNode(2, 0);
    const int n3 = b.addNode(3, 1);
    const int c4 = b.addNode(4, 0, 3);
    const int c5 = b.addNode(2, -5, 3);
    b.addShape({c0, n1, n2, n3, c4, c5});
    BezierFitter fitter(&b.table);
    CubicBezier curve;

    // One interior node on the chord: control points at one and three quarters, no error.
    float error = fitter.fitSegment(curve, 0, 0, 2, false);
    EXPECT_DOUBLE_EQ(curve.p[1].x, 0.5);
    EXPECT_DOUBLE_EQ(curve.p[2].x, 1.5);
    EXPECT_EQ(curve.p[1].y, 0.0);
    EXPECT_EQ(error, 0.0f);

    // Two interior nodes: the first lies near the chord, the second a pixel off it; both
    // count in the error.
    error = fitter.fitSegment(curve, 0, 1, 4, false);
    EXPECT_DOUBLE_EQ(curve.p[1].x, 1.75);
    EXPECT_DOUBLE_EQ(curve.p[2].x, 3.25);
    EXPECT_GT(error, 1.0f);

    // Three interior nodes: a quadratic raised to a cubic, so P1 and P2 lie two thirds
    // of the way from the ends to one common middle point.
    error = fitter.fitSegment(curve, 0, 0, 4, true);
    // A cubic raised from a quadratic has P1 = P0 + 2/3 (Q - P0), so Q = (3 P1 - P0) / 2; the same
    // Q comes from P2 and P3.
    const Point2 q1 = {(3 * curve.p[1].x - curve.p[0].x) / 2, (3 * curve.p[1].y - curve.p[0].y) / 2};
    const Point2 q2 = {(3 * curve.p[2].x - curve.p[3].x) / 2, (3 * curve.p[2].y - curve.p[3].y) / 2};
    EXPECT_NEAR(q1.x, q2.x, 1e-9);
    EXPECT_NEAR(q1.y, q2.y, 1e-9);
    // Q lies above the chord because node (3,1) pulls the curve up.
    EXPECT_GT(q1.y, 0.0);
    EXPECT_GT(error, 0.0f);
    // After this call every interior node of the segment carries mark 2.
    EXPECT_EQ(b.table.nodes[n1].mark, 2);
    EXPECT_EQ(b.table.nodes[n2].mark, 2);
    EXPECT_EQ(b.table.nodes[n3].mark, 2);
}

namespace {

// Records each report; returning true on the cancelAt-th report asks for a cancel, and the default
// -1 never does.
struct RecordingListener : StageProgressListener
{
    std::vector<std::tuple<int, int, int>> reports;
    int cancelAt = -1;
    bool onStageProgress(int module, int step, int value) override
    {
        reports.emplace_back(module, step, value);
        return int(reports.size()) == cancelAt;
    }
};

} // namespace

TEST(BezierFitter, ReportsProgressAndStopsOnCancel)
{
    SplitRectangle split(kWave, 20, 9);
    BezierFitter fitter(&split.b.table);
    RecordingListener listener;
    // The listener is registered globally, so it must be unregistered before it goes out of scope.
    setProgressReporter(&listener);
    fitter.run();
    ASSERT_GE(listener.reports.size(), 6u);
    // Only the first three reports and the last are fixed; the count in between depends on the
    // fit.
    EXPECT_EQ(listener.reports.front(), std::make_tuple(10, -1, 0));
    EXPECT_EQ(listener.reports[1], std::make_tuple(10, 0, 0));
    EXPECT_EQ(listener.reports[2], std::make_tuple(10, 1, 0));
    EXPECT_EQ(listener.reports.back(), std::make_tuple(10, -2, 0));

    listener.reports.clear();
    // Cancelling at the third report makes the run throw instead of returning.
    listener.cancelAt = 3;
    EXPECT_THROW(fitter.run(), CancelTaskException);
    setProgressReporter(nullptr);
}

namespace {

// A grid of cells whose shared edges wave: every edge is stored once and run through by
// the two cells on its sides in opposite directions. Only the frame corners and every
// third inner junction are fixed, so a cell's pieces often start and end inside a curve
// that an earlier cell fitted.
struct WavyGrid
{
    ShapeTable table;
    int columns;
    int rows;
    int edgeNodes; // free nodes along one edge, junctions not counted

    WavyGrid(int columns, int rows, int edgeNodes, uint32_t seed)
        : columns(columns)
        , rows(rows)
        , edgeNodes(edgeNodes)
    {
        // For 26 by 26 cells with 14 nodes an edge: 729 junctions plus (702 + 702) edges times 14
        // nodes gives 20385 nodes.
        const int junctions = (columns + 1) * (rows + 1);
        const int horizontal = columns * (rows + 1);
        const int vertical = (columns + 1) * rows;
        table.resizeNodes(junctions + (horizontal + vertical) * edgeNodes);
        Random15 random(seed);
        // Junctions lie edgeNodes + 1 apart, so free nodes fall on the integer steps k + 1 between
        // them.
        const double size = edgeNodes + 1.0;
        for (int j = 0; j <= rows; ++j)
            for (int i = 0; i <= columns; ++i) {
                const bool frameCorner = (i == 0 || i == columns) && (j == 0 || j == rows);
                // Fixed are the four frame corners and each junction with (i + 2j) % 3 == 0.
                setNode(junction(i, j), i * size, j * size, frameCorner || (i + 2 * j) % 3 == 0 ? 3 : 0);
            }
        // Each edge bends by a random amount; its nodes wobble a little around the bend.
        auto wave = [&](int k) {
            const double bend = ((random.next() % 200) - 100) / 100.0 * 0.3 * size;
            const double wobble = ((random.next() % 100) - 50) / 500.0;
            // The sine is zero at both junctions of an edge; the bend reaches up to 0.3 of the
            // cell size each way, the wobble up to 0.1.
            return bend * std::sin(M_PI * (k + 1) / size) + wobble;
        };
        for (int j = 0; j <= rows; ++j)
            for (int i = 0; i < columns; ++i)
                for (int k = 0; k < edgeNodes; ++k) {
                    // Frame edges get no offset, so the outer boundary stays straight.
                    const double off = (j == 0 || j == rows) ? 0.0 : wave(k);
                    setNode(horizontalNode(i, j, k), i * size + k + 1, j * size + off, 0);
                }
        for (int j = 0; j < rows; ++j)
            for (int i = 0; i <= columns; ++i)
                for (int k = 0; k < edgeNodes; ++k) {
                    const double off = (i == 0 || i == columns) ? 0.0 : wave(k);
                    setNode(verticalNode(i, j, k), i * size + off, j * size + k + 1, 0);
                }

        table.shapes.resize(columns * rows);
        for (int j = 0; j < rows; ++j)
            for (int i = 0; i < columns; ++i)
                buildCell(i, j);
    }

    // Node layout: all junctions first, then every horizontal edge row by row, then every vertical
    // edge, each edge holding its edgeNodes consecutive nodes.
    int junction(int i, int j) const { return j * (columns + 1) + i; }
    int horizontalNode(int i, int j, int k) const
    {
        return (columns + 1) * (rows + 1) + (j * columns + i) * edgeNodes + k;
    }
    int verticalNode(int i, int j, int k) const
    {
        return (columns + 1) * (rows + 1) + columns * (rows + 1) * edgeNodes + (j * (columns + 1) + i) * edgeNodes + k;
    }
    // Outside the grid the neighbour is -1, which marks the frame edges.
    int cell(int i, int j) const { return (i < 0 || j < 0 || i >= columns || j >= rows) ? -1 : j * columns + i; }

    void setNode(int index, double x, double y, uint8_t mark)
    {
        ContourNode& node = table.nodes[index];
        node.x = x;
        node.y = y;
        node.mark = mark;
    }

    // Clockwise on screen: top edge left to right, right edge down, bottom edge right to
    // left, left edge up.
    void buildCell(int i, int j)
    {
        std::vector<int> loop;
        std::vector<int> neighbours;
        auto add = [&](int node, int neighbour) {
            loop.push_back(node);
            neighbours.push_back(neighbour);
        };
        // Each junction takes the neighbour of the edge it starts, since an edge record describes
        // the edge that leaves its node.
        add(junction(i, j), cell(i, j - 1));
        for (int k = 0; k < edgeNodes; ++k)
            add(horizontalNode(i, j, k), cell(i, j - 1));
        add(junction(i + 1, j), cell(i + 1, j));
        for (int k = 0; k < edgeNodes; ++k)
            add(verticalNode(i + 1, j, k), cell(i + 1, j));
        add(junction(i + 1, j + 1), cell(i, j + 1));
        // The lower and left edges are walked backwards, so the cell beside them runs these nodes
        // in the opposite direction.
        for (int k = edgeNodes - 1; k >= 0; --k)
            add(horizontalNode(i, j + 1, k), cell(i, j + 1));
        add(junction(i, j + 1), cell(i - 1, j));
        for (int k = edgeNodes - 1; k >= 0; --k)
            add(verticalNode(i, j, k), cell(i - 1, j));
        Shape& shape = table.shapes[cell(i, j)];
        shape.loop.resize(int32_t(loop.size()));
        shape.edgeRecords.resize(int32_t(loop.size()));
        for (size_t k = 0; k < loop.size(); ++k) {
            shape.loop[int32_t(k)] = loop[k];
            shape.edgeRecords[int32_t(k)].neighbour = neighbours[k];
        }
    }
};

// The fit as one loop over the shapes, one piece and then one curve after the other,
// through the fitter's single steps.
void fitOnePieceAfterTheOther(ShapeTable& table, BezierFitter& fitter)
{
    // prepareRun comes first; curveCount is then set to zero so fitPiece numbers its curves from
    // the start.
    fitter.prepareRun();
    fitter.curveCount = 0;
    for (int s = 0; s < table.shapes.size; ++s) {
        const Array1D<int32_t>& loop = table.shapes[s].loop;
        const int n = loop.size;
        if (n < 3)
            continue;
        for (int k = 0; k < n; ++k) {
            // Only nodes still at mark 0 start a piece; a node whose mark was changed by an
            // earlier fitPiece is skipped.
            if (table.nodes[loop[k]].mark != 0)
                continue;
            // a is wrapped into 0..n-1: with n 60 a result of -3 gives 57.
            const int a = (fitter.findMarkRunEnd(s, k, -1) % n + n) % n;
            int b = fitter.findMarkRunEnd(s, k, +1);
            // b is raised by whole loops until it lies past a, so the span a..b runs forwards and
            // may pass position n.
            while (b <= a)
                b += n;
            fitter.fitPiece(s, a, b);
        }
    }
    table.curves.clear();
    // The curve array is sized from the count the piece fits reached.
    table.curves.resize(fitter.curveCount);
    auto markAt = [&](int s, int position) {
        const Array1D<int32_t>& loop = table.shapes[s].loop;
        return table.nodes[loop[(position % loop.size + loop.size) % loop.size]].mark;
    };
    for (int s = 0; s < table.shapes.size; ++s) {
        const Array1D<int32_t>& loop = table.shapes[s].loop;
        const int n = loop.size;
        if (n < 3)
            continue;
        for (int k = 0; k < n; ++k) {
            if (table.nodes[loop[k]].mark != 1)
                continue;
            int a = k - 1;
            // The mark-1 run around k is bounded to n steps each way, so a loop made wholly of
            // mark-1 nodes still stops.
            while (a > k - n && markAt(s, a) == 1)
                --a;
            int b = k + 1;
            while (b < k + n && markAt(s, b) == 1)
                ++b;
            // The node's index gives the curve slot it belongs to; slots outside the array are
            // left alone.
            const int slot = table.nodes[loop[k]].index;
            if (slot >= 0 && slot < table.curves.size)
                fitter.fitSegment(table.curves[slot], s, a, b, true);
        }
    }
    // Pieces are built only after every curve slot has been filled.
    fitter.buildBoundaryPieces();
}

void expectSameFit(const ShapeTable& expected, const ShapeTable& actual)
{
    // Curves, pieces, and each node's mark and index must match byte for byte.
    ASSERT_EQ(actual.curves.size, expected.curves.size);
    for (int k = 0; k < expected.curves.size; ++k)
        ASSERT_EQ(std::memcmp(&actual.curves[k], &expected.curves[k], sizeof(CubicBezier)), 0) << "curve " << k;
    for (int s = 0; s < expected.shapes.size; ++s) {
        const Array1D<BoundaryPiece>& want = expected.shapes[s].pieces;
        const Array1D<BoundaryPiece>& got = actual.shapes[s].pieces;
        ASSERT_EQ(got.size, want.size) << "shape " << s;
        for (int i = 0; i < want.size; ++i)
            ASSERT_EQ(std::memcmp(&got[i], &want[i], sizeof(BoundaryPiece)), 0) << "shape " << s << " piece " << i;
    }
    for (int i = 0; i < expected.nodes.size; ++i) {
        ASSERT_EQ(actual.nodes[i].mark, expected.nodes[i].mark) << "node " << i;
        ASSERT_EQ(actual.nodes[i].index, expected.nodes[i].index) << "node " << i;
    }
}

} // namespace

TEST(BezierFitterThreads, PoolGivesTheFitOfOneLoopOverTheShapes)
{
    // About 25,000 nodes: several batches of pieces on one thread, each split into many
    // tasks on several. A second run starts from the marks the first left, as a refit of
    // unchanged contours does.
    const struct
    {
        int iterations;
        float finalThreshold;
    } cases[] = {{20, 0.2f}, {10, 3.0f}, {0, 0.2f}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.iterations);
        auto configure = [&](BezierFitter& fitter) {
            fitter.max_iterations = c.iterations;
            fitter.stat_thresh_initial = 1e-8f;
            fitter.stat_thresh_final = c.finalThreshold;
        };
        WavyGrid once(26, 26, 14, 7);
        BezierFitter onceFitter(&once.table);
        configure(onceFitter);
        // once holds the serial result after one fit, twice the result after a second fit on top
        // of the first.
        fitOnePieceAfterTheOther(once.table, onceFitter);
        ASSERT_GT(once.table.nodes.size, 20000);
        if (c.iterations > 0) {
            ASSERT_GT(once.table.curves.size, 1000);
        }
        WavyGrid twice(26, 26, 14, 7);
        BezierFitter twiceFitter(&twice.table);
        configure(twiceFitter);
        fitOnePieceAfterTheOther(twice.table, twiceFitter);
        fitOnePieceAfterTheOther(twice.table, twiceFitter);

        // Thread count 0 runs the fitter without a pool; 1, 3 and 8 run it through a pool.
        for (int threads : {0, 1, 3, 8}) {
            SCOPED_TRACE(threads);
            WavyGrid grid(26, 26, 14, 7);
            ThreadPool pool;
            pool.setThreadCount(threads > 0 ? threads : 1);
            BezierFitter fitter(&grid.table, threads > 0 ? &pool : nullptr);
            configure(fitter);
            fitter.run();
            // A first run must match one serial fit, and a second run on the same table must match
            // two.
            expectSameFit(once.table, grid.table);
            fitter.run();
            expectSameFit(twice.table, grid.table);
        }
    }
}

TEST(BezierFitterThreads, ProgressAndCancelDoNotDependOnTheThreads)
{
    std::vector<std::tuple<int, int, int>> single;
    for (int threads : {1, 8}) {
        SCOPED_TRACE(threads);
        // The same seed for both thread counts, so the reports can be compared as whole lists.
        WavyGrid grid(26, 26, 14, 3);
        ThreadPool pool;
        pool.setThreadCount(threads);
        BezierFitter fitter(&grid.table, &pool);
        RecordingListener listener;
        setProgressReporter(&listener);
        fitter.run();
        if (threads == 1) {
            single = listener.reports;
        } else {
            // Eight threads must give the same reports as one, in the same order.
            EXPECT_EQ(listener.reports, single);
        }
        // More than one progress step while the pieces are fitted, and a cancel at one
        // of them ends the run.
        ASSERT_GT(listener.reports.size(), 8u);
        listener.reports.clear();
        listener.cancelAt = 6;
        // A cancel at the sixth report throws, and no report is made after it.
        EXPECT_THROW(fitter.run(), CancelTaskException);
        EXPECT_EQ(listener.reports.size(), 6u);
        setProgressReporter(nullptr);
    }
}
