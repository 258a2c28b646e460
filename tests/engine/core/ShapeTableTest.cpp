#include "ShapeTable.h"
#include "CancelAtLook.h"
#include "CancelTaskException.h"
#include "ThreadPool.h"

#include <gtest/gtest.h>

#include <ANN/ANN.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <set>
#include <utility>
#include <vector>

namespace {

using Polygon = std::vector<std::pair<double, double>>;

// A table whose shapes are the given polygons; vertices at one position share one
// node, as traced boundaries do. Extra nodes lie far away in no loop.
void buildTable(ShapeTable& t, const std::vector<Polygon>& loops, int extraNodes = 0)
{
    std::vector<std::pair<double, double>> points;
    std::vector<std::vector<int>> indices;
    for (const Polygon& poly : loops) {
        indices.emplace_back();
        for (const auto& p : poly) {
            int found = -1;
            for (size_t i = 0; i < points.size(); ++i)
                if (points[i] == p)
                    found = int(i);
            if (found < 0) {
                found = int(points.size());
                points.push_back(p);
            }
            indices.back().push_back(found);
        }
    }
    t.resizeNodes(int(points.size()) + extraNodes);
    for (size_t i = 0; i < points.size(); ++i) {
        t.nodes[int(i)].x = points[i].first;
        t.nodes[int(i)].y = points[i].second;
        t.nodes[int(i)].tracedX = float(points[i].first);
        t.nodes[int(i)].tracedY = float(points[i].second);
    }
    for (int i = int(points.size()); i < t.nodes.size; ++i)
        t.nodes[i].x = t.nodes[i].y = 1000.0 + i;
    t.shapes.resize(int(loops.size()));
    for (size_t s = 0; s < loops.size(); ++s) {
        t.shapes[int(s)].reset();
        t.shapes[int(s)].loop.resize(int(indices[s].size()));
        for (size_t k = 0; k < indices[s].size(); ++k)
            t.shapes[int(s)].loop[int(k)] = indices[s][k];
    }
}

// The loop of a region traced with the region on its right (y pointing down).
Polygon square(double x, double y, double side)
{
    return {{x, y}, {x + side, y}, {x + side, y + side}, {x, y + side}};
}

std::set<std::pair<int, int>> neighbourEntries(const ShapeTable& t, int node)
{
    std::set<std::pair<int, int>> out;
    const ContourNode& n = t.nodes[node];
    for (int k = 0; k < n.neighbours.size; ++k) {
        const SearchEntry& e = t.searchEntries[n.neighbours[k]];
        out.insert({e.shape, e.position});
    }
    return out;
}

// Whether two tables' nodes carry the same crossing marks and locks.
::testing::AssertionResult sameMarks(const ShapeTable& a, const ShapeTable& b)
{
    if (a.nodes.size != b.nodes.size)
        return ::testing::AssertionFailure() << "node counts " << a.nodes.size << " and " << b.nodes.size;
    for (int i = 0; i < a.nodes.size; ++i) {
        if (a.nodes[i].state != b.nodes[i].state)
            return ::testing::AssertionFailure()
                   << "node " << i << " state " << int(a.nodes[i].state) << " and " << int(b.nodes[i].state);
        if (a.nodes[i].lockCount != b.nodes[i].lockCount)
            return ::testing::AssertionFailure() << "node " << i << " lock count " << int(a.nodes[i].lockCount)
                                                 << " and " << int(b.nodes[i].lockCount);
    }
    return ::testing::AssertionSuccess();
}

} // namespace

TEST(ShapeTableFrame, BorderCountsAndCornerMarks)
{
    ShapeTable t;
    t.setImageSize(10, 5);
    EXPECT_EQ(t.leftBorderCount, 6);
    EXPECT_EQ(t.rightBorderCount, 6);
    EXPECT_EQ(t.topBorderCount, 9);
    EXPECT_EQ(t.bottomBorderCount, 9);
    t.resizeNodes(5);
    const int corners[5][3] = {{0, 0, 3}, {10, 0, 3}, {0, 5, 3}, {10, 5, 3}, {0, 3, 0}};
    for (int i = 0; i < 5; ++i) {
        t.initNode(i, corners[i][0], corners[i][1]);
        EXPECT_EQ(t.nodes[i].mark, corners[i][2]) << i;
        EXPECT_EQ(t.nodes[i].tracedX, float(corners[i][0]));
        EXPECT_EQ(t.nodes[i].index, -1);
    }
}

TEST(ShapeTableFrame, NearBorderNodesAndClamping)
{
    ShapeTable t;
    t.setImageSize(1, 1); // no side nodes beyond the four corners
    t.resizeNodes(4 + 3);
    const double pos[3][2] = {{1.0, 5.0}, {1.2, 5.0}, {-0.5, 9.95}};
    for (int k = 0; k < 3; ++k) {
        t.nodes[4 + k].x = pos[k][0];
        t.nodes[4 + k].y = pos[k][1];
    }
    t.collectNearBorderNodes(10, 10);
    ASSERT_EQ(t.nearBorderNodes.size, 2);
    EXPECT_EQ(t.nearBorderNodes[0], 4);
    EXPECT_EQ(t.nearBorderNodes[1], 6);
    t.clampNearBorderNodes();
    EXPECT_DOUBLE_EQ(t.nodes[6].x, 0.01);
    EXPECT_DOUBLE_EQ(t.nodes[6].y, 9.95);
    EXPECT_DOUBLE_EQ(t.nodes[5].x, 1.2);
}

TEST(ShapeTableArea, SignFollowsTheDirectionOfTheLoop)
{
    ShapeTable t;
    buildTable(t, {square(0, 0, 1),
                   {{0, 0}, {0, 1}, {1, 1}, {1, 0}},
                   {{0, 0}, {4, 0}, {4, 3}, {2, 1}, {0, 3}},
                   {{5, 5}, {6, 5}}});
    const double expected[4] = {1.0, -1.0, 8.0, 0.0};
    for (int s = 0; s < 4; ++s) {
        t.updateArea(s);
        EXPECT_DOUBLE_EQ(t.shapes[s].area, expected[s]) << s;
    }
}

TEST(ShapeTableGeometry, SegmentsCross)
{
    struct Case
    {
        Polygon seg; // p0, p1, q0, q1
        int expected;
    };
    const Case cases[] = {
        {{{0, 0}, {2, 2}, {0, 2}, {2, 0}}, -2},   // proper crossing
        {{{0, 2}, {2, 0}, {0, 0}, {2, 2}}, 2},    // the same, swapped
        {{{0, 0}, {1, 0}, {1, 0}, {1, 1}}, 1},    // touching at end points
        {{{0, 0}, {2, 0}, {1, 0}, {1, -1}}, -1},  // an end point inside the other
        {{{0, 0}, {2, 0}, {1, 1e-5}, {1, 2}}, 1}, // an end point within 1e-4
        {{{0, 0}, {2, 0}, {0, 1}, {2, 1}}, 0},    // parallel
        {{{0, 0}, {2, 0}, {1, 0}, {3, 0}}, 0},    // collinear overlap: parallel
        {{{0, 0}, {1, 0}, {3, -1}, {3, 1}}, 0},   // apart
        {{{0, 0}, {1, 1}, {2, 0}, {2, 0}}, 0},    // a point is no segment
    };
    for (const Case& c : cases) {
        const Point2 p0{c.seg[0].first, c.seg[0].second}, p1{c.seg[1].first, c.seg[1].second};
        const Point2 q0{c.seg[2].first, c.seg[2].second}, q1{c.seg[3].first, c.seg[3].second};
        EXPECT_EQ(segmentsCross(p0, p1, q0, q1), c.expected)
            << "(" << p0.x << "," << p0.y << ")-(" << p1.x << "," << p1.y << ") vs (" << q0.x << "," << q0.y << ")-("
            << q1.x << "," << q1.y << ")";
    }
}

TEST(ShapeTableGeometry, PointOnSegment)
{
    const Point2 a{0, 0}, b{3, 0}, dir{1, 0};
    EXPECT_TRUE(pointOnSegment({1.5, 5e-5}, a, b, dir));
    EXPECT_FALSE(pointOnSegment({1.5, 2e-4}, a, b, dir));
    EXPECT_FALSE(pointOnSegment({-0.1, 0}, a, b, dir));
    EXPECT_TRUE(pointOnSegment({3 + 5e-5, 0}, a, b, dir));
    // A segment of length zero holds only points at its end.
    EXPECT_FALSE(pointOnSegment({7, 7}, a, a, {0, 0}));
    EXPECT_TRUE(pointOnSegment({5e-5, 0}, a, a, {0, 0}));
}

TEST(ShapeTableGeometry, RayAgainstEdge)
{
    struct Case
    {
        Point2 p, d, a, b;
        int expected;
    };
    const Case cases[] = {
        {{0, 0}, {1, 0}, {2, -1}, {2, 1}, 2},   // edge crosses the ray one way
        {{0, 0}, {1, 0}, {2, 1}, {2, -1}, -2},  // and the other
        {{0, 0}, {1, 0}, {-2, 1}, {-2, -1}, 0}, // behind the ray
        {{0, 0}, {1, 0}, {2, 0}, {2, 1}, 1},    // through an end point
        {{0, 0}, {1, 0}, {2, 1}, {2, 0}, -1},
        {{0, 0}, {1, 0}, {-2, 0}, {-2, 1}, 0}, // an end point on the line behind the ray
        {{0, 0}, {1, 0}, {0, 0}, {0, 1}, 0},   // an edge leaving the ray's origin
        {{0, 0}, {1, 0}, {1, 1}, {3, 1}, 0},   // parallel
        {{0, 0}, {1, 0}, {2, 3}, {2, 1}, 0},   // misses beside the edge's end
    };
    for (const Case& c : cases)
        EXPECT_EQ(rayCrossesEdge(c.p, c.d, c.a, c.b), c.expected) << c.a.x << "," << c.a.y;
}

TEST(ShapeTableGeometry, NormalsPointIntoTheRegion)
{
    ShapeTable t;
    buildTable(t, {{{0, 0}, {2, 0}, {4, 0}, {4, 4}, {0, 4}}});
    const Point2 corner = t.normalAt(0, 0);
    EXPECT_NEAR(corner.x, std::sqrt(0.5), 1e-12);
    EXPECT_NEAR(corner.y, std::sqrt(0.5), 1e-12);
    const Point2 straight = t.normalAt(0, 1);
    EXPECT_NEAR(straight.x, 0.0, 1e-12);
    EXPECT_NEAR(straight.y, 1.0, 1e-12);
    // A sharp spike: the normal bisects the spike's angle, pointing inside.
    ShapeTable spike;
    buildTable(spike, {{{0, 0}, {10, 1}, {0, 2}}});
    const Point2 tip = spike.normalAt(0, 1);
    EXPECT_NEAR(tip.x, -1.0, 1e-12);
    EXPECT_NEAR(tip.y, 0.0, 1e-12);
}

// On a loop that does not cut itself every probe ray leaves the region once, so
// the inside test is 0 at every position, convex or reflex.
TEST(ShapeTableGeometry, InsideTestOfASimpleLoopIsZero)
{
    ShapeTable t;
    buildTable(t, {{{0, 0}, {3, 0}, {3, 1}, {1, 1}, {1, 2}, {3, 2}, {3, 3}, {0, 3}},
                   {{0, 0}, {2, 0}, {4, 1}, {5, 3}, {2, 4}, {1, 2}}});
    for (int s = 0; s < 2; ++s)
        for (int k = 0; k < t.shapes[s].loop.size; ++k) {
            EXPECT_EQ(t.insideTest(s, k), 0) << s << " at " << k;
            const Point2 n = t.normalAt(s, k);
            EXPECT_EQ(t.shapes[s].probeDirection[0], n.x);
            EXPECT_EQ(t.shapes[s].probeDirection[1], n.y);
        }
}

TEST(ShapeTableSearch, FewerThanFiftyNodesAndTheRadius)
{
    ShapeTable t;
    // Two squares sharing the edge x = 5; a node 5 away from (0, 0) exactly.
    buildTable(t, {{{0, 0}, {5, 0}, {5, 4}, {0, 4}}, {{5, 0}, {8, 0}, {8, 4}, {5, 4}}, {{3, 4}, {4, 4}, {3, 5}}});
    t.findNeighbourNodes();
    EXPECT_EQ(t.searchEntries.size, 11);
    // (0, 0): (5, 0) at exactly 5 is no neighbour; (5, 4) is farther; (0, 4) and the
    // triangle's (3, 4) (distance 5) too, (4, 4) beyond; (3, 5) beyond.
    EXPECT_EQ(neighbourEntries(t, 0), (std::set<std::pair<int, int>>{{0, 3}}));
    // (5, 0) sits in two loops; its neighbours name every entry within 5 except its own.
    const std::set<std::pair<int, int>> shared = neighbourEntries(t, 1);
    // (8, 4) is exactly 5 away as well.
    EXPECT_EQ(shared, (std::set<std::pair<int, int>>{{0, 2}, {1, 1}, {1, 3}, {2, 0}, {2, 1}}));
    for (int i = 0; i < t.nodes.size; ++i)
        EXPECT_EQ(t.nodes[i].state & 1, 1);
}

// The tree never gets a query for more neighbours than it holds points: here the
// table has more nodes than loop positions (the library would end the process).
TEST(ShapeTableSearch, MoreNodesThanSearchPoints)
{
    ShapeTable t;
    buildTable(t, {{{0, 0}, {1, 0}, {1, 1}}, {{7, 7}, {8, 8}}}, 20);
    t.findNeighbourNodes();
    EXPECT_EQ(t.searchEntries.size, 3); // the two-node loop is left out
    EXPECT_EQ(t.nodes[0].neighbours.size, 2);
    EXPECT_EQ(t.nodes[3].neighbours.size, 0);
    EXPECT_EQ(t.nodes[3].state & 1, 0);

    ShapeTable empty;
    buildTable(empty, {{{0, 0}, {1, 0}}}, 5);
    empty.findNeighbourNodes();
    EXPECT_EQ(empty.searchTree, nullptr);
    EXPECT_EQ(empty.countIntersections(), 0);
}

// Neighbour lists hold indices into the search entries, so they stay meaningful
// when the tree and its entries are rebuilt (and the old storage freed).
TEST(ShapeTableSearch, NeighbourListsSurviveARebuild)
{
    ShapeTable t;
    buildTable(t, {square(0, 0, 2), square(2, 0, 2)});
    t.findNeighbourNodes();
    const std::set<std::pair<int, int>> before = neighbourEntries(t, 0);
    t.buildSearchTree();
    t.buildSearchTree();
    EXPECT_EQ(neighbourEntries(t, 0), before);
    EXPECT_EQ(t.countIntersections(), 0);
}

// More than 50 nodes within the radius: 50 are asked for, the node itself dropped.
TEST(ShapeTableSearch, DenseNodesCapTheQuery)
{
    ShapeTable t;
    Polygon ring;
    for (int k = 0; k < 80; ++k)
        ring.push_back({2.0 + std::cos(k * 2 * M_PI / 80), 2.0 + std::sin(k * 2 * M_PI / 80)});
    buildTable(t, {ring});
    t.findNeighbourNodes();
    for (int i = 0; i < t.nodes.size; ++i)
        EXPECT_EQ(t.nodes[i].neighbours.size, 49);
}

// The node search answers from a grid of the points on the pool and leaves to the
// kd-tree only the queries whose answer the tree's own order decides. Every list must
// be the tree's: on traced corners (many points at equal distances, some at the
// radius exactly), on scattered off-grid loops, and around dense clusters where more
// than 50 points lie within the radius.
TEST(ShapeTableSearch, ListsAreTheTreesWithAndWithoutAPool)
{
    std::mt19937 rng(11);
    std::uniform_real_distribution<double> unit(0.0, 1.0);
    std::vector<std::vector<Polygon>> scenes(3);
    for (int row = 0; row < 12; ++row)
        for (int col = 0; col < 16; ++col)
            scenes[0].push_back(square(3.0 * col, 3.0 * row, 3.0));
    for (int k = 0; k < 150; ++k) {
        Polygon star;
        const double cx = 60.0 * unit(rng), cy = 40.0 * unit(rng);
        for (int i = 0; i < 9; ++i) {
            const double a = 2.0 * M_PI * i / 9, r = 0.5 + 2.5 * unit(rng);
            star.push_back({cx + r * std::cos(a), cy + r * std::sin(a)});
        }
        scenes[1].push_back(star);
    }
    for (int k = 0; k < 6; ++k) {
        Polygon ring;
        for (int i = 0; i < 70; ++i)
            ring.push_back({10.0 * k + std::cos(i * 2 * M_PI / 70), 5.0 + std::sin(i * 2 * M_PI / 70)});
        scenes[2].push_back(ring);
        scenes[2].push_back(square(10.0 * k + 3.0, 2.0, 4.0));
    }
    ThreadPool pool;
    pool.setThreadCount(8);
    for (size_t scene = 0; scene < scenes.size(); ++scene)
        for (ThreadPool* used : {static_cast<ThreadPool*>(nullptr), &pool}) {
            ShapeTable t;
            buildTable(t, scenes[scene]);
            t.findNeighbourNodes(used);
            ShapeTable reference;
            buildTable(reference, scenes[scene]);
            reference.buildSearchTree();
            const int k = std::min(50, reference.searchEntries.size);
            std::vector<ANNidx> found(static_cast<size_t>(k));
            std::vector<ANNdist> distances(static_cast<size_t>(k));
            for (int node = 0; node < t.nodes.size; ++node) {
                ContourNode& n = reference.nodes[node];
                reference.searchTree->annkFRSearch(&n.x, 25.0, k, found.data(), distances.data(), 1e-12);
                std::set<std::pair<int, int>> expected;
                for (int i = 0; i < k; ++i) {
                    if (found[size_t(i)] < 0 || !(distances[size_t(i)] < 25.0))
                        continue;
                    const SearchEntry& e = reference.searchEntries[found[size_t(i)]];
                    if (reference.shapes[e.shape].loop[e.position] != node)
                        expected.insert({e.shape, e.position});
                }
                ASSERT_EQ(neighbourEntries(t, node), expected)
                    << "scene " << scene << (used ? " with" : " without") << " a pool, node " << node;
                EXPECT_EQ(t.nodes[node].state & 1, 1);
            }
        }
}

// The node search looks at the cancel before each part of the grid search, before it
// builds the tree and every so many tree searches. A cancel at any look leaves every
// node's state bits as they were, so that no list half made counts as current, and
// the next search gives the lists of a search never cancelled. On unit squares most
// queries go on to the tree (more than 50 points within the radius, and points at it);
// squares far apart suit no grid, so the tree answers every query.
TEST(ShapeTableSearch, ACancelAtAnyLookLeavesTheListsNotCurrent)
{
    std::vector<std::vector<Polygon>> scenes(2);
    for (int row = 0; row < 45; ++row)
        for (int col = 0; col < 45; ++col)
            scenes[0].push_back(square(col, row, 1.0));
    for (int row = 0; row < 40; ++row)
        for (int col = 0; col < 40; ++col)
            scenes[1].push_back(square(100.0 * col, 100.0 * row, 1.0));
    // Some lists current already (and so never searched), and bits of other meanings.
    const auto build = [](ShapeTable& t, const std::vector<Polygon>& scene) {
        buildTable(t, scene);
        for (int i = 0; i < t.nodes.size; ++i)
            t.nodes[i].state = uint8_t((i % 7 == 0 ? 1 : 0) | (i % 5 == 0 ? 4 : 0) | (i % 3 == 0 ? 16 : 0));
    };
    for (size_t scene = 0; scene < scenes.size(); ++scene) {
        ShapeTable reference;
        build(reference, scenes[scene]);
        int looks = 0;
        {
            CancelAtLook never(0);
            reference.findNeighbourNodes();
            looks = never.looks;
        }
        ASSERT_GE(looks, 3) << "scene " << scene;
        for (int at = 1; at <= looks; ++at) {
            ShapeTable t;
            build(t, scenes[scene]);
            std::vector<uint8_t> before;
            for (int i = 0; i < t.nodes.size; ++i)
                before.push_back(t.nodes[i].state);
            {
                CancelAtLook cancel(at);
                EXPECT_THROW(t.findNeighbourNodes(), CancelTaskException) << "scene " << scene << ", look " << at;
            }
            for (int i = 0; i < t.nodes.size; ++i)
                ASSERT_EQ(t.nodes[i].state, before[size_t(i)])
                    << "scene " << scene << ", look " << at << ", node " << i;

            t.findNeighbourNodes();
            for (int i = 0; i < t.nodes.size; ++i) {
                ASSERT_EQ(t.nodes[i].state, reference.nodes[i].state) << "scene " << scene << ", node " << i;
                const Array1D<int32_t>& got = t.nodes[i].neighbours;
                const Array1D<int32_t>& want = reference.nodes[i].neighbours;
                ASSERT_EQ(std::vector<int32_t>(got.data, got.data + got.size),
                          std::vector<int32_t>(want.data, want.data + want.size))
                    << "scene " << scene << ", look " << at << ", node " << i;
            }
        }
    }
}

TEST(ShapeTableCrossings, SimpleLoopsHaveNone)
{
    ShapeTable t;
    buildTable(t, {square(0, 0, 2), square(2, 0, 2), {{0, 2}, {2, 2}, {4, 2}, {4, 4}, {0, 4}}});
    t.findNeighbourNodes();
    EXPECT_EQ(t.countIntersections(), 0);
    for (int i = 0; i < t.nodes.size; ++i) {
        EXPECT_EQ(t.nodes[i].lockCount, 0);
        EXPECT_EQ(t.nodes[i].state & (2 | 16), 0);
        EXPECT_EQ(t.nodes[i].state & 4, 4);
    }
}

// A loop that cuts itself: the end nodes of the crossing edges get lock count 3
// and the crossing bits; a second check without moving nodes finds them again.
TEST(ShapeTableCrossings, SelfCrossingLoopLocksTheEdgeEnds)
{
    ShapeTable t;
    // Edge 1 -> 2 and edge 4 -> 5 cross at (2, 1).
    buildTable(t, {{{0, 0}, {1, 0}, {3, 2}, {4, 2}, {3, 0}, {1, 2}, {0, 2}}});
    t.findNeighbourNodes();
    const int first = t.countLoopCrossings(0);
    EXPECT_GT(first, 0);
    for (int node : {1, 2, 4, 5}) {
        EXPECT_EQ(t.nodes[node].lockCount, 3) << node;
        EXPECT_EQ(t.nodes[node].state & (2 | 4 | 16), 2 | 4 | 16) << node;
    }
    EXPECT_EQ(t.countLoopCrossings(0), first);

    // Locks count down to 1 and stay there.
    EXPECT_EQ(t.countDownNodeLocks(), first);
    EXPECT_EQ(t.nodes[1].lockCount, 2);
    EXPECT_EQ(t.countDownNodeLocks(), first);
    EXPECT_EQ(t.countDownNodeLocks(), 0);
    EXPECT_EQ(t.nodes[1].lockCount, 1);
    EXPECT_EQ(t.nodes[1].state & 16, 16);

    // countIntersections: the lock count-down plus every loop's new crossings.
    const int again = t.countIntersections();
    EXPECT_EQ(again, first);
}

// A loop that passes one corner twice (a region touching itself diagonally) is not
// a crossing while the two passes only touch; once a move makes them cross, it is.
TEST(ShapeTableCrossings, DoublePassThroughACornerCountsOnlyWhenItCrosses)
{
    ShapeTable t;
    const Polygon ring = {{1, 0}, {2, 0}, {3, 0}, {3, 1}, {3, 2}, {3, 3}, {2, 3}, {1, 3},
                          {0, 3}, {0, 2}, {0, 1}, {1, 1}, {1, 2}, {2, 2}, {2, 1}, {1, 1}};
    buildTable(t, {ring});
    t.updateArea(0);
    EXPECT_EQ(t.shapes[0].area, 7.0);
    t.findNeighbourNodes();
    EXPECT_EQ(t.countLoopCrossings(0), 0);

    // Pull (0, 1) across: the first pass now arrives from the other side of the second.
    // The check of all loops reads the edges from its own table: it finds the same.
    ShapeTable all;
    buildTable(all, {ring});
    for (ShapeTable* table : {&t, &all}) {
        table->nodes[10].x = 1.6;
        table->nodes[10].y = 0.3;
        table->nodes[10].state &= uint8_t(~1);
        table->findNeighbourNodes();
    }
    const int found = t.countLoopCrossings(0);
    EXPECT_GT(found, 0);
    EXPECT_EQ(t.nodes[11].lockCount, 3); // the doubly passed corner
    EXPECT_EQ(all.countIntersections(), found);
    EXPECT_TRUE(sameMarks(all, t));
}

// A loop shortened after the neighbour search: the entries of its lost positions
// name no edge, and both checks pass over them alike.
TEST(ShapeTableCrossings, EntriesOfLostPositionsNameNoEdge)
{
    const std::vector<Polygon> loops = {{{0, 0}, {1, 0}, {3, 2}, {4, 2}, {3, 0}, {1, 2}, {0, 2}}, square(5, 0, 2)};
    ShapeTable one, all;
    for (ShapeTable* table : {&one, &all}) {
        buildTable(*table, loops);
        table->findNeighbourNodes();
        // The first five positions stay: edge 4 -> 0 is the last.
        Array1D<int32_t>& loop = table->shapes[0].loop;
        const std::vector<int32_t> kept(loop.data, loop.data + 5);
        loop.resize(5);
        std::copy(kept.begin(), kept.end(), loop.data);
    }
    int found = 0;
    for (int s = 0; s < one.shapes.size; ++s)
        found += one.countLoopCrossings(s);
    EXPECT_EQ(all.countIntersections(), found);
    EXPECT_TRUE(sameMarks(all, one));
}

TEST(ShapeTableCrossings, EdgesCrossAtNode)
{
    const Point2 node{0, 0};
    // Passes that only touch: around opposite pixels of a diagonal corner.
    EXPECT_EQ(edgesCrossAtNode(node, {-1, 0}, {0, 1}, {1, 0}, {0, -1}), 0);
    // Passes that cross: one goes left to right, the other top to bottom.
    EXPECT_NE(edgesCrossAtNode(node, {-1, 0}, {1, 0.1}, {0, -1}, {0.1, 1}), 0);
}

// The crossing check splits long loops between the pool's tasks: every node mark and
// lock, and the count, match the check without a pool, for a long loop that crosses
// itself in many places beside a few short ones.
TEST(ShapeTableCrossings, PoolChecksLongLoopsAsOneThreadDoes)
{
    Polygon ring;
    const int count = 6000;
    for (int k = 0; k < count; ++k) {
        const double angle = k * 2 * M_PI / count;
        // Every 97th node is pushed back along the ring past its predecessors.
        const double slip = k % 97 == 0 ? -0.004 : 0.0;
        ring.push_back({400.0 + 300.0 * std::cos(angle + slip), 400.0 + 300.0 * std::sin(angle + slip)});
    }
    const std::vector<Polygon> loops = {
        ring, square(10, 10, 3), square(13, 10, 3), {{30, 30}, {32, 30}, {30, 32}, {32, 32}}};
    ShapeTable alone, pooled;
    buildTable(alone, loops);
    buildTable(pooled, loops);
    alone.findNeighbourNodes();
    pooled.findNeighbourNodes();
    ThreadPool pool;
    pool.setThreadCount(4);
    for (int round = 0; round < 2; ++round) {
        const int expected = alone.countIntersections();
        EXPECT_GT(expected, 0);
        EXPECT_EQ(pooled.countIntersections(&pool), expected) << round;
        ASSERT_TRUE(sameMarks(pooled, alone)) << round;
        for (int s = 0; s < alone.shapes.size; ++s)
            EXPECT_EQ(pooled.shapes[s].insideReference, alone.shapes[s].insideReference) << s;
    }
}
