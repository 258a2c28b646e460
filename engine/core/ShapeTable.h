#pragma once
// The vector result: one Shape per segment, the ContourNode points shared by the
// boundaries, the fitted curves, and the search structures the contour smoother
// uses to find nodes close to each other. Coordinates are pixel units, origin at
// the top-left corner; pixel (c, r) covers [c, c+1] x [r, r+1].

#include "Array1D.h"

#include <algorithm>
#include <climits>
#include <cstdint>
#include <list>
#include <utility>
#include <vector>

class ANNkd_tree;
class ThreadPool;
struct Shared;

struct Point2
{
    double x = 0.0;
    double y = 0.0;

    Point2 operator+(const Point2& o) const { return {x + o.x, y + o.y}; }
    Point2 scaled(double f) const { return {x * f, y * f}; }
};

struct CubicBezier
{
    Point2 p[4];

    Point2 pointAt(double t) const
    {
        const double s = 1.0 - t;
        return {s * s * s * p[0].x + 3 * t * s * s * p[1].x + 3 * t * t * s * p[2].x + t * t * t * p[3].x,
                s * s * s * p[0].y + 3 * t * s * s * p[1].y + 3 * t * t * s * p[2].y + t * t * t * p[3].y};
    }
    // Least-squares p[1] and p[2] for the m points at parameters t, with p[0] and p[3]
    // fixed; returns the sum of squared distances. work holds at least 10 m doubles.
    // Defined with the Bezier fitter.
    double fitInnerPoints(const Point2* points, const double* t, int m, double* work);
};

// One (shape, loop position) pair of the node search; a node shared by two loops
// has one entry per loop.
struct SearchEntry
{
    int32_t shape = 0;
    int32_t position = 0;
};

struct ContourNode
{
    double x = 0.0;
    double y = 0.0;
    float tracedX = 0.0f;
    float tracedY = 0.0f;
    int32_t index = -1;
    // Corner flag: 0 free, 1 inside a curve being fitted, 2 inside a fitted curve,
    // 3 fixed corner, 4 end of a fitted piece, 5 kept break point.
    uint8_t mark = 0;
    // Bits: 1 neighbour list current, 2 found in a crossing by the current check,
    // 4 checked, 16 has been in a crossing; 64 and 128 belong to the boundary tracer.
    uint8_t state = 0;
    uint8_t lockCount = 0;
    // Indices into ShapeTable::searchEntries (indices, not pointers, so a rebuild
    // of the entries never leaves them dangling): other nodes within distance 5.
    Array1D<int32_t> neighbours;
};

struct EdgeRecord
{
    uint8_t flag = 0;
    int32_t neighbour = -1;
    int32_t stepCount = 1;
};

struct BoundaryPiece
{
    int32_t reference = -1; // curve number, or loop position of the start for a straight piece
    int32_t kind = 0;       // 0 straight, 1 curve forwards, 2 curve backwards
    int32_t neighbour = -1;
    int32_t startNode = -1;
    int32_t endNode = -1;
    int32_t startPosition = 0;
    int32_t endPosition = 0;
};

struct Shape
{
    int32_t pixelCount = 0;
    double area = 0.0;
    int32_t paletteIndex = 0;
    uint8_t color[4] = {0, 0, 0, 0}; // B, G, R, A
    Array1D<int32_t> loop;
    Array1D<EdgeRecord> edgeRecords;
    Array1D<int32_t> neighbourShapes;
    int32_t enclosingShape = -1;
    std::list<int32_t> childShapes;
    Array1D<BoundaryPiece> pieces;
    double probeDirection[2] = {0.0, 0.0};
    int32_t insideReference = INT_MAX;

    uint32_t packedColor() const
    {
        return uint32_t(color[0]) | (uint32_t(color[1]) << 8) | (uint32_t(color[2]) << 16) | (uint32_t(color[3]) << 24);
    }
    void setPackedColor(uint32_t packed)
    {
        for (int c = 0; c < 4; ++c)
            color[c] = uint8_t(packed >> (8 * c));
    }
    void reset();
};

class ShapeTable
{
public:
    Array1D<Shape> shapes;
    Array1D<ContourNode> nodes;
    Array1D<CubicBezier> curves;
    // Image-border nodes come first in `nodes`, in this order.
    int32_t leftBorderCount = 0;
    int32_t rightBorderCount = 0;
    int32_t topBorderCount = 0;
    int32_t bottomBorderCount = 0;
    int32_t nodeCount = 0;
    int32_t width = 0;
    int32_t height = 0;
    Array1D<int32_t> nearBorderNodes; // node indices
    Shared* shared = nullptr;
    ANNkd_tree* searchTree = nullptr;
    Array1D<SearchEntry> searchEntries;
    Array1D<double*> searchPoints;

    ShapeTable() = default;
    ShapeTable(const ShapeTable&) = delete;
    ShapeTable& operator=(const ShapeTable&) = delete;
    ~ShapeTable();

    int32_t borderNodeCount() const { return leftBorderCount + rightBorderCount + topBorderCount + bottomBorderCount; }

    // Copies other's vector result (shapes, nodes, curves and the border layout) and
    // none of its search structures: what the vector writers read. The node search
    // of this table is left empty.
    void copyResultFrom(const ShapeTable& other);
    void setImageSize(int32_t w, int32_t h);
    void resizeNodes(int32_t n);
    void initNode(int32_t i, int32_t x, int32_t y);
    void placeBorderNodes();
    void nodeCell(int32_t i, int32_t& cx, int32_t& cy) const;
    Point2 nodeOffset(int32_t i) const;
    void updateArea(int32_t s);
    void collectNearBorderNodes(int32_t w, int32_t h);
    void clampNearBorderNodes();

    // kd-tree over the positions of every loop position (loops of fewer than 3
    // positions are left out). The tree reads the positions through pointers into
    // `nodes`, so it must be rebuilt after `nodes` is reallocated.
    void buildSearchTree();
    void deleteSearchTree();
    // Gives every node whose state bit 0 is clear the search entries of the other
    // nodes within distance 5 (of the 50 nearest search entries), nearest first; the
    // searches run on `pool` when one is given (the lists do not depend on it). The
    // entries are rebuilt; the tree is built only when a search needs it. The bits are
    // set once every list is made: a cancel leaves them as they were.
    void findNeighbourNodes(ThreadPool* pool = nullptr);

    int countDownNodeLocks();
    // Counts down the node locks, then runs the crossing check of every loop; the
    // geometry tests run on `pool` when one is given (the result does not depend on it).
    int countIntersections(ThreadPool* pool = nullptr);
    // Crossing check of one loop; returns the number of nodes newly found in a crossing.
    int countLoopCrossings(int32_t s);
    // 0 when the probe ray from loop position k along the normal meets the rest of
    // the loop as a simple loop would; other values flag a loop that cuts itself.
    int insideTest(int32_t s, int32_t k);
    Point2 normalAt(int32_t s, int32_t k) const;

    // Node at loop position k of shape s (k taken cyclically).
    ContourNode& loopNode(int32_t s, int32_t k)
    {
        const Array1D<int32_t>& loop = shapes[s].loop;
        int32_t m = k % loop.size;
        if (m < 0)
            m += loop.size;
        return nodes[loop[m]];
    }

private:
    // The search entries of every loop of 3 or more positions, in shape and loop order.
    void collectSearchEntries();
    // The search entries in square cells (columns x rows from minX, minY), each cell's
    // entries in entry order.
    struct SearchGrid
    {
        double minX = 0.0;
        double minY = 0.0;
        double size = 1.0;
        int32_t columns = 0;
        int32_t rows = 0;
        std::vector<int32_t> cellStarts;
        std::vector<int32_t> entries;
        int32_t columnOf(double x) const { return std::clamp(int32_t((x - minX) / size), 0, columns - 1); }
        int32_t rowOf(double y) const { return std::clamp(int32_t((y - minY) / size), 0, rows - 1); }
    };
    // False when the positions do not suit a grid (not finite, or spread far apart).
    bool buildSearchGrid(SearchGrid& grid) const;
    // Whether the search entry is one of node's own loop positions (never its neighbour).
    bool isEntryOf(int32_t entryIndex, int32_t node) const;
    // Sets the neighbours of node self from the grid; false, leaving them alone, when
    // only the tree search can tell which points it keeps. near is working storage.
    bool gridNeighbours(const SearchGrid& grid, int32_t self, int k, std::vector<std::pair<double, int32_t>>& near);
    // Sets the neighbours of the nodes queries[0 .. count - 1] with the tree.
    void searchTreeNeighbours(const int32_t* queries, int32_t count, int k);

    // What the crossing check found for the edge from loop position j to j + 1.
    static constexpr uint8_t kEdgeClear = 0;
    static constexpr uint8_t kEdgeCrosses = 1;
    // No crossing found, but the winding so far says the edge's end lies on the wrong side.
    static constexpr uint8_t kEndMisplaced = 2;
    // Loops, and loop edges, per pool task of the crossing check, at least.
    static constexpr int64_t kMinCrossingPart = 64;
    static constexpr int64_t kMinCrossingEdgePart = 1024;

    // Geometry half of the crossing check of loop s, in two steps that read positions
    // only. The edge tests of positions begin to end: whether the edge from j to j + 1
    // crosses a neighbouring edge (crosses[j], 0 or 1) and the signed count of its
    // crossings with its own loop (windings[j]). Then the verdicts of the whole loop from
    // its tests, in loop order (this sets the loop's insideReference and probe direction);
    // verdicts holds the crossing flags on entry.
    // The edge a search entry names in the current loops, from its loop position to the
    // next: end nodes ia and ib (ia < 0 when the entry names no edge), their positions and
    // the loop's shape and position. edgeOf gives it for an entry index in range, from
    // the table of all entries (entryEdges_) or worked out from the shape.
    struct EntryEdge
    {
        Point2 a, b;
        int32_t ia = -1, ib = -1;
        int32_t shape = 0, position = 0;
    };
    EntryEdge entryEdge(int32_t entryIndex) const;
    template <class EdgeOf>
    void testLoopEdges(int32_t s, int32_t begin, int32_t end, uint8_t* crosses, int32_t* windings,
                       const EdgeOf& edgeOf) const;
    void judgeLoopEdges(int32_t s, uint8_t* verdicts, const int32_t* windings);
    // Node half: clears the loop's check bits, then marks and locks the nodes of the
    // edges judged crossing or misplaced; returns the number of nodes newly marked.
    int markLoopCrossings(int32_t s, const uint8_t* verdicts);

    std::vector<uint8_t> crossingVerdicts_;
    std::vector<int32_t> crossingWindings_;
    std::vector<EntryEdge> entryEdges_;
    std::vector<int64_t> crossingOffsets_;
};

// Ray from p along d against the edge a to b: 0 no crossing, +-2 a proper crossing,
// +-1 the ray passes through an end point; the sign is the side the edge crosses from.
int rayCrossesEdge(const Point2& p, const Point2& d, const Point2& a, const Point2& b);
// x within 1e-4 of the segment a to b (unitDir: unit vector from a to b).
bool pointOnSegment(const Point2& x, const Point2& a, const Point2& b, const Point2& unitDir);
// 0 apart or parallel, +-1 touching (an end point on the other segment), +-2 a
// proper crossing; the sign is that of cross(p1 - p0, q1 - q0).
int segmentsCross(const Point2& p0, const Point2& p1, const Point2& q0, const Point2& q1);
// Two passes of a loop through one node (in0 -> node -> out0 and in1 -> node -> out1):
// each pass becomes the chord between the unit vectors from the node to its two
// other ends, and the chords are tested with segmentsCross. Two passes that only
// touch (as at a corner where a region meets itself diagonally) give 0.
int edgesCrossAtNode(const Point2& node, const Point2& in0, const Point2& out0, const Point2& in1, const Point2& out1);
