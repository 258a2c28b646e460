/*
 * Keeps a per-pixel label image together with a union-find parent array. join() links a child
 * label under a parent without touching any pixel, and rootOf() follows the parent links,
 * compressing the path and rewriting the pixel as it goes. flattenParents() points every label
 * straight at its root; resolveLabels() then rewrites every pixel with a single look-up,
 * optionally across the thread pool, and clears the pending unions. setMaxLabel() keeps the parent
 * array at least maxLabel + 1 entries, resizeParents() exactly that many. The remaining methods
 * read neighbourhoods through root labels, and floodFill() relabels a 4-connected region scan line
 * by scan line.
 */
#include "PixelMap.h"

#include "FatalError.h"
#include "NeighbourTables.h"
#include "ThreadPool.h"

#include <deque>
#include <sstream>

namespace {

// Pixels per task of the label rewrite.
constexpr int64_t kMinResolvePart = 1 << 16;

} // namespace

void PixelMap::init(int32_t width, int32_t height)
{
    // Only the label image is sized here; the parent array is left exactly as it was.
    labels.resize(width, height);
    maxLabel = -1;
    segmentCount = 0;
}

void PixelMap::resetParents()
{
    // Setting every entry to -1 makes each label its own root, which drops all pending unions.
    parents.fill(-1);
    merged = 0;
}

void PixelMap::flattenParents()
{
    int32_t* parent = parents.data;
    const int32_t size = parents.size;
    // For each label, one walk finds the root and a second points every label on the path at it.
    // Later labels on the same path then reach the root in one step.
    for (int32_t label = 0; label < size; ++label) {
        int32_t root = parent[label];
        if (root < 0)
            continue;
        // A parent index at or past size is treated as a root, so the walk stops instead of
        // reading out of range.
        while (root < size && parent[root] >= 0)
            root = parent[root];
        // For a chain 5 → 3 → 1 where 1 is a root, both 5 and 3 end up pointing at 1.
        for (int32_t l = label; l != root && l < size && parent[l] >= 0;) {
            const int32_t next = parent[l];
            parent[l] = root;
            l = next;
        }
    }
}

void PixelMap::resolveLabels(ThreadPool* pool)
{
    // There is nothing to do when no join() has happened since the last reset.
    if (!merged)
        return;
    // The root of every label first, so that each pixel then needs one look-up and the
    // pixels can be rewritten in any order.
    flattenParents();
    const int32_t* parent = parents.data;
    const int32_t size = parents.size;
    int32_t* px = labels.data;
    const int64_t n = labels.pixelCount();
    auto rewrite = [&](int64_t begin, int64_t end) {
        for (int64_t p = begin; p < end; ++p) {
            const int32_t label = px[p];
            // Labels outside the parent array, or already roots, are left as stored.
            if (label >= 0 && label < size && parent[label] >= 0)
                px[p] = parent[label];
        }
    };
    // Without a pool, or when partCount yields a single part, the whole rewrite runs on the
    // calling thread.
    const int32_t parts = pool ? ThreadPool::partCount(n, kMinResolvePart) : 1;
    if (parts > 1)
        pool->run(parts, [&](int32_t k) {
            // Consecutive parts share their boundary, so no pixel falls into two ranges and each
            // thread writes its own pixels.
            rewrite(ThreadPool::partBegin(n, parts, k), ThreadPool::partBegin(n, parts, k + 1));
        });
    else
        rewrite(0, n);
    // Once every pixel holds its root, the parents carry no information, so they are cleared.
    parents.fill(-1);
    merged = 0;
}

void PixelMap::setMaxLabel(int32_t n)
{
    maxLabel = n;
    segmentCount = n + 1;
    // Label n itself needs an entry, so the array holds n + 1 parents.
    if (parents.size < n + 1) {
        // Growing discards the old parents and any pending unions; an array that is already large
        // enough keeps them.
        parents.resize(n + 1);
        parents.fill(-1);
        merged = 0;
    }
}

void PixelMap::resizeParents()
{
    // A maxLabel of -1 or below gives an empty array.
    const int32_t n = maxLabel + 1 > 0 ? maxLabel + 1 : 0;
    if (n == parents.size)
        return;
    Array1D<int32_t> kept(n);
    // Entries up to the old size are copied and new ones start as roots. Unlike setMaxLabel, this
    // can also shrink the array.
    for (int32_t i = 0; i < n; ++i)
        kept[i] = i < parents.size ? parents[i] : -1;
    parents.swap(kept);
}

bool PixelMap::isInterior(int32_t label, int64_t pixel, bool use24)
{
    // The pixel itself must already belong to label; rootOf also compresses the path it follows.
    if (rootOf(pixel) != label)
        return false;
    const int32_t w = labels.width;
    const int32_t x = int32_t(pixel % w);
    const int32_t y = int32_t(pixel / w);
    const int count = use24 ? 24 : 8;
    const int32_t* dx = use24 ? NeighbourTables::dx24 : NeighbourTables::dx8;
    const int32_t* dy = use24 ? NeighbourTables::dy24 : NeighbourTables::dy8;
    for (int k = 0; k < count; ++k) {
        const int32_t nx = x + dx[k];
        const int32_t ny = y + dy[k];
        // Neighbours outside the image are skipped, so a pixel on the border can still count as
        // interior.
        if (nx < 0 || ny < 0 || nx >= w || ny >= labels.height)
            continue;
        if (rootOf(nx + int64_t(ny) * w) != label)
            return false;
    }
    return true;
}

int PixelMap::isSingleCorner(int32_t x, int32_t y, int32_t dx, int32_t dy)
{
    const int32_t a = labelAt(x, y);
    // Returns 1 when the pixel and its vertical and horizontal neighbours towards (dx, dy) share a
    // label but the diagonal neighbour does not. Positions outside the image read as -1.
    return (a == labelAt(x, y + dy) && a == labelAt(x + dx, y) && a != labelAt(x + dx, y + dy)) ? 1 : 0;
}

void PixelMap::floodFill(int32_t oldLabel, int32_t newLabel, int64_t startPixel)
{
    int32_t* px = labels.data;
    // If oldLabel equalled newLabel, relabelled pixels would still match oldLabel and the scan
    // would never run out of work.
    if (px[startPixel] != oldLabel || oldLabel == newLabel) {
        std::ostringstream msg;
        msg << "PixelMap::floodFill 1: Major problem: segment_old: " << oldLabel << ", segment_new: " << newLabel
            << ", k: " << startPixel << ", self(k): " << px[startPixel];
        fatalInternalError(__FILE__, 1138, msg.str());
    }
    const int64_t w = labels.width;
    const int64_t total = labels.pixelCount();
    std::deque<int64_t> queue;
    queue.push_back(startPixel);

    // Visit one pixel of a scan line: relabel it and queue the first pixel of each
    // run of old-label pixels above and below.
    auto visit = [&](int64_t q, bool hasAbove, bool hasBelow, bool& pushAbove, bool& pushBelow) {
        px[q] = newLabel;
        if (hasAbove) {
            if (px[q - w] == oldLabel) {
                if (pushAbove) {
                    queue.push_back(q - w);
                    pushAbove = false;
                }
            } else {
                pushAbove = true;
            }
        }
        if (hasBelow) {
            if (px[q + w] == oldLabel) {
                if (pushBelow) {
                    queue.push_back(q + w);
                    pushBelow = false;
                }
            } else {
                pushBelow = true;
            }
        }
    };

    while (!queue.empty()) {
        const int64_t p = queue.front();
        queue.pop_front();
        // A pixel queued earlier may since have been relabelled by another run, and is then
        // skipped.
        if (px[p] != oldLabel && p != startPixel)
            continue;
        const int64_t rowStart = p - p % w;
        const int64_t rowEnd = rowStart + w;
        const bool hasAbove = p >= w;
        // On the last row hasBelow is false, since p + w would run past the end.
        const bool hasBelow = p < total - w;
        // The flags are reset for each scan direction, so the first matching pixel of each run
        // above and below is queued once per direction. Any duplicate this causes is dropped by
        // the check on popping.
        bool pushAbove = true;
        bool pushBelow = true;
        // The scan goes leftward from p, always including p itself, then rightward from p + 1.
        for (int64_t q = p; q >= rowStart && (q == p || px[q] == oldLabel); --q)
            visit(q, hasAbove, hasBelow, pushAbove, pushBelow);
        pushAbove = true;
        pushBelow = true;
        for (int64_t q = p + 1; q < rowEnd && px[q] == oldLabel; ++q)
            visit(q, hasAbove, hasBelow, pushAbove, pushBelow);
    }
}
