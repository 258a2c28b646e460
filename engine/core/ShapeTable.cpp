#include "ShapeTable.h"

#include "ProgressHook.h"
#include "ThreadPool.h"

#include <ANN/ANN.h>

#include <algorithm>
#include <cmath>
#include <cstddef>

// The kd-tree reads a node's position as two consecutive doubles starting at x.
static_assert(offsetof(ContourNode, y) == offsetof(ContourNode, x) + sizeof(double),
              "ContourNode x and y must be adjacent doubles");

namespace {

constexpr int kMaxNeighbourQuery = 50;
constexpr double kNeighbourRadiusSquared = 25.0;
constexpr double kSearchErrorBound = 1e-12;
// Relative distance inside the radius within which the grid search leaves a query to
// the tree (far wider than the tree's error bound).
constexpr double kBoundaryBand = 1e-9;
// Queries per pool task of the node search, at least.
constexpr int64_t kMinSearchPart = 1024;
// Tree searches between two looks at the cancel.
constexpr int64_t kQueriesPerCancelLook = 1024;
// Well above the 1e-4 within which segmentsCross counts two segments as touching.
constexpr double kApart = 1e-3;

inline Point2 positionOf(const ContourNode& n)
{
    return {n.x, n.y};
}

inline double cross(const Point2& a, const Point2& b)
{
    return a.x * b.y - a.y * b.x;
}

inline double lengthSquared(const Point2& a)
{
    return a.x * a.x + a.y * a.y;
}

inline Point2 difference(const Point2& a, const Point2& b)
{
    return {a.x - b.x, a.y - b.y};
}

// Unit vector from `from` to `to`; a zero vector stays zero.
inline Point2 unitVector(const Point2& from, const Point2& to)
{
    Point2 d = difference(to, from);
    const double len = std::sqrt(lengthSquared(d));
    if (len > 0.0)
        d = d.scaled(1.0 / len);
    return d;
}

} // namespace

void Shape::reset()
{
    pixelCount = 0;
    area = 0.0;
    color[0] = color[1] = color[2] = color[3] = 0;
    loop.clear();
    edgeRecords.clear();
    neighbourShapes.clear();
    enclosingShape = -1;
    childShapes.clear();
    pieces.clear();
    insideReference = INT_MAX;
}

ShapeTable::~ShapeTable()
{
    deleteSearchTree();
}

void ShapeTable::deleteSearchTree()
{
    delete searchTree;
    searchTree = nullptr;
}

void ShapeTable::copyResultFrom(const ShapeTable& other)
{
    deleteSearchTree();
    searchEntries.clear();
    searchPoints.clear();
    nearBorderNodes.clear();
    shapes = other.shapes;
    // The nodes without their neighbour lists, which name the other table's search entries.
    nodes.resize(other.nodes.size);
    for (int32_t i = 0; i < nodes.size; ++i) {
        const ContourNode& from = other.nodes[i];
        ContourNode& to = nodes[i];
        to.x = from.x;
        to.y = from.y;
        to.tracedX = from.tracedX;
        to.tracedY = from.tracedY;
        to.index = from.index;
        to.mark = from.mark;
        to.state = from.state;
        to.lockCount = from.lockCount;
        to.neighbours.clear();
    }
    curves = other.curves;
    leftBorderCount = other.leftBorderCount;
    rightBorderCount = other.rightBorderCount;
    topBorderCount = other.topBorderCount;
    bottomBorderCount = other.bottomBorderCount;
    nodeCount = other.nodeCount;
    width = other.width;
    height = other.height;
}

void ShapeTable::setImageSize(int32_t w, int32_t h)
{
    width = w;
    height = h;
    leftBorderCount = h + 1;
    rightBorderCount = h + 1;
    topBorderCount = w - 1;
    bottomBorderCount = w - 1;
}

void ShapeTable::resizeNodes(int32_t n)
{
    nodes.resize(n);
    nodeCount = n;
}

void ShapeTable::initNode(int32_t i, int32_t x, int32_t y)
{
    ContourNode& node = nodes[i];
    node.x = x;
    node.y = y;
    node.tracedX = float(x);
    node.tracedY = float(y);
    node.mark = ((x == 0 || x == width) && (y == 0 || y == height)) ? 3 : 0;
}

void ShapeTable::placeBorderNodes()
{
    int32_t i = 0;
    for (int32_t k = 0; k < leftBorderCount; ++k, ++i) {
        nodes[i].x = 0.0;
        if (k == 0)
            nodes[i].y = 0.0;
        if (k == leftBorderCount - 1)
            nodes[i].y = height;
    }
    for (int32_t k = 0; k < rightBorderCount; ++k, ++i) {
        nodes[i].x = width;
        if (k == 0)
            nodes[i].y = 0.0;
        if (k == rightBorderCount - 1)
            nodes[i].y = height;
    }
    for (int32_t k = 0; k < topBorderCount; ++k, ++i)
        nodes[i].y = 0.0;
    for (int32_t k = 0; k < bottomBorderCount; ++k, ++i)
        nodes[i].y = height;
}

void ShapeTable::nodeCell(int32_t i, int32_t& cx, int32_t& cy) const
{
    cx = int32_t(nodes[i].tracedX) - 1;
    cy = int32_t(nodes[i].tracedY) - 1;
}

Point2 ShapeTable::nodeOffset(int32_t i) const
{
    return {nodes[i].x - nodes[i].tracedX, nodes[i].y - nodes[i].tracedY};
}

void ShapeTable::updateArea(int32_t s)
{
    Shape& shape = shapes[s];
    const int32_t n = shape.loop.size;
    double sum = 0.0;
    if (n >= 3) {
        for (int32_t k = 0; k < n; ++k) {
            const ContourNode& prev = nodes[shape.loop[(k + n - 1) % n]];
            const ContourNode& cur = nodes[shape.loop[k]];
            sum += prev.x * cur.y - cur.x * prev.y;
        }
    }
    shape.area = 0.5 * sum;
}

void ShapeTable::collectNearBorderNodes(int32_t w, int32_t h)
{
    width = w;
    height = h;
    const float limit = 1.1f;
    const int32_t first = borderNodeCount();
    int32_t count = 0;
    for (int32_t i = first; i < nodeCount; ++i) {
        const ContourNode& n = nodes[i];
        if (n.x < limit || n.x > w - limit || n.y < limit || n.y > h - limit)
            ++count;
    }
    nearBorderNodes.resize(count);
    count = 0;
    for (int32_t i = first; i < nodeCount; ++i) {
        const ContourNode& n = nodes[i];
        if (n.x < limit || n.x > w - limit || n.y < limit || n.y > h - limit)
            nearBorderNodes[count++] = i;
    }
}

void ShapeTable::clampNearBorderNodes()
{
    for (int32_t k = 0; k < nearBorderNodes.size; ++k) {
        ContourNode& n = nodes[nearBorderNodes[k]];
        if (n.x < 0.01)
            n.x = 0.01;
        if (n.x > width - 0.01)
            n.x = width - 0.01;
        if (n.y < 0.01)
            n.y = 0.01;
        if (n.y > height - 0.01)
            n.y = height - 0.01;
    }
}

int ShapeTable::countDownNodeLocks()
{
    int count = 0;
    for (int32_t i = 0; i < nodes.size; ++i) {
        if (nodes[i].lockCount > 1) {
            --nodes[i].lockCount;
            ++count;
        }
    }
    return count;
}

int ShapeTable::countIntersections(ThreadPool* pool)
{
    int count = countDownNodeLocks();
    // The geometry tests read positions only and run on the pool in equal runs of loop
    // edges (a few long loops split as well as many short ones); then each loop's
    // verdicts follow from its tests, loops side by side; the node marks are set loop by
    // loop in shape order, as the single loop does, since loops share nodes.
    const int32_t shapeCount = shapes.size;
    crossingOffsets_.assign(size_t(shapeCount) + 1, 0);
    for (int32_t s = 0; s < shapeCount; ++s)
        crossingOffsets_[size_t(s) + 1] = crossingOffsets_[size_t(s)] + std::max<int32_t>(shapes[s].loop.size, 0);
    const int64_t total = crossingOffsets_[size_t(shapeCount)];
    crossingVerdicts_.resize(size_t(total));
    crossingWindings_.resize(size_t(total));
    uint8_t* verdicts = crossingVerdicts_.data();
    int32_t* windings = crossingWindings_.data();
    const int64_t* offsets = crossingOffsets_.data();
    // The edge tests read the neighbouring edges from one table of all search entries,
    // a lookup each, rather than through the entries, loops and nodes.
    const int32_t entryCount = searchEntries.size;
    entryEdges_.resize(size_t(entryCount));
    EntryEdge* entryEdges = entryEdges_.data();
    const int32_t entryParts = ThreadPool::partCount(entryCount, kMinCrossingEdgePart);
    ThreadPool::runOn(pool, entryParts, [&](int32_t k) {
        const int32_t end = int32_t(ThreadPool::partBegin(entryCount, entryParts, k + 1));
        for (int32_t e = int32_t(ThreadPool::partBegin(entryCount, entryParts, k)); e < end; ++e)
            entryEdges[e] = entryEdge(e);
    });
    const auto edgeOf = [entryEdges](int32_t e) -> const EntryEdge& { return entryEdges[e]; };
    const int32_t edgeParts = ThreadPool::partCount(total, kMinCrossingEdgePart);
    ThreadPool::runOn(pool, edgeParts, [&](int32_t k) {
        const int64_t begin = ThreadPool::partBegin(total, edgeParts, k);
        const int64_t end = ThreadPool::partBegin(total, edgeParts, k + 1);
        // The last loop that starts at or before the part's first edge.
        int32_t s = int32_t(std::upper_bound(offsets, offsets + shapeCount + 1, begin) - offsets) - 1;
        for (int64_t position = begin; position < end; ++s) {
            const int64_t last = std::min(end, offsets[s + 1]);
            testLoopEdges(s, int32_t(position - offsets[s]), int32_t(last - offsets[s]), verdicts + offsets[s],
                          windings + offsets[s], edgeOf);
            position = last;
        }
    });
    const int32_t parts = ThreadPool::partCount(shapeCount, kMinCrossingPart);
    ThreadPool::runOn(pool, parts, [&](int32_t k) {
        const int32_t end = int32_t(ThreadPool::partBegin(shapeCount, parts, k + 1));
        for (int32_t s = int32_t(ThreadPool::partBegin(shapeCount, parts, k)); s < end; ++s)
            judgeLoopEdges(s, verdicts + offsets[s], windings + offsets[s]);
    });
    for (int32_t s = 0; s < shapeCount; ++s)
        count += markLoopCrossings(s, verdicts + offsets[s]);
    return count;
}

// ---------------------------------------------------------------------------
// Node search

void ShapeTable::collectSearchEntries()
{
    int32_t total = 0;
    for (int32_t s = 0; s < shapes.size; ++s)
        if (shapes[s].loop.size >= 3)
            total += shapes[s].loop.size;
    searchEntries.resize(total);
    searchPoints.resize(total);
    int32_t e = 0;
    for (int32_t s = 0; s < shapes.size; ++s) {
        const Array1D<int32_t>& loop = shapes[s].loop;
        if (loop.size < 3)
            continue;
        for (int32_t k = 0; k < loop.size; ++k, ++e) {
            searchEntries[e].shape = s;
            searchEntries[e].position = k;
            searchPoints[e] = &nodes[loop[k]].x;
        }
    }
}

void ShapeTable::buildSearchTree()
{
    deleteSearchTree();
    collectSearchEntries();
    if (searchEntries.size > 0)
        searchTree = new ANNkd_tree(searchPoints.data, searchEntries.size, 2, 1, ANN_KD_SUGGEST);
}

bool ShapeTable::isEntryOf(int32_t entryIndex, int32_t node) const
{
    const SearchEntry& entry = searchEntries[entryIndex];
    return shapes[entry.shape].loop[entry.position] == node;
}

void ShapeTable::searchTreeNeighbours(const int32_t* queries, int32_t count, int k)
{
    ANNidx found[kMaxNeighbourQuery];
    ANNdist distances[kMaxNeighbourQuery];
    int32_t kept[kMaxNeighbourQuery];
    CancelPoll pollCancel(kQueriesPerCancelLook);
    for (int32_t q = 0; q < count; ++q) {
        pollCancel();
        const int32_t self = queries[q];
        ContourNode& node = nodes[self];
        // The k nearest points within the radius, nearest first: the same list as the
        // k nearest points cut at the radius, but the search stops at the radius.
        searchTree->annkFRSearch(&node.x, kNeighbourRadiusSquared, k, found, distances, kSearchErrorBound);
        int32_t keptCount = 0;
        for (int i = 0; i < k; ++i) {
            if (found[i] < 0 || !(distances[i] < kNeighbourRadiusSquared))
                continue;
            if (!isEntryOf(found[i], self))
                kept[keptCount++] = found[i];
        }
        node.neighbours.resize(keptCount);
        for (int32_t i = 0; i < keptCount; ++i)
            node.neighbours[i] = kept[i];
    }
}

bool ShapeTable::gridNeighbours(const SearchGrid& grid, int32_t self, int k,
                                std::vector<std::pair<double, int32_t>>& near)
{
    ContourNode& node = nodes[self];
    const double qx = node.x, qy = node.y;
    const int32_t cx = grid.columnOf(qx), cy = grid.rowOf(qy);
    near.clear();
    int32_t reached = 0;
    for (int32_t row = std::max(cy - 1, 0); row <= std::min(cy + 1, grid.rows - 1); ++row)
        for (int32_t col = std::max(cx - 1, 0); col <= std::min(cx + 1, grid.columns - 1); ++col) {
            const int32_t cell = row * grid.columns + col;
            for (int32_t i = grid.cellStarts[size_t(cell)]; i < grid.cellStarts[size_t(cell) + 1]; ++i) {
                const int32_t e = grid.entries[size_t(i)];
                const double dx = qx - searchPoints[e][0];
                const double dy = qy - searchPoints[e][1];
                const double d = dx * dx + dy * dy;
                if (d > kNeighbourRadiusSquared * (1.0 + kBoundaryBand))
                    continue;
                // With more points in the radius than the tree search keeps, the tree
                // decides which of equally near ones stay.
                if (++reached > k)
                    return false;
                if (d >= kNeighbourRadiusSquared)
                    continue;
                // A point this close inside the radius might be cut by the tree's error bound.
                if (d >= kNeighbourRadiusSquared * (1.0 - kBoundaryBand))
                    return false;
                if (!isEntryOf(e, self))
                    near.emplace_back(d, e);
            }
        }
    std::sort(near.begin(), near.end());
    node.neighbours.resize(int32_t(near.size()));
    for (size_t i = 0; i < near.size(); ++i)
        node.neighbours[int32_t(i)] = near[i].second;
    return true;
}

bool ShapeTable::buildSearchGrid(SearchGrid& grid) const
{
    // Cells a little wider than the radius: every point within it lies in the query's
    // cell or one of the eight around it.
    const int32_t total = searchEntries.size;
    double minX = searchPoints[0][0], maxX = minX, minY = searchPoints[0][1], maxY = minY;
    for (int32_t e = 0; e < total; ++e) {
        const double x = searchPoints[e][0], y = searchPoints[e][1];
        if (!std::isfinite(x) || !std::isfinite(y))
            return false;
        minX = std::min(minX, x);
        maxX = std::max(maxX, x);
        minY = std::min(minY, y);
        maxY = std::max(maxY, y);
    }
    grid.size = std::sqrt(kNeighbourRadiusSquared) * 1.001;
    grid.minX = minX;
    grid.minY = minY;
    const double columns = std::floor((maxX - minX) / grid.size) + 1.0;
    const double rows = std::floor((maxY - minY) / grid.size) + 1.0;
    // Points spread far apart would make a grid of mostly empty cells.
    if (columns * rows > 4.0 * double(total) + 4096.0)
        return false;
    grid.columns = int32_t(columns);
    grid.rows = int32_t(rows);
    const size_t cells = size_t(grid.columns) * size_t(grid.rows);
    grid.cellStarts.assign(cells + 1, 0);
    std::vector<int32_t> cellOf(static_cast<size_t>(total));
    for (int32_t e = 0; e < total; ++e) {
        const int32_t cell = grid.rowOf(searchPoints[e][1]) * grid.columns + grid.columnOf(searchPoints[e][0]);
        cellOf[size_t(e)] = cell;
        ++grid.cellStarts[size_t(cell) + 1];
    }
    for (size_t c = 0; c < cells; ++c)
        grid.cellStarts[c + 1] += grid.cellStarts[c];
    grid.entries.resize(size_t(total));
    std::vector<int32_t> next(grid.cellStarts.begin(), grid.cellStarts.end() - 1);
    for (int32_t e = 0; e < total; ++e)
        grid.entries[size_t(next[size_t(cellOf[size_t(e)])]++)] = e;
    return true;
}

void ShapeTable::findNeighbourNodes(ThreadPool* pool)
{
    deleteSearchTree();
    collectSearchEntries();
    const int k = std::min({nodes.size, int32_t(kMaxNeighbourQuery), searchEntries.size});
    if (k <= 0)
        return;
    // Every node of a loop whose list is not current, once. The lists become current
    // only when every search has run: a cancel leaves the bits as they were.
    std::vector<int32_t> queries;
    std::vector<uint8_t> queued(static_cast<size_t>(nodes.size), 0);
    for (int32_t s = 0; s < shapes.size; ++s) {
        const Array1D<int32_t>& loop = shapes[s].loop;
        if (loop.size < 3)
            continue;
        for (int32_t p = 0; p < loop.size; ++p) {
            const int32_t i = loop[p];
            if ((nodes[i].state & 1) || queued[size_t(i)])
                continue;
            queued[size_t(i)] = 1;
            queries.push_back(i);
        }
    }
    const int32_t count = int32_t(queries.size());
    const auto markCurrent = [&] {
        for (const int32_t i : queries)
            nodes[i].state |= 1;
    };

    // A grid of the points answers most queries on the pool with the list the tree
    // would give; the tree answers the rest (points at the radius, more than k points
    // within it), and all of them when the points do not suit a grid.
    SearchGrid grid;
    std::vector<int32_t> left;
    if (buildSearchGrid(grid)) {
        const int32_t parts = ThreadPool::partCount(count, kMinSearchPart);
        std::vector<std::vector<int32_t>> partLeft(static_cast<size_t>(parts));
        ThreadPool::runCancellableOn(pool, parts, [&](int32_t part) {
            std::vector<std::pair<double, int32_t>> near;
            const int32_t end = int32_t(ThreadPool::partBegin(count, parts, part + 1));
            for (int32_t q = int32_t(ThreadPool::partBegin(count, parts, part)); q < end; ++q)
                if (!gridNeighbours(grid, queries[size_t(q)], k, near))
                    partLeft[size_t(part)].push_back(queries[size_t(q)]);
        });
        for (const std::vector<int32_t>& some : partLeft)
            left.insert(left.end(), some.begin(), some.end());
    } else {
        left = queries;
    }
    if (left.empty()) {
        markCurrent();
        return;
    }
    // The tree over every point takes a while on a large picture and cannot be asked
    // in between: the cancel is looked at before it is built.
    checkCancel();
    searchTree = new ANNkd_tree(searchPoints.data, searchEntries.size, 2, 1, ANN_KD_SUGGEST);
    searchTreeNeighbours(left.data(), int32_t(left.size()), k);
    markCurrent();
}

// ---------------------------------------------------------------------------
// Geometry

Point2 ShapeTable::normalAt(int32_t s, int32_t k) const
{
    const Array1D<int32_t>& loop = shapes[s].loop;
    const int32_t n = loop.size;
    if (n == 0)
        return {};
    const int32_t m = ((k % n) + n) % n;
    const Point2 here = positionOf(nodes[loop[m]]);
    const Point2 u = unitVector(here, positionOf(nodes[loop[(m + 1) % n]]));
    const Point2 v = unitVector(here, positionOf(nodes[loop[(m + n - 1) % n]]));
    const Point2 sum = u + v;
    const Point2 diff = difference(v, u);
    Point2 r;
    if (lengthSquared(sum) > lengthSquared(diff)) {
        r = sum;
        if (v.x * u.y - v.y * u.x > 0.0)
            r = r.scaled(-1.0);
    } else {
        r = {v.y - u.y, u.x - v.x};
    }
    const double len = std::sqrt(lengthSquared(r));
    if (len > 0.0)
        r = r.scaled(1.0 / len);
    return r;
}

int rayCrossesEdge(const Point2& p, const Point2& d, const Point2& a, const Point2& b)
{
    const double h = (b.y - a.y) * d.x - (b.x - a.x) * d.y;
    if (h == 0.0)
        return 0;
    // The ray passes through an end point. Only points ahead of p count: a vertex on
    // the line behind p (common on traced loops, whose corners lie on the diagonals
    // of the probe) is not met by the ray, and the loop's own pass through p is not
    // a crossing.
    const bool throughB =
        std::fabs(d.x * (b.y - p.y) - d.y * (b.x - p.x)) < 1e-4 && d.x * (b.x - p.x) + d.y * (b.y - p.y) > 0.0;
    const bool throughA =
        std::fabs(d.x * (a.y - p.y) - d.y * (a.x - p.x)) < 1e-4 && d.x * (a.x - p.x) + d.y * (a.y - p.y) > 0.0;
    if (throughA || throughB)
        return h > 0.0 ? 1 : -1;
    const double f = (p.y - a.y) * (b.x - a.x) - (p.x - a.x) * (b.y - a.y);
    const double c = d.x * (p.y - a.y) - d.y * (p.x - a.x);
    if (h > 0.0)
        return (f >= 0.0 && c > 0.0 && h > c) ? 2 : 0;
    return (f <= 0.0 && c < 0.0 && h < c) ? -2 : 0;
}

int ShapeTable::insideTest(int32_t s, int32_t k)
{
    Shape& shape = shapes[s];
    const int32_t n = shape.loop.size;
    if (n < 3)
        return 2;
    const int32_t m = ((k % n) + n) % n;
    const Point2 d = normalAt(s, m);
    shape.probeDirection[0] = d.x;
    shape.probeDirection[1] = d.y;
    const Point2 p = positionOf(nodes[shape.loop[m]]);
    // Every edge except the two at the probing node: m+1 -> m+2 up to m-2 -> m-1.
    int sum = 0;
    for (int32_t j = 1; j <= n - 2; ++j) {
        const Point2 a = positionOf(nodes[shape.loop[(m + j) % n]]);
        const Point2 b = positionOf(nodes[shape.loop[(m + j + 1) % n]]);
        sum += rayCrossesEdge(p, d, a, b);
    }
    return (sum % 2 == 0) ? 2 - sum : 2;
}

bool pointOnSegment(const Point2& x, const Point2& a, const Point2& b, const Point2& unitDir)
{
    const Point2 ax = difference(x, a);
    const double len = std::sqrt(lengthSquared(difference(b, a)));
    // A segment of length zero has no direction: only the end-point tests apply.
    if (len > 0.0 && std::fabs(cross(unitDir, ax)) < 1e-4) {
        const double t = unitDir.x * ax.x + unitDir.y * ax.y;
        if (t >= 0.0 && t <= len)
            return true;
    }
    return lengthSquared(ax) < 1e-8 || lengthSquared(difference(x, b)) < 1e-8;
}

int segmentsCross(const Point2& p0, const Point2& p1, const Point2& q0, const Point2& q1)
{
    const Point2 r = difference(p1, p0);
    const Point2 q = difference(q1, q0);
    const double c = cross(r, q);
    if (c == 0.0)
        return 0;
    const int sign = c < 0.0 ? -1 : 1;
    const Point2 ur = unitVector(p0, p1);
    const Point2 uq = unitVector(q0, q1);
    if (pointOnSegment(p0, q0, q1, uq) || pointOnSegment(p1, q0, q1, uq) || pointOnSegment(q0, p0, p1, ur)
        || pointOnSegment(q1, p0, p1, ur))
        return sign;
    // Parameters along P and along Q, both times c, brought to the sign of c.
    const double m = sign * ((q1.x - q0.x) * (p0.y - q0.y) - (q1.y - q0.y) * (p0.x - q0.x));
    const double o = sign * ((p0.y - q0.y) * (p1.x - p0.x) - (p0.x - q0.x) * (p1.y - p0.y));
    const double absC = std::fabs(c);
    return (m > 0.0 && m < absC && o > 0.0 && o < absC) ? 2 * sign : 0;
}

int edgesCrossAtNode(const Point2& node, const Point2& in0, const Point2& out0, const Point2& in1, const Point2& out1)
{
    return segmentsCross(unitVector(node, in0), unitVector(node, out0), unitVector(node, in1), unitVector(node, out1));
}

// ---------------------------------------------------------------------------
// Crossing check

int ShapeTable::countLoopCrossings(int32_t s)
{
    const int32_t n = std::max<int32_t>(shapes[s].loop.size, 0);
    crossingVerdicts_.resize(size_t(n));
    crossingWindings_.resize(size_t(n));
    testLoopEdges(s, 0, n, crossingVerdicts_.data(), crossingWindings_.data(),
                  [this](int32_t e) { return entryEdge(e); });
    judgeLoopEdges(s, crossingVerdicts_.data(), crossingWindings_.data());
    return markLoopCrossings(s, crossingVerdicts_.data());
}

ShapeTable::EntryEdge ShapeTable::entryEdge(int32_t entryIndex) const
{
    const SearchEntry& entry = searchEntries[entryIndex];
    const Array1D<int32_t>& other = shapes[entry.shape].loop;
    const int32_t m = other.size;
    EntryEdge edge;
    edge.shape = entry.shape;
    edge.position = entry.position;
    // Entries from an older search may name positions the loop no longer has.
    if (m < 3 || entry.position >= m)
        return edge;
    edge.ia = other[entry.position];
    edge.ib = other[entry.position + 1 == m ? 0 : entry.position + 1];
    edge.a = positionOf(nodes[edge.ia]);
    edge.b = positionOf(nodes[edge.ib]);
    return edge;
}

template <class EdgeOf>
void ShapeTable::testLoopEdges(int32_t s, int32_t begin, int32_t end, uint8_t* crosses, int32_t* windings,
                               const EdgeOf& edgeOf) const
{
    const Shape& shape = shapes[s];
    const Array1D<int32_t>& loop = shape.loop;
    const int32_t n = loop.size;
    if (n < 3)
        return;
    for (int32_t j = begin; j < end; ++j) {
        const int32_t ia = loop[j];
        const int32_t ib = loop[j + 1 == n ? 0 : j + 1];
        const ContourNode& a = nodes[ia];
        const Point2 pa = positionOf(a);
        const Point2 pb = positionOf(nodes[ib]);
        // The edge's bounding box widened by the touching tolerance.
        const double left = std::min(pa.x, pb.x) - kApart, right = std::max(pa.x, pb.x) + kApart;
        const double top = std::min(pa.y, pb.y) - kApart, bottom = std::max(pa.y, pb.y) + kApart;
        int crossingTotal = 0;
        int signedSum = 0;
        for (int32_t e = 0; e < a.neighbours.size; ++e) {
            const int32_t entryIndex = a.neighbours[e];
            // Lists from an older search may name entries that no longer exist.
            if (entryIndex < 0 || entryIndex >= searchEntries.size)
                continue;
            const EntryEdge& other = edgeOf(entryIndex);
            if (other.ia < 0)
                continue;
            if (other.ib == ib && other.shape == s) {
                // The loop passes through b twice: do the two passes cross there?
                const int32_t ic = loop[(j + 2) % n];
                const int32_t iz = loop[(other.position + 2) % n];
                const int r = edgesCrossAtNode(pb, pa, positionOf(nodes[ic]), other.a, positionOf(nodes[iz]));
                crossingTotal += std::abs(r);
                signedSum += r;
            } else if (other.ia == ia || other.ia == ib || other.ib == ia || other.ib == ib) {
                continue;
            } else {
                // Most neighbouring edges are plainly apart: segments whose bounding
                // boxes are further apart than the touching tolerance cannot meet. The
                // four tests are taken together, one branch that mostly goes one way.
                const Point2& px = other.a;
                const Point2& py = other.b;
                const bool apart = (std::min(px.x, py.x) > right) | (std::max(px.x, py.x) < left)
                                   | (std::min(px.y, py.y) > bottom) | (std::max(px.y, py.y) < top);
                if (apart)
                    continue;
                const int r = segmentsCross(pa, pb, px, py);
                crossingTotal += std::abs(r);
                if (other.shape == s)
                    signedSum += r;
            }
        }
        crosses[j] = crossingTotal != 0 ? 1 : 0;
        windings[j] = signedSum;
    }
}

void ShapeTable::judgeLoopEdges(int32_t s, uint8_t* verdicts, const int32_t* windings)
{
    Shape& shape = shapes[s];
    const int32_t n = shape.loop.size;
    if (n < 3)
        return;
    // verdicts holds the edge tests' crossing flags on entry.
    shape.insideReference = insideTest(s, 0);
    int runningSum = 0;
    int mismatchRun = 0;
    for (int32_t j = 0; j < n; ++j) {
        runningSum += windings[j];
        if (verdicts[j] != 0) {
            verdicts[j] = kEdgeCrosses;
        } else if (shape.insideReference + runningSum != 0) {
            verdicts[j] = kEndMisplaced;
            if (++mismatchRun > 20) {
                shape.insideReference = insideTest(s, j);
                runningSum = 0;
                mismatchRun = INT_MIN + 1;
            }
        } else {
            verdicts[j] = kEdgeClear;
            mismatchRun = 0;
        }
    }
}

int ShapeTable::markLoopCrossings(int32_t s, const uint8_t* verdicts)
{
    const Array1D<int32_t>& loop = shapes[s].loop;
    const int32_t n = loop.size;
    if (n < 3)
        return 0;
    for (int32_t j = 0; j < n; ++j)
        nodes[loop[j]].state &= uint8_t(~0x0F);

    int newlyFound = 0;
    for (int32_t j = 0; j < n; ++j) {
        ContourNode& a = nodes[loop[j]];
        ContourNode& b = nodes[loop[(j + 1) % n]];
        if (verdicts[j] == kEdgeCrosses) {
            for (ContourNode* node : {&a, &b}) {
                if (!(node->state & 2))
                    ++newlyFound;
                node->state |= 2 | 4 | 16;
                node->lockCount = 3;
            }
        } else if (verdicts[j] == kEndMisplaced) {
            if (!(b.state & 2))
                ++newlyFound;
            b.state |= 2 | 4 | 16;
            b.lockCount = 3;
        } else {
            b.state |= 4;
        }
    }
    return newlyFound;
}
