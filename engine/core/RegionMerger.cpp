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
    : workingImage(&engine->workingImage)
    , pixelSegmentation(&engine->pixelSegmentation)
    , palette(&engine->palette)
    , pixelMap(&engine->pixelMap)
{}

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

// Rows per pool task of the sweep's marking, at least.
constexpr int32_t kMinMarkRows = 16;

} // namespace

// A pixel makes an attempt when its right or lower neighbour stores another label. The
// pool marks these pixels, one bit each, before the sweep; the sweep then visits the
// marked pixels in scan order and, whenever a pixel moves, marks again the three pixels
// whose neighbours it is (itself, its left and its upper neighbour), so every mark ahead
// of the sweep stays exact and the sweep makes the attempts of the plain scan.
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
    const int32_t words = (width + 63) / 64;
    attempts_.assign(size_t(words) * size_t(std::max(height, 0)), 0);
    uint64_t* marks = attempts_.data();
    auto makesAttempt = [&](int64_t p, int32_t x, int32_t y) {
        return (x + 1 < width && stored[p + 1] != stored[p]) || (y + 1 < height && stored[p + w] != stored[p]);
    };
    const int32_t parts = ThreadPool::partCount(height, kMinMarkRows);
    pixelSegmentation->pool->run(parts, [&](int32_t part) {
        const int32_t yEnd = int32_t(ThreadPool::partBegin(height, parts, part + 1));
        for (int32_t y = int32_t(ThreadPool::partBegin(height, parts, part)); y < yEnd; ++y) {
            const int32_t* row = stored + int64_t(y) * w;
            // The last row has no lower neighbour: compare it with itself.
            const int32_t* below = y + 1 < height ? row + w : row;
            uint64_t* rowMarks = marks + size_t(y) * size_t(words);
            for (int32_t x0 = 0; x0 < width; x0 += 64) {
                const int32_t n = std::min(64, width - 1 - x0);
                uint64_t bits = 0;
                for (int32_t k = 0; k < n; ++k) {
                    const int32_t x = x0 + k;
                    bits |= uint64_t(((row[x + 1] ^ row[x]) | (below[x] ^ row[x])) != 0) << k;
                }
                rowMarks[x0 / 64] = bits;
            }
            // The last pixel of the row has no right neighbour.
            if (width > 0 && below[width - 1] != row[width - 1])
                rowMarks[(width - 1) / 64] |= uint64_t(1) << ((width - 1) % 64);
        }
    });
    auto remark = [&](int64_t m) {
        const int32_t x = int32_t(m % w);
        const int32_t y = int32_t(m / w);
        uint64_t& word = marks[size_t(y) * size_t(words) + size_t(x / 64)];
        const uint64_t bit = uint64_t(1) << (x % 64);
        word = makesAttempt(m, x, y) ? word | bit : word & ~bit;
    };
    auto moved = [&](int64_t m) {
        remark(m);
        if (m % w > 0)
            remark(m - 1);
        if (m >= w)
            remark(m - w);
    };
    // tryMerge's 2 and 3 name the pixel of the pair (p, q) that moved.
    auto noteMove = [&](int result, int64_t p, int64_t q) {
        if (result == 2)
            moved(p);
        else if (result == 3)
            moved(q);
    };

    for (int32_t y = 0; y < height; ++y) {
        const bool hasDown = y + 1 < height;
        const int64_t rowStart = int64_t(y) * w;
        const uint64_t* rowMarks = marks + size_t(y) * size_t(words);
        for (int32_t word = 0; word < words; ++word) {
            uint64_t ahead = ~uint64_t(0);
            for (;;) {
                // Read again after every attempt: a move may have marked or cleared pixels ahead.
                const uint64_t bits = rowMarks[word] & ahead;
                if (bits == 0)
                    break;
                const int bit = __builtin_ctzll(bits);
                ahead = bit == 63 ? 0 : ~uint64_t(0) << (bit + 1);
                const int32_t x = word * 64 + bit;
                const int64_t p = rowStart + x;
                const bool right = x + 1 < width && stored[p + 1] != stored[p];
                if (!right && !(hasDown && stored[p + w] != stored[p]))
                    continue;
                int32_t a = map.rootOf(p);
                if (right) {
                    const int32_t b = map.rootOf(p + 1);
                    if (a != b) {
                        const int result = cleanUp ? (cleanUpPair(a, b) ? 1 : 0) : tryMerge(p, p + 1, a, b);
                        noteMove(result, p, p + 1);
                        if (result != 0)
                            a = map.rootOf(p);
                    }
                }
                // Read again: the attempt on the right may have moved this pixel.
                if (hasDown && stored[p + w] != stored[p]) {
                    const int32_t b = map.rootOf(p + w);
                    if (a != b) {
                        if (cleanUp)
                            cleanUpPair(a, b);
                        else
                            noteMove(tryMerge(p, p + w, a, b), p, p + w);
                    }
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
        struct RestoreMinimum
        {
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
