#include "BoundaryTracer.h"

#include "CoreEngine.h"
#include "FatalError.h"
#include "PixelMap.h"
#include "ShapeTable.h"
#include "Shared.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

namespace {

// Corner patterns of the staircase thinning: row[0] is the length n, row[1..n] the
// step history (1 = a step along the axis being read) oldest first, row[32..32+n]
// one keep bit per node of the run, oldest first.
constexpr int kPatternCount = 6;
constexpr int kPatternRowLength = 64;
constexpr int kMinPatternLength = 5;
constexpr int kMaxPatternLength = 31;

int patternRow(int entry, int column)
{
    struct Row
    {
        int length;
        const char* run;
        const char* keep;
    };
    static const Row rows[kPatternCount] = {
        {5, "00000", "100001"},
        {9, "010101010", "1001001001"},
        {9, "010010010", "1001001001"},
        {13, "1000100010001", "10000100100001"},
        {10, "0010000100", "10000100001"},
        {10, "0101001010", "10000100001"},
    };
    const Row& row = rows[entry];
    if (column == 0)
        return row.length;
    if (column >= 1 && column <= row.length)
        return row.run[column - 1] - '0';
    if (column >= 32 && column <= 32 + row.length)
        return row.keep[column - 32] - '0';
    return 0;
}

// State bits of ContourNode that belong to the tracer.
constexpr uint8_t kRemoved = 64;
constexpr uint8_t kScanned = 128;

} // namespace

BoundaryTracer::BoundaryTracer(CoreEngine* engine)
    : pixelMap(&engine->pixelMap)
    , shapes(&engine->shapeTablePtr->shapes)
    , nodes(&engine->shapeTablePtr->nodes)
    , shapeTable(engine->shapeTablePtr)
    , shared(&engine->shared)
    , cornerDx{0, 1, 1, 0}
    , cornerDy{0, 0, 1, 1}
    , aroundDx{-1, -1, 0, 0}
    , aroundDy{-1, 0, 0, -1}
    , stepDx{-1, 0, 1, 0}
    , stepDy{0, 1, 0, -1}
{
    patterns.resize(kPatternCount);
    for (int e = 0; e < kPatternCount; ++e) {
        int row[kPatternRowLength];
        for (int c = 0; c < kPatternRowLength; ++c)
            row[c] = patternRow(e, c);
        const int n = row[0];
        if (n < kMinPatternLength)
            fatalInternalError("boundarytracer", 70,
                               "Pattern too short: " + std::to_string(n) + ", needs to be at least "
                                   + std::to_string(kMinPatternLength));
        if (n > kMaxPatternLength)
            fatalInternalError("boundarytracer", 71,
                               "Pattern too long: " + std::to_string(n) + ", needs to be at most "
                                   + std::to_string(kMaxPatternLength));
        CornerPattern& p = patterns[e];
        p.length = n;
        p.runBits = 0;
        p.keepBits = 0;
        for (int i = 0; i < n; ++i)
            p.runBits = (p.runBits << 1) | uint32_t(row[1 + i]);
        for (int i = 0; i <= n; ++i)
            p.keepBits = (p.keepBits << 1) | uint32_t(row[32 + i]);
    }
}

int32_t BoundaryTracer::matchPattern(uint32_t runX, uint32_t runY, int32_t runLength, uint32_t& keepBits) const
{
    for (int32_t e = 0; e < patterns.size; ++e) {
        const CornerPattern& p = patterns[e];
        if (p.length > runLength)
            continue;
        const uint32_t mask = p.length >= 32 ? 0xFFFFFFFFu : ((1u << p.length) - 1u);
        if ((runX & mask) == p.runBits || (runY & mask) == p.runBits) {
            keepBits = p.keepBits;
            return p.length;
        }
    }
    return 0;
}

void BoundaryTracer::trace()
{
    buildLoops();
    pruneNodes(shared->is_anti_aliased != 0);
    findEnclosingShapes();
    releaseGrids();
}

void BoundaryTracer::releaseGrids()
{
    nodeGrid.clear();
    ownerGrid.clear();
    labels = nullptr;
}

void BoundaryTracer::buildLoops()
{
    ShapeTable& table = *shapeTable;
    width = pixelMap->labels.width;
    height = pixelMap->labels.height;
    if (width < 0)
        width = 0;
    if (height < 0)
        height = 0;
    // Labels are read straight from the map: write the roots in first if unions
    // are pending.
    pixelMap->resolveLabels();
    labels = pixelMap->labels.data;

    // The old nodes go; anything that refers to them by index or pointer goes too.
    table.deleteSearchTree();
    table.searchEntries.clear();
    table.searchPoints.clear();
    table.nearBorderNodes.clear();
    table.nodes.clear();
    for (int32_t s = 0; s < shapes->size; ++s) {
        Shape& shape = (*shapes)[s];
        shape.loop.clear();
        shape.edgeRecords.clear();
        shape.neighbourShapes.clear();
        shape.enclosingShape = -1;
        // Boundary pieces name nodes of the old trace.
        shape.pieces.clear();
    }

    if (width == 0 || height == 0) {
        table.resizeNodes(0);
        table.setImageSize(width, height);
        return;
    }

    nodeGrid.resize(width + 1, height + 1);
    ownerGrid.resize(width + 1, height + 1);

    const int32_t n = buildNodeGrid();
    table.resizeNodes(n);
    table.setImageSize(width, height);
    const int32_t gw = width + 1;
    for (int32_t y = 0; y <= height; ++y)
        for (int32_t x = 0; x <= width; ++x) {
            const int32_t i = nodeGrid.data[x + int64_t(y) * gw];
            if (i >= 0)
                table.initNode(i, x, y);
        }

    ownerGrid.fill(-1);
    for (int32_t y = 0; y < height; ++y) {
        const int32_t* row = labels + int64_t(y) * width;
        int32_t previous = -1;
        for (int32_t x = 0; x < width; ++x) {
            const int32_t r = row[x];
            // Labels without a shape, and shapes already traced, are skipped (a pixel
            // like its left neighbour is settled by it). The first pixel of a region in
            // row order always has a node at its top-left corner.
            if (r == previous)
                continue;
            previous = r;
            if (r < 0 || r >= shapes->size || (*shapes)[r].loop.size != 0)
                continue;
            walkLoop(r, x, y);
        }
    }

    markJunctions();
}

int32_t BoundaryTracer::buildNodeGrid()
{
    const int32_t gw = width + 1;
    int32_t* grid = nodeGrid.data;
    int32_t next = 0;
    for (int32_t y = 0; y <= height; ++y)
        grid[0 + int64_t(y) * gw] = next++;
    for (int32_t y = 0; y <= height; ++y)
        grid[width + int64_t(y) * gw] = next++;
    for (int32_t x = 1; x < width; ++x)
        grid[x] = next++;
    for (int32_t x = 1; x < width; ++x)
        grid[x + int64_t(height) * gw] = next++;
    for (int32_t y = 1; y < height; ++y) {
        const int32_t* above = labels + int64_t(y - 1) * width;
        const int32_t* below = labels + int64_t(y) * width;
        int32_t* cell = grid + int64_t(y) * gw;
        for (int32_t x = 1; x < width; ++x) {
            const int32_t a = above[x - 1];
            cell[x] = (above[x] == a && below[x - 1] == a && below[x] == a) ? -1 : next++;
        }
    }
    return next;
}

void BoundaryTracer::walkLoop(int32_t label, int32_t cornerX, int32_t cornerY)
{
    const int32_t gw = width + 1;
    walkNodes.clear();
    walkNeighbours.clear();
    // Each corner is passed at most twice (twice only where the region touches
    // itself diagonally); the bound only guards against a broken label map.
    const int64_t maxSteps = 2 * int64_t(width + 1) * (height + 1) + 4;

    int32_t x = cornerX;
    int32_t y = cornerY;
    int32_t arrival = -1;
    for (int64_t step = 0; step < maxSteps; ++step) {
        const int64_t cell = x + int64_t(y) * gw;
        walkNodes.push_back(nodeGrid.data[cell]);

        // Boundary edges leaving this corner: the region on the right, another label on the left.
        int32_t around[4];
        for (int d = 0; d < 4; ++d)
            around[d] = labelAt(x + aroundDx[d], y + aroundDy[d]);
        int candidates = 0;
        int32_t only = -1;
        for (int d = 0; d < 4; ++d)
            if (around[d] == label && around[(d + 1) & 3] != label) {
                ++candidates;
                only = d;
            }
        int32_t dir;
        if (candidates == 1) {
            dir = only;
            ownerGrid.data[cell] = label;
        } else if (candidates >= 2 && arrival >= 0) {
            // The region touches itself diagonally here: keep going around the pixel
            // the walk arrived along (a right turn), so the loop separates the two
            // pixels that touch only at this corner. The corner stays unclaimed: the
            // walk passes it a second time.
            dir = (arrival + 3) & 3;
        } else {
            break;
        }
        walkNeighbours.push_back(around[(dir + 1) & 3]);
        x += stepDx[dir];
        y += stepDy[dir];
        arrival = dir;
        // Back in the start corner: the loop is closed. (A corner claimed by this
        // walk is only ever entered again there.)
        if ((x == cornerX && y == cornerY) || ownerGrid.data[x + int64_t(y) * gw] == label)
            break;
    }

    Shape& shape = (*shapes)[label];
    const int32_t count = int32_t(walkNodes.size());
    shape.loop.resize(count);
    shape.edgeRecords.resize(count);
    for (int32_t i = 0; i < count; ++i) {
        shape.loop[i] = walkNodes[i];
        shape.edgeRecords[i] = EdgeRecord{};
        shape.edgeRecords[i].neighbour = i < int32_t(walkNeighbours.size()) ? walkNeighbours[i] : -1;
    }

    std::sort(walkNeighbours.begin(), walkNeighbours.end());
    const auto last = std::unique(walkNeighbours.begin(), walkNeighbours.end());
    int32_t distinct = 0;
    for (auto it = walkNeighbours.begin(); it != last; ++it)
        if (*it >= 0)
            ++distinct;
    shape.neighbourShapes.resize(distinct);
    distinct = 0;
    for (auto it = walkNeighbours.begin(); it != last; ++it)
        if (*it >= 0)
            shape.neighbourShapes[distinct++] = *it;
}

void BoundaryTracer::markJunctions()
{
    const int32_t gw = width + 1;
    for (int32_t y = 0; y <= height; ++y)
        for (int32_t x = 0; x <= width; ++x) {
            const int32_t i = nodeGrid.data[x + int64_t(y) * gw];
            if (i < 0)
                continue;
            const int32_t v[4] = {labelAt(x - 1, y - 1), labelAt(x - 1, y), labelAt(x, y), labelAt(x, y - 1)};
            int pairs = 0;
            for (int a = 0; a < 4; ++a)
                for (int b = a + 1; b < 4; ++b)
                    pairs += v[a] == v[b];
            // Three or four different labels around the corner.
            if (pairs < 2)
                (*nodes)[i].mark = 3;
        }
}

void BoundaryTracer::pruneNodes(bool isAntiAliased)
{
    pruneFrameNodes();
    if (!isAntiAliased)
        for (int32_t s = 0; s < shapes->size; ++s)
            if ((*shapes)[s].loop.size >= 20)
                thinStaircases(s);
    compactNodes();
}

void BoundaryTracer::pruneFrameNodes()
{
    ShapeTable& table = *shapeTable;
    int32_t* counts[4] = {&table.leftBorderCount, &table.rightBorderCount, &table.topBorderCount,
                          &table.bottomBorderCount};
    const int32_t sizes[4] = {height + 1, height + 1, width - 1, width - 1};
    int32_t i = 0;
    for (int side = 0; side < 4; ++side)
        for (int32_t k = 0; k < sizes[side]; ++k, ++i) {
            ContourNode& node = (*nodes)[i];
            if (node.mark != 3) {
                node.state |= kRemoved;
                --*counts[side];
            }
            node.state |= kScanned;
        }
}

void BoundaryTracer::thinStaircases(int32_t s)
{
    const Array1D<int32_t>& loop = (*shapes)[s].loop;
    const int32_t h = loop.size;
    int32_t lastDx = 0;
    int32_t lastDy = 0;
    // Step histories, one bit per step, most recent lowest; unsigned so the shifts
    // past 32 steps simply drop the oldest bits.
    uint32_t runX = 0;
    uint32_t runY = 0;
    int32_t k = 0;
    for (int32_t t = 1; t <= h + 30; ++t) {
        ContourNode& a = (*nodes)[loop[(t - 1) % h]];
        ContourNode& b = (*nodes)[loop[t % h]];
        if ((a.state & kRemoved) || (b.state & kScanned) || a.mark == 3 || b.mark == 3) {
            lastDx = lastDy = 0;
            runX = runY = 0;
            k = 0;
            continue;
        }
        if (t >= 31)
            a.state |= kScanned;
        const int32_t dx = int32_t(std::floor(a.x - b.x + 0.5));
        const int32_t dy = int32_t(std::floor(a.y - b.y + 0.5));
        // The boundary turns back on an axis: a new run starts with this step.
        if ((lastDx != 0 && dx != 0 && dx != lastDx) || (lastDy != 0 && dy != 0 && dy != lastDy)) {
            runX = runY = 0;
            k = 0;
        }
        if (dx != 0)
            lastDx = dx;
        if (dy != 0)
            lastDy = dy;
        runX = runX * 2u + (dx != 0 ? 1u : 0u);
        runY = runY * 2u + (dy != 0 ? 1u : 0u);
        k = std::min(k + 1, 31);
        if (k < 5)
            continue;
        uint32_t keep = 0;
        const int32_t length = matchPattern(runX, runY, k, keep);
        if (length == 0)
            continue;
        for (int32_t j = 0; j <= length; ++j) {
            if (!((keep >> j) & 1u)) {
                const int32_t pos = ((t - j) % h + h) % h;
                (*nodes)[loop[pos]].state |= kRemoved | kScanned;
            }
        }
        lastDx = lastDy = 0;
        runX = runY = 0;
        k = 0;
    }
}

void BoundaryTracer::compactNodes()
{
    ShapeTable& table = *shapeTable;
    const int32_t oldCount = nodes->size;
    Array1D<int32_t> newIndex(oldCount);
    int32_t kept = 0;
    for (int32_t i = 0; i < oldCount; ++i)
        newIndex[i] = ((*nodes)[i].state & kRemoved) ? -1 : kept++;

    // Resizing discards contents: build the kept array and swap it in.
    Array1D<ContourNode> compacted(kept);
    for (int32_t i = 0; i < oldCount; ++i)
        if (newIndex[i] >= 0)
            compacted[newIndex[i]] = std::move((*nodes)[i]);
    nodes->swap(compacted);
    table.nodeCount = kept;

    for (int32_t s = 0; s < shapes->size; ++s) {
        Shape& shape = (*shapes)[s];
        const int32_t n = shape.loop.size;
        if (n == 0)
            continue;
        int32_t keptPositions = 0;
        int32_t lastKept = -1;
        for (int32_t p = 0; p < n; ++p)
            if (newIndex[shape.loop[p]] >= 0) {
                ++keptPositions;
                lastKept = p;
            }
        Array1D<int32_t> loop(keptPositions);
        Array1D<EdgeRecord> records(keptPositions);
        int32_t q = 0;
        int32_t previous = lastKept - n; // the last kept position, one turn earlier
        for (int32_t p = 0; p < n; ++p) {
            const int32_t ni = newIndex[shape.loop[p]];
            if (ni < 0)
                continue;
            loop[q] = ni;
            records[q] = shape.edgeRecords[p];
            // Unit steps of the unpruned loop from the previous kept node to this one.
            records[q].stepCount = p - previous;
            previous = p;
            ++q;
        }
        shape.loop.swap(loop);
        shape.edgeRecords.swap(records);
    }
}

void BoundaryTracer::findEnclosingShapes()
{
    for (int32_t j = 0; j < shapes->size; ++j) {
        Shape& shape = (*shapes)[j];
        shape.enclosingShape = -1;
        for (int32_t k = 0; k < shape.neighbourShapes.size; ++k) {
            const int32_t g = shape.neighbourShapes[k];
            if (g < 0 || g >= shapes->size)
                continue;
            const Array1D<int32_t>& around = (*shapes)[g].neighbourShapes;
            // A region that fills a hole of g is not on g's outer boundary.
            if (!std::binary_search(around.begin(), around.end(), j)) {
                shape.enclosingShape = g;
                break;
            }
        }
    }
}
