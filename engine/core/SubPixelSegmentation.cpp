#include "SubPixelSegmentation.h"

#include "CoreEngine.h"
#include "NeighbourTables.h"
#include "Palette.h"
#include "PixelMap.h"
#include "PixelUnmixer.h"
#include "ProgressHook.h"
#include "ThreadPool.h"

#include <algorithm>

void SubPixelSegment::reset()
{
    PixelSegment::reset();
    std::vector<int32_t>().swap(ringPixels);
    interiorCount = 0;
    for (int c = 0; c < 4; ++c) {
        squares[c] = 0.0;
        interiorSums[c] = 0.0;
        interiorSquares[c] = 0.0;
    }
    flags = 0;
    color = Color4f();
}

void SubPixelSegment::add(const Color4f& c)
{
    ++count;
    for (int k = 0; k < 4; ++k) {
        const double v = double(c[k]);
        sums[k] += v;
        squares[k] += v * v;
    }
}

namespace {

// Rows per pool task of the neighbour tests, at least.
constexpr int64_t kMinRowsPerPart = 8;
// Pixels per group of labels whose colours are summed together, at least.
constexpr int64_t kMinPixelsPerPart = 16384;
// Interior pixels per group of labels whose medians are found together, at least.
constexpr int64_t kMinInteriorPerPart = 4096;
// Ring pixels per pool task of the cost refresh, at least (each is one unmixing).
constexpr int64_t kMinCostPart = 2048;

// Appends label l to found[0..n) unless it is there already; returns the new count.
inline int addDistinct(int32_t* found, int n, int32_t l)
{
    for (int j = 0; j < n; ++j)
        if (found[j] == l)
            return n;
    found[n] = l;
    return n + 1;
}

// Distinct labels other than `own` among the neighbours of pixel p, which lies far
// enough from the image border for every neighbour offset to stay inside.
template <int Count>
inline int innerNeighbourLabels(const int32_t* labels, int64_t p, int32_t own, const int64_t* offsets, int32_t* found)
{
    int n = 0;
    for (int k = 0; k < Count; ++k) {
        const int32_t l = labels[p + offsets[k]];
        if (l != own)
            n = addDistinct(found, n, l);
    }
    return n;
}

// The same for any pixel (x, y) of a w x h map, skipping neighbours outside it.
inline int borderNeighbourLabels(const int32_t* labels, int32_t w, int32_t h, int32_t x, int32_t y, int32_t own,
                                 int count, const int32_t* dx, const int32_t* dy, int32_t* found)
{
    int n = 0;
    for (int k = 0; k < count; ++k) {
        const int32_t nx = x + dx[k];
        const int32_t ny = y + dy[k];
        if (nx < 0 || ny < 0 || nx >= w || ny >= h)
            continue;
        const int32_t l = labels[nx + int64_t(ny) * w];
        if (l != own)
            n = addDistinct(found, n, l);
    }
    return n;
}

} // namespace

SubPixelSegmentation::SubPixelSegmentation(CoreEngine* engine)
    : PixelSegmentation(engine)
    , costImage(&engine->subPixelWorkImage)
    , unmixer(&engine->pixelUnmixer)
{}

int SubPixelSegmentation::memorySize() const
{
    int64_t bytes = (int64_t(savedPaletteIndex.size) + 7 * int64_t(subSegments.size)) * 4 + 16;
    for (int32_t i = 0; i < subSegments.size; ++i)
        bytes += 4 * int64_t(subSegments[i].ringPixels.size()) + 4;
    return int(std::min<int64_t>(bytes, INT32_MAX));
}

void SubPixelSegmentation::prepare(int step, bool renumber)
{
    unmixer->reset();
    unmixer->setSegmentationSource(false, this);
    resizeRecords(std::max(pixelMap->maxLabel + 1, 0), false);
    costImage->resize(pixelMap->width(), pixelMap->height());
    costImage->fill(0.0f);
    costsStale_ = false;
    // The rebuild renumbers the regions in any case; renumbering is idempotent, so
    // `renumber` needs no pass of its own.
    (void)renumber;
    rebuildStatistics(step, false, false);
    listValid = 1;
}

void SubPixelSegmentation::rebuildStatistics(int step, bool use24Neighbours, bool keepFlags)
{
    ++rebuildCount_;
    reportProgress(4, step, 0);
    if (!keepFlags)
        relabelConnectedSegments();
    reportProgress(4, step, 1);
    use24 = use24Neighbours ? 1 : 0;
    const bool carryPalette = carriesPaletteIndices();

    PixelMap& map = *pixelMap;
    map.resolveLabels(pool);
    reportProgress(4, step, 2);
    const int32_t labelCount = std::max(map.maxLabel + 1, 0);
    if (labelCount > recordCount())
        resizeRecords(labelCount, true);
    for (int32_t i = 0; i < labelCount; ++i) {
        SubPixelSegment& record = subSegment(i);
        const uint8_t flags = record.flags;
        record.reset();
        if (keepFlags)
            record.flags = flags;
    }
    reportProgress(4, step, 3);

    collectStatistics(step, carryPalette);

    reportProgress(4, step + 2, 0);
    if (!carryPalette)
        assignColors();
    reportProgress(4, step + 2, 1);
    if (deferRefresh_) {
        deferRefresh_ = false;
        costsStale_ = true;
    } else {
        refreshPixelCosts();
        costsStale_ = false;
    }
    reportProgress(4, step + 2, 2);
}

// The rings are built from each pixel's side: pixel q belongs to the ring of every
// other label among its neighbours, and to its own region's ring when there is one.
// The neighbourhoods are symmetric, so this is the same set as inserting every
// differing neighbour of every pixel into the pixel's ring; visiting q in ascending
// order appends to every ring in ascending order, so no ring needs sorting.
//
// Three passes, each independent of the thread count:
// - bands of rows on the pool test the neighbours, list their ring entries in pixel
//   order and cut their rows into runs of one label;
// - the calling thread sizes every ring and appends the bands' entries in band order,
//   which keeps every ring ascending, and groups the runs by label in pixel order;
// - groups of labels, one colour channel per task, add up the colours run by run in
//   pixel order: every sum is made in the order of the one-by-one scan, to the last bit.
void SubPixelSegmentation::collectStatistics(int step, bool carryPalette)
{
    PixelMap& map = *pixelMap;
    const int32_t w = map.width();
    const int32_t h = map.height();
    const int64_t total = map.labels.pixelCount();
    const int32_t* labels = map.labels.data;
    const uint32_t* image = workingImage->data;
    const int32_t labelCount = std::max(map.maxLabel + 1, 0);

    const int count = use24 ? 24 : 8;
    const int reach = use24 ? 2 : 1;
    const int32_t* dx = use24 ? NeighbourTables::dx24 : NeighbourTables::dx8;
    const int32_t* dy = use24 ? NeighbourTables::dy24 : NeighbourTables::dy8;
    int64_t offsets[24];
    for (int k = 0; k < count; ++k)
        offsets[k] = dx[k] + int64_t(dy[k]) * w;

    boundary_.resize(size_t(total));
    uint8_t* boundary = boundary_.data();
    const int32_t bands = ThreadPool::partCount(h, kMinRowsPerPart);
    if (bandScratch_.size() < size_t(bands))
        bandScratch_.resize(size_t(bands));
    reportProgress(4, step + 1, 0);
    pool->run(bands, [&](int32_t band) {
        std::vector<int32_t>& entries = bandScratch_[size_t(band)].ringEntries;
        std::vector<LabelRun>& runs = bandScratch_[size_t(band)].runs;
        entries.clear();
        runs.clear();
        int32_t found[24];
        const int32_t yEnd = int32_t(ThreadPool::partBegin(h, bands, band + 1));
        for (int32_t y = int32_t(ThreadPool::partBegin(h, bands, band)); y < yEnd; ++y) {
            const bool innerRow = y >= reach && y < h - reach;
            for (int32_t x = 0; x < w; ++x) {
                const int64_t p = x + int64_t(y) * w;
                const int32_t own = labels[p];
                int n;
                if (innerRow && x >= reach && x < w - reach)
                    n = use24 ? innerNeighbourLabels<24>(labels, p, own, offsets, found)
                              : innerNeighbourLabels<8>(labels, p, own, offsets, found);
                else
                    n = borderNeighbourLabels(labels, w, h, x, y, own, count, dx, dy, found);
                if (x == 0 || runs.back().label != own)
                    runs.push_back({own, int32_t(p), 0, 0});
                LabelRun& run = runs.back();
                ++run.length;
                boundary[p] = n > 0 ? 1 : 0;
                if (n == 0) {
                    ++run.interior;
                    continue;
                }
                // Pairs (label, pixel): the pixel joins the ring of its own label and of each other one.
                entries.push_back(own);
                entries.push_back(int32_t(p));
                for (int j = 0; j < n; ++j) {
                    entries.push_back(found[j]);
                    entries.push_back(int32_t(p));
                }
            }
        }
    });
    reportProgressScaled50(4, step + 1, 1, 3);

    // Ring sizes and run counts per label, then rings filled and runs grouped, band by band.
    ringSizes_.assign(size_t(labelCount), 0);
    runStart_.assign(size_t(labelCount) + 1, 0);
    pixelStart_.assign(size_t(labelCount) + 1, 0);
    interiorStart_.assign(size_t(labelCount) + 1, 0);
    for (int32_t band = 0; band < bands; ++band) {
        const BandScratch& scratch = bandScratch_[size_t(band)];
        for (size_t k = 0; k < scratch.ringEntries.size(); k += 2)
            ++ringSizes_[size_t(scratch.ringEntries[k])];
        for (const LabelRun& run : scratch.runs) {
            ++runStart_[size_t(run.label) + 1];
            pixelStart_[size_t(run.label) + 1] += run.length;
            interiorStart_[size_t(run.label) + 1] += run.interior;
        }
    }
    for (int32_t i = 0; i < labelCount; ++i) {
        if (ringSizes_[size_t(i)] > 0)
            subSegment(i).ringPixels.reserve(size_t(ringSizes_[size_t(i)]));
        runStart_[size_t(i) + 1] += runStart_[size_t(i)];
        pixelStart_[size_t(i) + 1] += pixelStart_[size_t(i)];
        interiorStart_[size_t(i) + 1] += interiorStart_[size_t(i)];
    }
    labelRuns_.resize(size_t(runStart_[size_t(labelCount)]));
    std::vector<int32_t>& fill = ringSizes_;
    fill.assign(runStart_.begin(), runStart_.end() - 1);
    for (int32_t band = 0; band < bands; ++band) {
        const BandScratch& scratch = bandScratch_[size_t(band)];
        for (size_t k = 0; k < scratch.ringEntries.size(); k += 2)
            subSegment(scratch.ringEntries[k]).ringPixels.push_back(scratch.ringEntries[k + 1]);
        for (const LabelRun& run : scratch.runs)
            labelRuns_[size_t(fill[size_t(run.label)]++)] = run;
    }
    reportProgressScaled50(4, step + 1, 2, 3);

    // The interior colours grouped by label, in pixel order within a label, for the medians.
    if (!carryPalette)
        interiorColors_.resize(size_t(interiorStart_[size_t(labelCount)]));
    double unit[256];
    for (int v = 0; v < 256; ++v)
        unit[v] = double(float(v) * (1.0f / 255.0f));
    int32_t parts = ThreadPool::partCount(total, kMinPixelsPerPart);
    std::vector<int32_t>& bounds = partBounds_;
    bounds.assign(size_t(parts) + 1, 0);
    ThreadPool::splitWholeItems(pixelStart_.data(), labelCount, parts, bounds.data());
    pool->run(parts * 4, [&](int32_t task) {
        const int32_t part = task / 4;
        const int channel = task % 4;
        const int shift = 8 * channel;
        for (int32_t i = bounds[size_t(part)]; i < bounds[size_t(part) + 1]; ++i) {
            SubPixelSegment& record = subSegment(i);
            double sum = record.sums[channel];
            double squares = record.squares[channel];
            double interiorSum = record.interiorSums[channel];
            double interiorSquares = record.interiorSquares[channel];
            uint32_t* colors = carryPalette ? nullptr : interiorColors_.data() + interiorStart_[size_t(i)];
            for (int32_t r = runStart_[size_t(i)]; r < runStart_[size_t(i) + 1]; ++r) {
                const LabelRun& run = labelRuns_[size_t(r)];
                const int32_t end = run.first + run.length;
                for (int32_t p = run.first; p < end; ++p) {
                    const double v = unit[(image[p] >> shift) & 0xff];
                    sum += v;
                    squares += v * v;
                    if (boundary[p])
                        continue;
                    interiorSum += v;
                    interiorSquares += v * v;
                    if (channel == 0 && colors)
                        *colors++ = image[p];
                }
            }
            record.sums[channel] = sum;
            record.squares[channel] = squares;
            record.interiorSums[channel] = interiorSum;
            record.interiorSquares[channel] = interiorSquares;
            if (channel == 0) {
                record.count += pixelStart_[size_t(i) + 1] - pixelStart_[size_t(i)];
                record.interiorCount += interiorStart_[size_t(i) + 1] - interiorStart_[size_t(i)];
            }
        }
    });
}

// Every record's colour depends on its own pixels alone: groups of labels of about equal
// interior size run on the pool, each with a scratch list of its own.
void SubPixelSegmentation::assignColors()
{
    const int32_t labelCount = std::max(pixelMap->maxLabel + 1, 0);
    // The statistics pass left the interior colours grouped by label, in scan order
    // within a label.
    const int32_t parts = ThreadPool::partCount(interiorStart_[size_t(labelCount)], kMinInteriorPerPart);
    std::vector<int32_t>& bounds = partBounds_;
    bounds.assign(size_t(parts) + 1, 0);
    ThreadPool::splitWholeItems(interiorStart_.data(), labelCount, parts, bounds.data());
    pool->run(parts, [&](int32_t part) {
        std::vector<uint8_t> scratch;
        for (int32_t i = bounds[size_t(part)]; i < bounds[size_t(part) + 1]; ++i) {
            SubPixelSegment& record = subSegment(i);
            Color4f color;
            if (record.interiorCount >= 3) {
                const uint32_t* colors = interiorColors_.data() + interiorStart_[size_t(i)];
                const size_t n = size_t(record.interiorCount);
                for (int c = 0; c < 4; ++c)
                    color[c] = float(channelMedian(colors, n, 8 * c, scratch)) * (1.0f / 255.0f);
            } else if (record.count > 0) {
                const double scale = 1.0 / double(record.count);
                for (int c = 0; c < 4; ++c)
                    color[c] = float(record.sums[c] * scale);
            }
            record.color = color;
        }
    });
    // The median lists are freed once the colours are known.
    std::vector<uint32_t>().swap(interiorColors_);
}

// The byte at position n/2 of the sorted channel values, as the median accumulator
// gives it: by a histogram for long lists, by partial sorting for short ones.
uint8_t SubPixelSegmentation::channelMedian(const uint32_t* colors, size_t n, int shift, std::vector<uint8_t>& scratch)
{
    const size_t rank = n / 2;
    if (n >= 64) {
        size_t histogram[256] = {};
        for (size_t k = 0; k < n; ++k)
            ++histogram[uint8_t(colors[k] >> shift)];
        size_t below = 0;
        for (int v = 0; v < 256; ++v) {
            below += histogram[v];
            if (below > rank)
                return uint8_t(v);
        }
        return 255;
    }
    scratch.resize(n);
    for (size_t k = 0; k < n; ++k)
        scratch[k] = uint8_t(colors[k] >> shift);
    auto mid = scratch.begin() + std::ptrdiff_t(rank);
    std::nth_element(scratch.begin(), mid, scratch.end());
    return *mid;
}

double SubPixelSegmentation::pixelCost(int32_t x, int32_t y, int32_t substitute, int32_t replaced)
{
    return pixelCost(*unmixer, x, y, substitute, replaced);
}

double SubPixelSegmentation::pixelCost(PixelUnmixer& unmixer, int32_t x, int32_t y, int32_t substitute,
                                       int32_t replaced)
{
    double selfWeight = 1.0;
    const Color4f model = unmixer.unmixPixel(x, y, substitute, replaced, &selfWeight, use24 != 0);
    Color4f pixel;
    pixel.setFromPacked(workingImage->data[x + int64_t(y) * workingImage->width], 1.0f / 255.0f);
    double cost = 0.0;
    for (int c = 0; c < 4; ++c) {
        const double d = double(pixel[c]) - double(model[c]);
        cost += d * d;
    }
    const double missing = 1.0 - selfWeight;
    if (missing > 0.0)
        cost += double(self_weight_penalty_low) * missing;
    if (selfWeight < double(self_weight_eps))
        cost += double(self_weight_penalty_high) * (double(self_weight_eps) - selfWeight);
    return cost;
}

Color4f SubPixelSegmentation::segmentColorRef(int32_t i)
{
    SubPixelSegment& record = subSegment(i);
    if (record.paletteIndex >= 0 && record.paletteIndex < palette->colors.size)
        return palette->colors[record.paletteIndex];
    return record.color;
}

double SubPixelSegmentation::statCost(int32_t a, int32_t b)
{
    SubPixelSegment& record = subSegment(a);
    if (record.interiorCount <= 0)
        return 0.0;
    const Color4f color = segmentColorRef(b < 0 ? a : b);
    const double n = double(record.interiorCount);
    double cost = 0.0;
    for (int c = 0; c < 4; ++c) {
        const double s = record.interiorSums[c];
        const double spread = record.interiorSquares[c] - s * s / n;
        const double d = double(color[c]) - s / n;
        cost += std::max(spread, 0.0) + n * d * d;
    }
    return cost;
}

void SubPixelSegmentation::refreshPixelCosts()
{
    const int32_t w = pixelMap->width();
    const int32_t labelCount = std::max(pixelMap->maxLabel + 1, 0);
    const int32_t* labels = pixelMap->labels.data;
    float* costs = costImage->data;
    // The ring lists a pixel under every region it touches; it is costed once, under
    // its own region. Each cost reads the map and the records only, so with every
    // stored label a root (nothing to compress on the way) the regions are costed on
    // the pool in runs of about equal ring length, each task with an unmixer of its own.
    const auto costRegions = [&](PixelUnmixer& used, int32_t begin, int32_t end) {
        bool costed = false;
        for (int32_t i = begin; i < end; ++i)
            for (const int32_t p : subSegment(i).ringPixels) {
                if (labels[p] != i && pixelMap->rootOf(p) != i)
                    continue;
                costs[p] = float(pixelCost(used, p % w, p / w, -1, -1));
                costed = true;
            }
        return costed;
    };
    std::vector<int32_t> ringStarts;
    int32_t parts = 1;
    if (!pixelMap->merged) {
        ringStarts.assign(size_t(labelCount) + 1, 0);
        for (int32_t i = 0; i < labelCount; ++i)
            ringStarts[size_t(i) + 1] = ringStarts[size_t(i)] + int32_t(subSegment(i).ringPixels.size());
        parts = ThreadPool::partCount(ringStarts.back(), kMinCostPart);
    }
    if (parts <= 1) {
        costRegions(*unmixer, 0, labelCount);
    } else {
        std::vector<int32_t> bounds(size_t(parts) + 1);
        ThreadPool::splitWholeItems(ringStarts.data(), labelCount, parts, bounds.data());
        std::vector<PixelUnmixer> unmixers(size_t(parts), *unmixer);
        std::vector<uint8_t> costed(size_t(parts), 0);
        ThreadPool::runCancellableOn(pool, parts, [&](int32_t k) {
            costed[size_t(k)] = costRegions(unmixers[size_t(k)], bounds[size_t(k)], bounds[size_t(k) + 1]);
        });
        // The shared unmixer holds the last unmixing, as after one pass in region order.
        for (int32_t k = parts - 1; k >= 0; --k)
            if (costed[size_t(k)]) {
                *unmixer = unmixers[size_t(k)];
                break;
            }
    }
    costsStale_ = false;
}

void SubPixelSegmentation::ensurePixelCosts()
{
    if (costsStale_)
        refreshPixelCosts();
}

bool SubPixelSegmentation::costsAreMonotone() const
{
    return self_weight_penalty_low >= 0.0f && self_weight_penalty_high >= 0.0f;
}

double SubPixelSegmentation::segmentCost(bool useStored, bool store, int32_t label, int32_t asLabel)
{
    ensurePixelCosts();
    const std::vector<int32_t>& ring = subSegment(label).ringPixels;
    float* costs = costImage->data;
    double sum = 0.0;
    if (useStored) {
        for (const int32_t p : ring)
            sum += double(costs[p]);
        return sum;
    }
    const int32_t w = pixelMap->width();
    for (const int32_t p : ring) {
        const double cost = pixelCost(p % w, p / w, asLabel, label);
        if (store)
            costs[p] = float(cost);
        sum += cost;
    }
    return sum;
}

double SubPixelSegmentation::partialSegmentCost(double limit, int32_t label, int32_t asLabel, int64_t* costed)
{
    const std::vector<int32_t>& ring = subSegment(label).ringPixels;
    const int32_t w = pixelMap->width();
    double sum = 0.0;
    size_t n = 0;
    while (n < ring.size()) {
        const int32_t p = ring[n++];
        sum += pixelCost(p % w, p / w, asLabel, label);
        if (sum > limit)
            break;
    }
    if (costed)
        *costed = int64_t(n);
    return sum;
}

double SubPixelSegmentation::segmentCostBelow(int32_t label, int32_t asLabel, double offset, double bound,
                                              int64_t* costed)
{
    // Every term is non-negative, so neither the running sum nor offset + sum can
    // fall again once offset + sum has reached the bound.
    const std::vector<int32_t>& ring = subSegment(label).ringPixels;
    const int32_t w = pixelMap->width();
    double sum = 0.0;
    size_t n = 0;
    while (n < ring.size()) {
        const int32_t p = ring[n++];
        sum += pixelCost(p % w, p / w, asLabel, label);
        if (offset + sum >= bound)
            break;
    }
    if (costed)
        *costed = int64_t(n);
    return offset + sum;
}

double SubPixelSegmentation::pairCost(int32_t a, int32_t b)
{
    return segmentCost(b < 0, false, a, b) + statCost(a, b);
}

void SubPixelSegmentation::keepExactCosts(bool keep)
{
    keepExact_ = keep;
    exactCosts_.clear();
}

void SubPixelSegmentation::mergeInto(int32_t target, int32_t source, const double* sourceRingCosts)
{
    ensurePixelCosts();
    pixelMap->join(source, target);
    SubPixelSegment& t = subSegment(target);
    SubPixelSegment& s = subSegment(source);
    t.count += s.count;
    t.interiorCount += s.interiorCount;
    s.count = 0;
    s.interiorCount = 0;
    for (int c = 0; c < 4; ++c) {
        t.sums[c] += s.sums[c];
        t.squares[c] += s.squares[c];
        t.interiorSums[c] += s.interiorSums[c];
        t.interiorSquares[c] += s.interiorSquares[c];
        s.sums[c] = 0.0;
        s.squares[c] = 0.0;
        s.interiorSums[c] = 0.0;
        s.interiorSquares[c] = 0.0;
    }

    // The source's ring pixels are costed again as pixels next to the target: every
    // pixel whose cost the merge changes is in that ring.
    {
        float* costs = costImage->data;
        const int32_t w = pixelMap->width();
        const std::vector<int32_t>& ring = s.ringPixels;
        for (size_t k = 0; k < ring.size(); ++k) {
            const int32_t p = ring[k];
            const double cost = sourceRingCosts ? sourceRingCosts[k] : pixelCost(p % w, p / w, target, source);
            costs[p] = float(cost);
            storeExactCost(p, cost);
        }
    }

    // Source ring pixels new to the target's ring join it, unless the target now
    // surrounds them: those count as interior pixels of the target instead.
    std::vector<int32_t>& targetRing = t.ringPixels;
    std::vector<int32_t>& sourceRing = s.ringPixels;
    std::vector<int32_t>& added = addedScratch_;
    added.clear();
    const uint32_t* image = workingImage->data;
    for (const int32_t p : sourceRing) {
        if (std::binary_search(targetRing.begin(), targetRing.end(), p))
            continue;
        if (pixelMap->isInterior(target, p, use24 != 0)) {
            Color4f color;
            color.setFromPacked(image[p], 1.0f / 255.0f);
            ++t.interiorCount;
            for (int c = 0; c < 4; ++c) {
                const double v = double(color[c]);
                t.interiorSums[c] += v;
                t.interiorSquares[c] += v * v;
            }
            continue;
        }
        added.push_back(p);
    }
    if (!added.empty()) {
        // Both lists ascend: merge from the back so only the tail of the target moves.
        size_t i = targetRing.size();
        size_t j = added.size();
        targetRing.resize(i + j);
        size_t out = targetRing.size();
        while (j > 0) {
            if (i > 0 && targetRing[i - 1] > added[j - 1])
                targetRing[--out] = targetRing[--i];
            else
                targetRing[--out] = added[--j];
        }
    }
    std::vector<int32_t>().swap(sourceRing);
}

void SubPixelSegmentation::clearPaletteIndices()
{
    const int32_t labelCount = std::min(std::max(pixelMap->maxLabel + 1, 0), recordCount());
    for (int32_t i = 0; i < labelCount; ++i)
        subSegment(i).paletteIndex = -1;
}

void SubPixelSegmentation::releaseRecords()
{
    listValid = 0;
    segments.clear();
    savedPaletteIndex.clear();
    subSegments.clear();
    costImage->clear();
    std::vector<uint8_t>().swap(boundary_);
    std::vector<BandScratch>().swap(bandScratch_);
    std::vector<LabelRun>().swap(labelRuns_);
    std::vector<int32_t>().swap(ringSizes_);
    std::vector<int32_t>().swap(runStart_);
    std::vector<int32_t>().swap(pixelStart_);
    std::vector<int32_t>().swap(interiorStart_);
    costsStale_ = false;
    deferRefresh_ = false;
    keepExact_ = false;
    exactCosts_.release();
    // The unmixer must not keep reading records that no longer exist.
    unmixer->setSegmentationSource(false, nullptr);
}

bool SubPixelSegmentation::closestNeighbourPixel(int64_t pixel, double& distance, int32_t& label)
{
    PixelMap& map = *pixelMap;
    const int32_t w = map.width();
    const int32_t h = map.height();
    const int32_t x = int32_t(pixel % w);
    const int32_t y = int32_t(pixel / w);
    // Left, right, up, down: the first of equally close neighbours wins.
    const int32_t nx[4] = {x - 1, x + 1, x, x};
    const int32_t ny[4] = {y, y, y - 1, y + 1};
    Color4f own;
    own.setFromPacked(workingImage->data[pixel], 1.0f / 255.0f);
    distance = 1.0e10;
    bool found = false;
    for (int k = 0; k < 4; ++k) {
        if (nx[k] < 0 || ny[k] < 0 || nx[k] >= w || ny[k] >= h)
            continue;
        const int64_t q = nx[k] + int64_t(ny[k]) * w;
        const int32_t l = map.rootOf(q);
        if (subSegment(l).flags & 1)
            continue;
        Color4f other;
        other.setFromPacked(workingImage->data[q], 1.0f / 255.0f);
        double d = 0.0;
        for (int c = 0; c < 4; ++c) {
            const double diff = double(own[c]) - double(other[c]);
            d += diff * diff;
        }
        if (d < distance) {
            distance = d;
            label = l;
            found = true;
        }
    }
    return found;
}
