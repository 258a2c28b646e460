#include "ContourSmoother.h"

#include "CoreEngine.h"
#include "CornerFeatures.h"
#include "DecisionTrees.h"
#include "PixelUnmixer.h"
#include "Random15.h"
#include "ThreadPool.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

constexpr uint8_t kNoPrior = 0x1;
constexpr uint8_t kTurningMaximum = 0x8;
constexpr uint8_t kFixedCorner = 3;
// Nodes per pool task of the initial placement, at least: a node costs up to four unmixings.
constexpr int64_t kMinNodesPerPart = 512;

} // namespace

void ContourSmoother::punctureCorners()
{
    // The prior flags change: the smoother's copy of them is taken again.
    structureReady_ = false;
    Array1D<Shape>& shapes = shapeTable_->shapes;
    const ContourNode* nodes = shapeTable_->nodes.data;
    CornerFeatures features;
    Point2 window[7];
    for (int32_t s = 0; s < shapes.size; ++s) {
        Shape& shape = shapes[s];
        const int32_t n = shape.loop.size;
        if (n < 7)
            continue;
        for (int32_t k = 0; k < n; ++k) {
            for (int32_t j = 0; j < 7; ++j) {
                const ContourNode& node = nodes[shape.loop[((k + j - 3) % n + n) % n]];
                window[j] = Point2{node.x, node.y};
            }
            features.build(window);
            EdgeRecord& record = shape.edgeRecords[k];
            if (features.isTurningMaximum())
                record.flag |= kTurningMaximum;
            if (decideCorner(features.f)) {
                shapeTable_->nodes[shape.loop[k]].mark = kFixedCorner;
                record.flag |= kNoPrior;
            }
        }
    }
}

// Each node's unmixed offset reads the picture and the shapes and moves that node
// alone, so the offsets are found on the pool, every task with an unmixer of its own.
// The random perturbation follows in node order, after the offset as before.
void ContourSmoother::placeInitialNodes()
{
    if (!shared_->is_anti_aliased)
        return;
    unmixer_->setShapeSource(&shapeTable_->shapes);
    const int32_t first = shapeTable_->borderNodeCount();
    const int32_t count = std::max(shapeTable_->nodeCount - first, 0);
    const int32_t parts = ThreadPool::partCount(count, kMinNodesPerPart);
    std::vector<PixelUnmixer> unmixers(size_t(parts), *unmixer_);
    pool_->runCancellable(parts, [&](int32_t part) {
        const int32_t end = first + int32_t(ThreadPool::partBegin(count, parts, part + 1));
        for (int32_t i = first + int32_t(ThreadPool::partBegin(count, parts, part)); i < end; ++i)
            unmixNodeOffset(i, unmixers[size_t(part)]);
    });
    // The shared unmixer holds the last unmixing, as after one pass in node order.
    if (count > 0)
        *unmixer_ = unmixers.back();
    // The engine's own 15-bit generator, seeded the same way every run, so the start
    // positions (and so the result) are reproducible.
    Random15 random(0);
    const double range = perturbation_range;
    for (int32_t i = first; i < shapeTable_->nodeCount; ++i) {
        ContourNode& node = shapeTable_->nodes[i];
        node.x += -range + random.next() * (2.0 * range) / 32768.0;
        node.y += -range + random.next() * (2.0 * range) / 32768.0;
    }
}

void ContourSmoother::unmixNodeOffset(int32_t node)
{
    unmixNodeOffset(node, *unmixer_);
}

void ContourSmoother::unmixNodeOffset(int32_t node, PixelUnmixer& unmixer)
{
    int32_t cx, cy;
    shapeTable_->nodeCell(node, cx, cy);
    const Array1D<Shape>& shapes = shapeTable_->shapes;
    int32_t paletteIndex[4];
    for (int32_t q = 0; q < 4; ++q) {
        const int32_t label = pixelMap_->labelAt(cx + (q & 1), cy + (q >> 1));
        paletteIndex[q] = (label >= 0 && label < shapes.size) ? shapes[label].paletteIndex : -1;
    }
    // Foreign weight of each of the four pixels: how much of it the unmixer explains
    // by the colours of the four regions around the node, other than its own.
    double foreign[4] = {0.0, 0.0, 0.0, 0.0};
    for (int32_t q = 0; q < 4; ++q) {
        const int32_t x = cx + (q & 1), y = cy + (q >> 1);
        if (x < 0 || y < 0 || x >= width_ || y >= height_)
            continue;
        unmixer.unmixPixel(x, y, -1, -1, nullptr, false);
        for (int32_t r = 0; r < 4; ++r) {
            if (paletteIndex[r] < 0)
                continue;
            for (int32_t k = 1; k < unmixer.neighbourCount; ++k)
                if (unmixer.neighbourIndex[k] == paletteIndex[r])
                    foreign[q] += unmixer.weights[k];
        }
    }
    // foreign[q] is A(q & 1, q >> 1).
    const double t1 = foreign[2] - foreign[1];
    const double t2 = foreign[0] - foreign[3];
    const double r = 1.0 / std::sqrt(2.0);
    const double limit = double(0.333f);
    const double ox = 0.5 * (t1 * -r + t2 * -r);
    const double oy = 0.5 * (t1 * r + t2 * -r);
    ContourNode& n = shapeTable_->nodes[node];
    n.x += std::min(std::max(ox, -limit), limit);
    n.y += std::min(std::max(oy, -limit), limit);
}
