// Times the boundary tracer and the shape table's node search on a large label map
// (1264 x 1264, about 10,000 regions with wavy borders).
#include "BoundaryTracer.h"
#include "CoreEngine.h"
#include "NeighbourTables.h"
#include "ShapeTable.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <deque>
#include <memory>
#include <vector>

namespace {

double secondsSince(std::chrono::steady_clock::time_point start)
{
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// Blocks of 12 x 13 pixels with wavy borders, split into 4-connected regions.
int buildLabels(CoreEngine& engine, int w, int h)
{
    std::vector<int> colour(size_t(w) * h);
    // Rounds up so that a partial block at the right edge gets its own column: with w = 1264,
    // (1264 + 11) / 12 = 106 columns.
    const int columns = (w + 11) / 12;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            // Each pixel copies the block of a neighbour shifted by -1, 0 or +1, depending on its
            // row group and column group. This makes the block borders wavy instead of straight.
            const int sx = std::clamp(x + (y / 3) % 3 - 1, 0, w - 1);
            const int sy = std::clamp(y + (x / 4) % 3 - 1, 0, h - 1);
            // Block index in row-major order. For example, sx = 25 and sy = 14 give 2 + 1 * 106 =
            // 108.
            colour[x + size_t(y) * w] = sx / 12 + (sy / 13) * columns;
        }
    engine.pixelMap.init(w, h);
    int32_t* label = engine.pixelMap.labels.data;
    // -1 marks a pixel that no region has claimed yet. The scan below relies on it to start a new
    // region.
    std::fill(label, label + size_t(w) * h, -1);
    int next = 0;
    std::deque<int> queue;
    for (int i = 0; i < w * h; ++i) {
        if (label[i] >= 0)
            continue;
        // A breadth-first flood fill from the first unclaimed pixel claims every 4-connected pixel
        // of the same colour. A block cut apart by its wavy border therefore becomes several
        // regions, so next counts regions, not colours.
        label[i] = next;
        queue.push_back(i);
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
                if (label[q] < 0 && colour[q] == colour[p]) {
                    label[q] = next;
                    queue.push_back(q);
                }
            }
        }
        ++next;
    }
    // Labels run from 0 to next - 1 with no gaps, because each one is handed out in scan order.
    engine.pixelMap.setMaxLabel(next - 1);
    engine.pixelMap.resetParents();
    // Pixel count for each label. Every shape's count is set from it after its reset.
    std::vector<int> pixels(next, 0);
    for (int i = 0; i < w * h; ++i)
        ++pixels[label[i]];
    engine.shapeTable.shapes.resize(next);
    for (int s = 0; s < next; ++s) {
        engine.shapeTable.shapes[s].reset();
        engine.shapeTable.shapes[s].pixelCount = pixels[s];
    }
    NeighbourTables::setWidths(w, w);
    return next;
}

} // namespace

int main()
{
    auto engine = std::make_unique<CoreEngine>();
    const int regions = buildLabels(*engine, 1264, 1264);
    // The same engine and label map are traced twice, first with anti-aliasing on and then off, so
    // the two timings cover identical input.
    for (int antiAliased : {1, 0}) {
        engine->shared.is_anti_aliased = antiAliased;
        auto start = std::chrono::steady_clock::now();
        engine->boundaryTracer.trace();
        const double traceTime = secondsSince(start);
        // The node count is read right after tracing, before the search tree and neighbour search
        // run.
        const int nodes = engine->shapeTable.nodeCount;
        start = std::chrono::steady_clock::now();
        engine->shapeTable.buildSearchTree();
        const double treeTime = secondsSince(start);
        start = std::chrono::steady_clock::now();
        engine->shapeTable.findNeighbourNodes();
        const double searchTime = secondsSince(start);
        start = std::chrono::steady_clock::now();
        const int crossings = engine->shapeTable.countIntersections();
        const double crossingTime = secondsSince(start);
        std::printf(
            "anti-aliased %d: %d regions, %d nodes; trace %.3f s, tree %.3f s, neighbour search %.3f s (%d entries), "
            "crossing check %.3f s (%d)\n",
            antiAliased, regions, nodes, traceTime, treeTime, searchTime, engine->shapeTable.searchEntries.size,
            crossingTime, crossings);
    }
    return 0;
}
