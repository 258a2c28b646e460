#include "SubPixelSegmenter.h"

#include "CoreEngine.h"
#include "Palette.h"
#include "PixelMap.h"
#include "PixelUnmixer.h"
#include "ProgressHook.h"
#include "SubPixelSegmentation.h"
#include "ThreadPool.h"

#include <algorithm>
#include <climits>
#include <cstdint>
#include <cstring>
#include <utility>

namespace {

constexpr int32_t kUnlimited = INT32_MAX;
// Ring pixels a merge sweep walks between two looks at the cancel.
constexpr int64_t kSweepCancelInterval = 1 << 11;

inline size_t slotOf(uint32_t key, size_t mask)
{
    return size_t((key * 0x9E3779B1u) ^ (key >> 15)) & mask;
}

} // namespace

bool TriedPairSet::insert(uint32_t key)
{
    if (key == 0xFFFFFFFFu) {
        const bool fresh = !hasMaxKey_;
        hasMaxKey_ = true;
        return fresh;
    }
    if ((used_ + 1) * 2 > slots_.size())
        grow();
    const size_t mask = slots_.size() - 1;
    const uint32_t stored = key + 1;
    for (size_t s = slotOf(key, mask);; s = (s + 1) & mask) {
        if (slots_[s] == stored)
            return false;
        if (slots_[s] == 0) {
            slots_[s] = stored;
            touched_.push_back(uint32_t(s));
            ++used_;
            return true;
        }
    }
}

bool TriedPairSet::contains(uint32_t key) const
{
    if (key == 0xFFFFFFFFu)
        return hasMaxKey_;
    if (slots_.empty())
        return false;
    const size_t mask = slots_.size() - 1;
    const uint32_t stored = key + 1;
    for (size_t s = slotOf(key, mask);; s = (s + 1) & mask) {
        if (slots_[s] == stored)
            return true;
        if (slots_[s] == 0)
            return false;
    }
}

void TriedPairSet::clear()
{
    for (const uint32_t s : touched_)
        slots_[s] = 0;
    touched_.clear();
    used_ = 0;
    hasMaxKey_ = false;
}

void TriedPairSet::release()
{
    std::vector<uint32_t>().swap(slots_);
    std::vector<uint32_t>().swap(touched_);
    used_ = 0;
    hasMaxKey_ = false;
}

void TriedPairSet::grow()
{
    std::vector<uint32_t> old;
    old.swap(slots_);
    slots_.assign(std::max<size_t>(1024, old.size() * 2), 0);
    touched_.clear();
    used_ = 0;
    const size_t mask = slots_.size() - 1;
    for (const uint32_t stored : old) {
        if (stored == 0)
            continue;
        size_t s = slotOf(stored - 1, mask);
        while (slots_[s] != 0)
            s = (s + 1) & mask;
        slots_[s] = stored;
        touched_.push_back(uint32_t(s));
        ++used_;
    }
}

SubPixelSegmenter::SubPixelSegmenter(CoreEngine* engine)
    : shared(&engine->shared)
    , workingImage(&engine->workingImage)
    , blurredImage(&engine->blurredImage)
    , pixelMap(&engine->pixelMap)
    , derivativeImage(&engine->derivativeImage)
    , palette(&engine->palette)
    , boundaryBand(&engine->boundaryBandImage)
    , segmentation(&engine->subPixelSegmentation)
    , pool(&engine->threadPool)
{}

double SubPixelSegmenter::mergeCost(int32_t e, int32_t i)
{
    SubPixelSegmentation& seg = *segmentation;
    const double delta = seg.statCost(i, e) - seg.pairCost(i, -1);
    if (delta > double(lambda_f))
        return delta;
    return delta + seg.segmentCost(false, false, i, e);
}

double SubPixelSegmenter::mergeCostBelow(int32_t e, int32_t i, double currentCost, double best)
{
    SubPixelSegmentation& seg = *segmentation;
    // The interior part alone is a lower bound of the rise: the ring is costed only
    // when it leaves room below lambda_f.
    const double delta = seg.statCost(i, e) - currentCost;
    if (delta > double(lambda_f))
        return delta;
    if (seg.costsAreMonotone())
        return ringCosts_.costBelow(e, delta, best);
    return delta + seg.segmentCost(false, false, i, e);
}

int SubPixelSegmenter::iterate(int32_t maxTarget, int32_t maxSource)
{
    SubPixelSegmentation& seg = *segmentation;
    PixelMap& map = *pixelMap;
    const int32_t maxLabel = map.maxLabel;
    int merges = 0;
    seg.keepExactCosts(true);
    // The sweep's state ends with it, also when a cancel ends it between two regions.
    struct SweepEnd
    {
        SubPixelSegmenter* segmenter;
        ~SweepEnd()
        {
            segmenter->segmentation->keepExactCosts(false);
            segmenter->triedPairs.clear();
        }
    } sweepEnd{this};
    // A region's work grows with its ring (its candidates, the regions it unsettles).
    CancelPoll pollCancel(kSweepCancelInterval);
    beginSettledSweep();
    for (int32_t i = 0; i <= maxLabel; ++i) {
        if (map.parents[i] >= 0)
            continue;
        SubPixelSegment& region = seg.subSegment(i);
        const int32_t size = useInteriorSize ? region.interiorCount : region.count;
        if (size > maxSource)
            continue;
        pollCancel(int64_t(region.ringPixels.size()) + 1);
        // Candidates smaller than this lost when last costed and would lose again.
        const int64_t knownLosers = skipSettledRegions ? settled_[size_t(i)] : kUnsettled;
        double best = double(lambda_f);
        int32_t winner = -1;
        bool haveCurrent = false;
        double current = 0.0;
        int64_t smallestLeftOut = INT64_MAX;
        bool hidden = false;
        ++walk_;
        // Nothing changes the ring while its candidates are costed.
        const std::vector<int32_t>& ring = region.ringPixels;
        for (const int32_t p : ring) {
            const int32_t e = map.rootOf(p);
            if (e == i)
                continue;
            const uint32_t key = pairKey(e, i);
            if (triedPairs.contains(key)) {
                hidden = hidden || triedInWalk_[size_t(e)] != walk_;
                continue;
            }
            const int32_t count = seg.subSegment(e).count;
            if (count > maxTarget) {
                smallestLeftOut = std::min<int64_t>(smallestLeftOut, count);
                continue;
            }
            triedPairs.insert(key);
            triedInWalk_[size_t(e)] = walk_;
            if (count < knownLosers)
                continue;
            if (!haveCurrent) {
                current = seg.pairCost(i, -1);
                ringCosts_.begin(&seg, i);
                haveCurrent = true;
            }
            const double c = mergeCostBelow(e, i, current, best);
            pollCancel(int64_t(ring.size()));
            if (c < best) {
                best = c;
                winner = e;
            }
        }
        if (winner >= 0 && keepsItsLabel(i, winner)) {
            unsettleAround(winner);
            seg.mergeInto(i, winner, nullptr);
            ++merges;
        } else if (winner >= 0) {
            unsettleAround(i);
            seg.mergeInto(winner, i, ringCosts_.ringCostsAs(winner));
            ++merges;
        } else {
            // A candidate hidden by another pair's key may be costed in a later sweep.
            settled_[size_t(i)] = hidden ? kUnsettled : smallestLeftOut;
        }
    }
    return merges;
}

bool SubPixelSegmenter::keepsItsLabel(int32_t region, int32_t winner) const
{
    // A merge costs the walk of the relabelled side's ring. Relabelled into a small
    // neighbour, a large region takes that neighbour's label, comes up again later in
    // the same sweep and is relabelled into the next one: on a checkerboard the region
    // of one colour, which touches every cell of that colour at a corner, walked its
    // whole ring once for every cell. So a region whose ring is far longer keeps its
    // label and colour, and the neighbour is merged into it; the pixels joined are the
    // same, and the merged region keeps the colour that explains most of its pixels.
    const size_t regionRing = segmentation->subSegment(region).ringPixels.size();
    const size_t winnerRing = segmentation->subSegment(winner).ringPixels.size();
    return regionRing >= kLongRing && regionRing > kRingRatio * winnerRing;
}

void SubPixelSegmenter::beginSettledSweep()
{
    const size_t labelCount = size_t(std::max(pixelMap->maxLabel + 1, 0));
    if (settledRebuild_ != segmentation->rebuildCount() || settled_.size() != labelCount) {
        settled_.assign(labelCount, kUnsettled);
        triedInWalk_.assign(labelCount, 0);
        walk_ = 0;
        settledRebuild_ = segmentation->rebuildCount();
    }
}

void SubPixelSegmenter::unsettleAround(int32_t source)
{
    // A region's costs read the labels within reach of its ring pixels, which lie
    // within reach of its own pixels, and the stored costs of its ring. The merge
    // relabels the source's pixels and stores new costs for its ring: both matter only
    // to regions with a pixel within twice the reach of a pixel of the source, and of
    // its pixels those next to another region (in its ring) are the nearest to any.
    PixelMap& map = *pixelMap;
    const int32_t w = map.width();
    const int32_t h = map.height();
    const int32_t radius = 2 * (segmentation->use24 ? 2 : 1);
    const int32_t* labels = map.labels.data;
    for (const int32_t p : segmentation->subSegment(source).ringPixels) {
        // Roots without compressing the stored labels on the way.
        if (map.rootOfLabel(labels[p]) != source)
            continue;
        const int32_t px = p % w;
        const int32_t py = p / w;
        const int32_t x0 = std::max(px - radius, 0), x1 = std::min(px + radius, w - 1);
        const int32_t y0 = std::max(py - radius, 0), y1 = std::min(py + radius, h - 1);
        for (int32_t y = y0; y <= y1; ++y)
            for (int32_t x = x0; x <= x1; ++x) {
                const int32_t l = map.rootOfLabel(labels[x + int64_t(y) * w]);
                if (l >= 0 && size_t(l) < settled_.size())
                    settled_[size_t(l)] = kUnsettled;
            }
    }
}

void SubPixelSegmenter::run()
{
    SubPixelSegmentation& seg = *segmentation;
    const int n = maxSweeps;
    reportProgress(4, -1, 0);
    width = workingImage->width;
    height = workingImage->height;
    useInteriorSize = 0;
    unusedCounters[0] = unusedCounters[1] = 0;

    seg.prepare(0, true);

    // Growing phase: sweep k merges regions of at most k + 1 pixels into neighbours
    // of at most k + 1 pixels.
    int k = 0;
    reportProgress(4, 3, 0);
    bool merged = iterate(k + 1, k + 1) > 0;
    while (merged && k < n) {
        reportProgressScaled50(4, 3, k, n);
        ++k;
        merged = iterate(k + 1, k + 1) > 0;
    }

    seg.rebuildStatistics(4, useInteriorSize != 0, false);

    // Free-target phase: ever larger regions merge into any neighbour. k carries on
    // from the growing phase.
    reportProgress(4, 7, 0);
    merged = iterate(kUnlimited, 1) > 0;
    while (merged && k < n) {
        reportProgressScaled50(4, 7, k, n);
        ++k;
        merged = iterate(kUnlimited, k + 1) > 0;
    }

    // Unlimited phase: until a sweep merges nothing (every merge removes a region).
    reportProgress(4, 8, 0);
    merged = iterate(kUnlimited, kUnlimited) > 0;
    while (merged && k < n) {
        reportProgressScaled50(4, 8, k, n);
        merged = iterate(kUnlimited, kUnlimited) > 0;
    }

    if (use_connected_24_iteration) {
        useInteriorSize = 1;
        seg.rebuildStatistics(9, true, false);
        reportProgress(4, 12, 0);
        merged = iterate(kUnlimited, n) > 0;
        while (merged && k < n) {
            reportProgressScaled50(4, 12, k, n);
            merged = iterate(kUnlimited, n) > 0;
        }
        useInteriorSize = 0;
        seg.rebuildStatistics(13, false, false);
    }

    thinRegionPass();

    seg.resolveDiagonals();
    reportProgress(4, 17, 0);
    seg.rebuildStatistics(18, useInteriorSize != 0, false);

    // Small-region phase: mop up regions of up to 4 pixels.
    reportProgress(4, 21, 0);
    merged = iterate(kUnlimited, 4) > 0;
    while (merged && k < n) {
        reportProgressScaled50(4, 21, k, n);
        merged = iterate(kUnlimited, 4) > 0;
    }

    // The driver may release the records without reading these costs; they are
    // computed when first read.
    if (deferUnreadCosts)
        seg.deferNextCostRefresh();
    seg.rebuildStatistics(22, useInteriorSize != 0, false);
    reportProgress(4, 25, 0);
}

// The thin-region pass would take each root region without interior pixels whose ring
// pixels all belong to it (after merges this happens, e.g. when one region has absorbed
// every neighbour of a strip of boundary pixels) and, sweep after sweep, move each of its
// pixels whose cost change (new cost minus stored cost) is below beach_lambda_f to the
// unmixer's dominant label. That label is always the pixel's own root (the unmixer
// weighs no entry to find it), so no pixel changes region; only the progress remains.
void SubPixelSegmenter::thinRegionPass()
{
    const int32_t maxLabel = pixelMap->maxLabel;
    for (int32_t r = 0; r <= maxLabel; r += 4)
        reportProgressScaled50(4, 16, r, maxLabel);
}

void SubPixelSegmenter::snapSegmentsToPalette()
{
    if (palette->colors.size <= 0)
        return;
    SubPixelSegmentation& seg = *segmentation;
    PixelMap& map = *pixelMap;
    const int64_t total = map.labels.pixelCount();
    const Array1D<Color4f>& colors = palette->colors;
    for (int64_t p = 0; p < total; ++p) {
        SubPixelSegment& record = seg.subSegment(map.rootOf(p));
        if (record.paletteIndex >= 0)
            continue;
        int32_t nearest = 0;
        double nearestDistance = 0.0;
        for (int32_t e = 0; e < colors.size; ++e) {
            double d = 0.0;
            for (int c = 0; c < 4; ++c) {
                const double diff = double(colors[e][c]) - double(record.color[c]);
                d += diff * diff;
            }
            // The first minimum in palette order wins.
            if (e == 0 || d < nearestDistance) {
                nearest = e;
                nearestDistance = d;
            }
        }
        record.color = colors[nearest];
        record.paletteIndex = nearest;
    }
}

void SubPixelSegmenter::absorbTinySegments(int step)
{
    SubPixelSegmentation& seg = *segmentation;
    const int32_t maxLabel = pixelMap->maxLabel;

    // Candidates: the up to 100 largest (interiorCount, label) pairs of the records
    // with more than 2 interior pixels, largest first. The pairs are distinct, so the
    // order has no ties.
    std::vector<std::pair<int32_t, int32_t>> large;
    for (int32_t i = 0; i <= maxLabel; ++i) {
        const int32_t interior = seg.subSegment(i).interiorCount;
        if (interior > 2)
            large.emplace_back(interior, i);
    }
    const size_t candidateCount = std::min<size_t>(large.size(), 100);
    std::partial_sort(large.begin(), large.begin() + std::ptrdiff_t(candidateCount), large.end(),
                      [](const auto& a, const auto& b) { return a > b; });
    large.resize(candidateCount);
    reportProgress(4, step, 0);

    // The candidates keep their colours through the pass (only regions of fewer than 3
    // interior pixels take another). A candidate whose colour no other candidate has
    // gains nothing from the ring-cost memo: with more than one thread, such candidates
    // of a region are costed ahead on the pool, each up to the region's first bound.
    // Their costs with a lower bound are then read from the running sums: the sum in
    // ring order up to the first pixel past the lower limit is a part of the one up to
    // the first pixel past the higher limit.
    std::vector<uint8_t> ahead(candidateCount, 0);
    const bool costAhead = pool->threadCount() > 1 && !pixelMap->merged && candidateCount > 1;
    if (costAhead)
        for (size_t k = 0; k < candidateCount; ++k) {
            // Colours alike to the last bit, as the memo tells them apart.
            const Color4f colour = seg.segmentColor(large[k].second);
            bool alone = true;
            for (size_t m = 0; m < candidateCount && alone; ++m) {
                const Color4f other = seg.segmentColor(large[m].second);
                alone = m == k || std::memcmp(&colour, &other, sizeof colour) != 0;
            }
            ahead[k] = alone ? 1 : 0;
        }
    std::vector<double> statCosts(candidateCount);
    std::vector<std::vector<double>> runningSums(costAhead ? candidateCount : 0);
    std::vector<int32_t> costedAhead;
    std::vector<PixelUnmixer> unmixers;
    if (costAhead)
        unmixers.assign(size_t(kAheadTasks), *seg.unmixer);

    const double margin = double(color_cluster_margin);
    for (int32_t j = 0; j <= maxLabel; ++j) {
        if (j % 4 == 0)
            reportProgressScaled50(4, step, j, maxLabel);
        if (seg.subSegment(j).interiorCount >= 3)
            continue;
        double bound = seg.pairCost(j, -1) - margin;
        int32_t choice = j;
        bool begun = false;
        for (size_t k = 0; k < candidateCount; ++k)
            statCosts[k] = seg.statCost(j, large[k].second);
        if (costAhead) {
            costedAhead.clear();
            for (size_t k = 0; k < candidateCount; ++k)
                if (ahead[k] && statCosts[k] < bound)
                    costedAhead.push_back(int32_t(k));
            costRunningSums(j, bound, large, statCosts, costedAhead, runningSums, unmixers);
        }
        for (size_t k = 0; k < candidateCount; ++k) {
            const int32_t t = large[k].second;
            const double s = statCosts[k];
            if (s < bound) {
                double r;
                if (costAhead && ahead[k]) {
                    r = partialSumOf(runningSums[k], bound - s);
                } else {
                    // Nothing changes j's ring or the colours while its candidates are tried.
                    if (!begun) {
                        ringCosts_.begin(&seg, j);
                        begun = true;
                    }
                    r = ringCosts_.partialCost(t, bound - s);
                }
                if (bound > r + s) {
                    bound = r + s;
                    choice = t;
                }
            }
        }
        if (choice != j) {
            // Labels stay: the palette-label transfer later joins regions of equal colour.
            SubPixelSegment& record = seg.subSegment(j);
            const SubPixelSegment& chosen = seg.subSegment(choice);
            record.color = chosen.color;
            record.paletteIndex = chosen.paletteIndex;
        }
    }
}

void SubPixelSegmenter::costRunningSums(int32_t region, double bound,
                                        const std::vector<std::pair<int32_t, int32_t>>& candidates,
                                        const std::vector<double>& statCosts, const std::vector<int32_t>& costed,
                                        std::vector<std::vector<double>>& runningSums,
                                        std::vector<PixelUnmixer>& unmixers)
{
    SubPixelSegmentation& seg = *segmentation;
    const std::vector<int32_t>& ring = seg.subSegment(region).ringPixels;
    const int32_t w = pixelMap->width();
    const int32_t count = int32_t(costed.size());
    const int32_t tasks = std::min(count, kAheadTasks);
    // Each task costs its own candidates with an unmixer of its own; the map has no
    // pending merges, so looking up a label writes nothing.
    ThreadPool::runOn(pool, tasks, [&](int32_t task) {
        PixelUnmixer& unmixer = unmixers[size_t(task)];
        const int32_t end = int32_t(ThreadPool::partBegin(count, tasks, task + 1));
        for (int32_t c = int32_t(ThreadPool::partBegin(count, tasks, task)); c < end; ++c) {
            const size_t k = size_t(costed[size_t(c)]);
            const int32_t t = candidates[k].second;
            // The limit and the running sum as partialSegmentCost makes them.
            const double limit = bound - statCosts[k];
            std::vector<double>& sums = runningSums[k];
            sums.clear();
            double sum = 0.0;
            for (const int32_t p : ring) {
                sum += seg.pixelCost(unmixer, p % w, p / w, t, region);
                sums.push_back(sum);
                if (sum > limit)
                    break;
            }
        }
    });
}

double SubPixelSegmenter::partialSumOf(const std::vector<double>& runningSums, double limit)
{
    for (const double sum : runningSums)
        if (sum > limit)
            return sum;
    return runningSums.empty() ? 0.0 : runningSums.back();
}

void SubPixelSegmenter::finish()
{
    std::vector<ShadowFeatures>().swap(shadowFeatures);
    triedPairs.release();
    ringCosts_.release();
    segmentation->releaseRecords();
    reportProgress(4, -2, 0);
}
