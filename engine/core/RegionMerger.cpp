#include "RegionMerger.h"

#include "BlockQuadtree.h"
#include "CoreEngine.h"
#include "NeighbourTables.h"
#include "Palette.h"
#include "PixelMap.h"
#include "PixelSegmentation.h"
#include "ProgressHook.h"
#include "ThreadPool.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <vector>

RegionMerger::RegionMerger(CoreEngine* engine)
    : workingImage(&engine->workingImage),
      pixelSegmentation(&engine->pixelSegmentation),
      palette(&engine->palette),
      pixelMap(&engine->pixelMap)
{
}

void RegionMerger::start()
{
    width = workingImage->width;
    height = workingImage->height;
    pixelCount = workingImage->pixelCount();
    // Every sweep indexes the label map with the working image's geometry.
    if (pixelMap->width() != width || pixelMap->height() != height)
        pixelMap->init(width, height);
    pixelSegmentation->resetLabels();
    lambda = lambda_initial;
    const long double ratio = (long double)lambda_final / (long double)lambda_initial;
    const long double sweeps = (long double)max_iterations * (long double)rise_fraction;
    lambdaGrowth = float(std::pow(ratio, 1.0L / sweeps));
}

// Each row of 16 x 16 blocks is labelled on the pool from a base of its own above
// every per-pixel label: base pixelCount + its first pixel index, so the ranges of
// two block rows cannot meet. A second pass moves every block row's labels down to
// where labelling the blocks one after another in row-major order would put them;
// the result is the same label map for any number of threads.
void RegionMerger::preMerge()
{
    ThreadPool& pool = *pixelSegmentation->pool;
    const int32_t blockRows = (height + 15) / 16;
    if (pixelCount > INT32_MAX / 2 || blockRows <= 1) {
        BlockQuadtree quadtree(double(lambda_pre), *pixelMap, *workingImage);
        int32_t nextLabel = int32_t(pixelCount);
        for (int32_t y = 0; y < height; y += 16) {
            reportProgressScaled50(3, 0, y, height);
            for (int32_t x = 0; x < width; x += 16)
                nextLabel = quadtree.labelBlock(x, y, nextLabel);
        }
        return;
    }
    auto provisionalBase = [&](int32_t r) { return int32_t(pixelCount + int64_t(r) * 16 * width); };
    std::vector<int32_t> labelsUsed(size_t(blockRows), 0);
    // Each round reports its block rows as the one-by-one labelling would, then labels
    // them; rounds keep progress, and with it cancellation, coming.
    constexpr int32_t kBlockRowsPerRound = 16;
    for (int32_t first = 0; first < blockRows; first += kBlockRowsPerRound) {
        const int32_t rows = std::min(kBlockRowsPerRound, blockRows - first);
        for (int32_t r = first; r < first + rows; ++r)
            reportProgressScaled50(3, 0, r * 16, height);
        pool.run(rows, [&](int32_t k) {
            const int32_t r = first + k;
            BlockQuadtree quadtree(double(lambda_pre), *pixelMap, *workingImage);
            const int32_t base = provisionalBase(r);
            int32_t nextLabel = base;
            for (int32_t x = 0; x < width; x += 16)
                nextLabel = quadtree.labelBlock(x, r * 16, nextLabel);
            labelsUsed[size_t(r)] = nextLabel - base;
        });
    }
    std::vector<int32_t> shift(size_t(blockRows), 0);
    int32_t finalBase = int32_t(pixelCount);
    for (int32_t r = 0; r < blockRows; ++r) {
        shift[size_t(r)] = provisionalBase(r) - finalBase;
        finalBase += labelsUsed[size_t(r)];
    }
    int32_t* labels = pixelMap->labels.data;
    const int32_t firstBlockLabel = int32_t(pixelCount);
    pool.run(blockRows, [&](int32_t r) {
        const int32_t delta = shift[size_t(r)];
        if (delta == 0)
            return;
        const int64_t begin = int64_t(r) * 16 * width;
        const int64_t end = std::min<int64_t>(pixelCount, begin + int64_t(16) * width);
        // Pixels that no block took keep their per-pixel label.
        for (int64_t p = begin; p < end; ++p)
            if (labels[p] >= firstBlockLabel)
                labels[p] -= delta;
    });
}

double RegionMerger::mergeCost(int32_t a, int32_t b)
{
    return wardCost(pixelSegmentation->segment(a), pixelSegmentation->segment(b));
}

double RegionMerger::wardCost(const PixelSegment& sa, const PixelSegment& sb) const
{
    const double na = sa.count;
    const double nb = sb.count;
    if (na <= 0.0 || nb <= 0.0)
        return 0.0;
    // n_a n_b / (n_a + n_b) |mu_a - mu_b|^2: the same Ward cost as
    // S_a/n_a + S_b/n_b - S/(n_a + n_b), without the cancellation of three large
    // terms that makes equal colours look different in a big region.
    const double ia = 1.0 / na;
    const double ib = 1.0 / nb;
    double distance = 0.0;
    for (int c = 0; c < 4; ++c) {
        const double d = sa.sums[c] * ia - sb.sums[c] * ib;
        distance += d * d;
    }
    double cost = na * nb / (na + nb) * distance;
    if (size_penalty_weight > 0.0f) {
        const double p = size_penalty_power;
        cost -= double(size_penalty_weight) * (std::pow(na, -p) + std::pow(nb, -p) - std::pow(na + nb, -p));
    }
    return cost;
}

void RegionMerger::mergeSegments(int32_t a, int32_t b)
{
    pixelMap->join(b, a);
    PixelSegment& sa = pixelSegmentation->segment(a);
    PixelSegment& sb = pixelSegmentation->segment(b);
    sa.count += sb.count;
    for (int c = 0; c < 4; ++c) {
        sa.sums[c] += sb.sums[c];
        sb.sums[c] = 0.0;
    }
    sb.count = 0;
}

void RegionMerger::movePixel(int64_t pixel, int32_t from, int32_t to)
{
    pixelMap->labels.data[pixel] = to;
    const Color4f color = Color4f::fromPacked(workingImage->data[pixel]);
    pixelSegmentation->segment(to).add(color);
    PixelSegment& source = pixelSegmentation->segment(from);
    --source.count;
    if (source.count == 0) {
        // Exactly empty, not left with rounding residue.
        for (double& s : source.sums)
            s = 0.0;
        --pixelMap->segmentCount;
    } else {
        for (int c = 0; c < 4; ++c)
            source.sums[c] -= double(color[c]);
    }
}

namespace {

// A region's mean on the 0..255 scale of the image bytes.
void scaledMean(const PixelSegment& s, double mean[4])
{
    const double scale = s.count > 0 ? 255.0 / double(s.count) : 0.0;
    for (int c = 0; c < 4; ++c)
        mean[c] = s.sums[c] * scale;
}

double squaredDistance(uint32_t bytes, const double mean[4])
{
    const double d0 = double(bytes & 0xff) - mean[0];
    const double d1 = double((bytes >> 8) & 0xff) - mean[1];
    const double d2 = double((bytes >> 16) & 0xff) - mean[2];
    const double d3 = double(bytes >> 24) - mean[3];
    return d0 * d0 + d1 * d1 + d2 * d2 + d3 * d3;
}

} // namespace

int RegionMerger::tryMerge(int64_t p, int64_t q, int32_t a, int32_t b)
{
    const PixelSegment& sa = pixelSegmentation->segment(a);
    const PixelSegment& sb = pixelSegmentation->segment(b);
    if (double(lambda) > wardCost(sa, sb)) {
        mergeSegments(a, b);
        return 1;
    }
    if (lambda == lambda_final && (sa.count < min_num_pixels || sb.count < min_num_pixels)) {
        mergeSegments(a, b);
        return 1;
    }
    double meanA[4], meanB[4];
    scaledMean(sa, meanA);
    scaledMean(sb, meanB);
    const uint32_t pixelP = workingImage->data[p];
    if (squaredDistance(pixelP, meanA) > squaredDistance(pixelP, meanB)) {
        movePixel(p, a, b);
        return 2;
    }
    const uint32_t pixelQ = workingImage->data[q];
    if (squaredDistance(pixelQ, meanA) < squaredDistance(pixelQ, meanB)) {
        movePixel(q, b, a);
        return 3;
    }
    return 0;
}

namespace {

// Pixels tested together by the sweeps' skip of region interiors.
constexpr int32_t kStretch = 8;

} // namespace

void RegionMerger::mergePass(int kind)
{
    if (kind == 1) {
        mergePassEight();
        return;
    }
    // Right and down neighbours only; one pixel's root is re-read after any change.
    // A neighbour that stores the same label as the pixel has the same root: no pair.
    PixelMap& map = *pixelMap;
    const int32_t* stored = map.labels.data;
    const bool cleanUp = kind == 2;
    const int64_t w = width;
    for (int32_t y = 0; y < height; ++y) {
        const bool hasDown = y + 1 < height;
        const int64_t rowStart = int64_t(y) * w;
        for (int32_t x = 0; x < width; ++x) {
            const int64_t p = rowStart + x;
            // Inside a region whole stretches pass: when none of kStretch pixels differs
            // from its right or lower neighbour, none of them makes an attempt, so none
            // changes the map either.
            if (hasDown && x + kStretch < width) {
                int32_t differs = 0;
                for (int32_t k = 0; k < kStretch; ++k)
                    differs |= (stored[p + k] ^ stored[p + k + 1]) | (stored[p + k] ^ stored[p + k + w]);
                if (differs == 0) {
                    x += kStretch - 1;
                    continue;
                }
            }
            const bool right = x + 1 < width && stored[p + 1] != stored[p];
            if (!right && !(hasDown && stored[p + w] != stored[p]))
                continue;
            int32_t a = map.rootOf(p);
            if (right) {
                const int32_t b = map.rootOf(p + 1);
                if (a != b && (cleanUp ? cleanUpPair(a, b) : tryMerge(p, p + 1, a, b) != 0))
                    a = map.rootOf(p);
            }
            // Read again: the attempt on the right may have moved this pixel.
            if (hasDown && stored[p + w] != stored[p]) {
                const int32_t b = map.rootOf(p + w);
                if (a != b) {
                    if (cleanUp)
                        cleanUpPair(a, b);
                    else
                        tryMerge(p, p + w, a, b);
                }
            }
        }
    }
}

bool RegionMerger::cleanUpPair(int32_t a, int32_t b)
{
    const int32_t na = pixelSegmentation->segment(a).count;
    const int32_t nb = pixelSegmentation->segment(b).count;
    if (na >= min_num_pixels && nb >= min_num_pixels)
        return false;
    // The smaller region joins the larger one, so the survivor keeps the larger
    // region's label and palette entry.
    if (na >= nb)
        mergeSegments(a, b);
    else
        mergeSegments(b, a);
    return true;
}

void RegionMerger::mergePassEight()
{
    PixelMap& map = *pixelMap;
    const int64_t w = width;
    for (int32_t y = 0; y < height; ++y) {
        for (int32_t x = 0; x < width; ++x) {
            const int64_t p = int64_t(y) * w + x;
            int32_t a = map.rootOf(p);
            for (int k = 0; k < 8; ++k) {
                const int32_t nx = x + NeighbourTables::dx8[k];
                const int32_t ny = y + NeighbourTables::dy8[k];
                if (nx < 0 || ny < 0 || nx >= width || ny >= height)
                    continue;
                const int64_t q = int64_t(ny) * w + nx;
                const int32_t b = map.rootOf(q);
                if (a != b && tryMerge(p, q, a, b) != 0)
                    a = map.rootOf(p);
            }
        }
    }
}

void RegionMerger::run(bool overSegment)
{
    {
        // The over-segmentation sweeps hold min_num_pixels at 0; it is restored on
        // every way out, a cancellation included, so the next run sees the configured value.
        struct RestoreMinimum {
            int32_t& field;
            int32_t value;
            ~RestoreMinimum() { field = value; }
        } restore{min_num_pixels, min_num_pixels};
        if (overSegment)
            min_num_pixels = 0;
        runSweeps(overSegment);
    }

    reportProgress(3, 2, 0);
    pixelSegmentation->computeSegmentColors();
    if (min_num_pixels > 0) {
        mergePass(2);
        pixelSegmentation->computeSegmentColors();
    }
    pixelSegmentation->syncSegmentCount();
    reportProgress(3, 3, 0);
}

void RegionMerger::runSweeps(bool overSegment)
{
    preMerge();
    pixelSegmentation->computeSegmentColors();

    for (int32_t i = 0; i < max_iterations; ++i) {
        reportProgressScaled50(3, 1, i, max_iterations);
        mergePass(0);
        if (num_iter_btwn_renum > 0 && (i + 1) % num_iter_btwn_renum == 0)
            pixelSegmentation->computeSegmentColors();
        // min(lambda * growth, lambda_final), also when the product is not a number.
        const float next = lambda * lambdaGrowth;
        lambda = next < lambda_final ? next : lambda_final;
    }

    if (overSegment) {
        mergePass(1);
        pixelSegmentation->resolveDiagonals();
    }
}

void RegionMerger::finish()
{
    if (min_num_pixels <= 0)
        return;
    mergePass(2);
    pixelSegmentation->computeSegmentColors();
}

void RegionMerger::extractPalette()
{
    PixelMap& map = *pixelMap;
    const int32_t maxLabel = map.maxLabel;
    const int32_t labelCount = maxLabel + 1 > 0 ? maxLabel + 1 : 0;

    // Region colour as bytes, rounded to the nearest level: truncation would put a
    // flat colour one level low whenever its mean lands a hair under the byte.
    std::vector<uint32_t> colors(size_t(labelCount), 0u);
    for (int32_t s = 0; s < labelCount; ++s) {
        const PixelSegment& record = pixelSegmentation->segment(s);
        if (record.count <= 0)
            continue;
        uint32_t packed = 0;
        for (int c = 0; c < 4; ++c) {
            double v = std::floor(record.sums[c] * 255.0 / double(record.count) + 0.5);
            v = v < 0.0 ? 0.0 : (v > 255.0 ? 255.0 : v);
            packed |= uint32_t(v) << (8 * c);
        }
        colors[size_t(s)] = packed;
    }

    // Every region keeps its own colour: the small-region colour search admits no
    // candidate under colorMatchLimit, so only its progress remains.
    reportProgress(3, 4, 0);
    for (int32_t s = 0; s < labelCount; ++s) {
        if (s % 4 == 0)
            reportProgressScaled50(3, 4, s, maxLabel);
    }

    palette->clearMap();
    for (int32_t s = 0; s < labelCount; ++s)
        pixelSegmentation->segment(s).paletteIndex = palette->indexForColor(colors[size_t(s)]);
    palette->setNewPaletteFromMap();

    // Pending unions resolved first, so each pixel's stored label is its region.
    map.resolveLabels(pixelSegmentation->pool);
    int32_t* px = map.labels.data;
    const int64_t total = map.labels.pixelCount();
    for (int64_t p = 0; p < total; ++p)
        px[p] = pixelSegmentation->segment(px[p]).paletteIndex;

    const int32_t paletteSize = palette->colors.size;
    pixelSegmentation->ensureSegmentCount(paletteSize - 1);
    for (int32_t i = 0; i < paletteSize; ++i)
        pixelSegmentation->segment(i).paletteIndex = i;
}
