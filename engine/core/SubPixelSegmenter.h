#pragma once
// Refinement of anti-aliased segmentations after region merging. The merger leaves
// thin regions of blended colour along every edge; this stage merges such a region
// into a neighbour when the blend is better explained by the neighbouring regions,
// that is when the sub-pixel cost rises by less than lambda_f. It also snaps region
// colours to a given palette, gives tiny regions the colour of a nearby large one,
// and finds and dissolves shadow segments (thin blended bands along edges).

#include "BgraImage.h"
#include "RingCostMemo.h"
#include "ShadowFeatures.h"

#include <cstdint>
#include <utility>
#include <vector>

class CoreEngine;
class DerivativeImage;
class BoundaryBandImage;
class Palette;
class PixelMap;
class PixelUnmixer;
class SubPixelSegmentation;
class ThreadPool;
struct Shared;

// The pairs tried in one merge sweep, keyed candidate + 65536 x region in unsigned
// 32-bit arithmetic (labels from 65536 on can share a key; the later pair is then
// taken as tried). Open addressing; emptied after every sweep.
class TriedPairSet
{
public:
    // True when the key was not in the set (it is now).
    bool insert(uint32_t key);
    bool contains(uint32_t key) const;
    void clear();
    void release();
    size_t size() const { return used_; }

private:
    void grow();
    // Slot value 0 is empty; keys are stored plus one, with the key 0xFFFFFFFF kept aside.
    std::vector<uint32_t> slots_;
    std::vector<uint32_t> touched_;
    size_t used_ = 0;
    bool hasMaxKey_ = false;
};

class SubPixelSegmenter
{
public:
    explicit SubPixelSegmenter(CoreEngine* engine);

    int32_t maxSweeps = 20;
    float beach_lambda_f = 0.00001f;
    float color_cluster_margin = 0.1f;
    int32_t use_connected_24_iteration = 0;
    // Not read by any operation.
    float unusedWeights[3] = {0.1f, 0.1f, 0.9f};
    float lambda_f = 0.05f;

    // Region sizes are interior pixel counts instead of pixel counts.
    uint8_t useInteriorSize = 0;
    Shared* shared;
    BgraImage* workingImage;
    BgraImage* blurredImage;
    PixelMap* pixelMap;
    DerivativeImage* derivativeImage;
    Palette* palette;
    BoundaryBandImage* boundaryBand;
    SubPixelSegmentation* segmentation;
    ThreadPool* pool;
    std::vector<ShadowFeatures> shadowFeatures;
    int32_t width = 0;
    int32_t height = 0;
    // Cleared by each run and not read.
    int32_t unusedCounters[2] = {0, 0};
    TriedPairSet triedPairs;
    // Rebuilds whose ring costs the next step may not read leave them to be computed
    // at the first read; the results are the same either way (tests compare both).
    bool deferUnreadCosts = true;
    // Merge sweeps pass over settled regions without costing their candidates again;
    // the results are the same either way (tests compare both).
    bool skipSettledRegions = true;

    // The merge schedule in phases.
    void run();
    // Regions without a palette entry take the nearest palette colour.
    void snapSegmentsToPalette();
    // Regions with fewer than 3 interior pixels take the colour of the large region
    // that explains them best, when that gains at least color_cluster_margin.
    void absorbTinySegments(int step);
    // Shadow features freed, records released.
    void finish();
    // Rise of the total cost when region i is relabelled e.
    double mergeCost(int32_t e, int32_t i);
    // One merge sweep; returns the number of merges.
    int iterate(int32_t maxTarget, int32_t maxSource);
    // Whether `region`, merging with its winning candidate, keeps its label and the
    // candidate is relabelled instead: when its ring is at least kLongRing pixels and
    // more than kRingRatio times the candidate's.
    bool keepsItsLabel(int32_t region, int32_t winner) const;
    static constexpr size_t kLongRing = 1024;
    static constexpr size_t kRingRatio = 16;
    // The key of the pair (candidate, region) in the tried-pair set.
    static uint32_t pairKey(int32_t candidate, int32_t region)
    {
        return uint32_t(candidate) + 65536u * uint32_t(region);
    }

    // Flags (bit 0 of the record's flags) every region the shadow tree classifies as a shadow.
    void detectShadowSegments();
    // The 42 features of every region into shadowFeatures.
    void computeShadowFeatures();
    // Dissolves each flagged region into its neighbours pixel by pixel and keeps the
    // dissolution where the reduced shadow tree agrees and the dissolved pixels are
    // explained as blends of their new neighbourhood (on average within
    // SubPixelSegmentation::explainedPixelCostBound); otherwise the region stays.
    void rejectShadowSegments();
    // The pixels of one shadow region (ascending, all of its label), each taking the
    // label of its closest non-shadow 4-neighbour, the closest pixel first.
    void dissolveShadow(const std::vector<int32_t>& pixels);

private:
    // mergeCost with the region's current cost known; stops costing the ring once the
    // result can no longer beat `best`. ringCosts_ must have begun region i.
    double mergeCostBelow(int32_t e, int32_t i, double currentCost, double best);
    // The thin-region pass: reports its progress; it moves no pixel (see its definition).
    void thinRegionPass();

    // A region is settled when a sweep costed its candidates and none of them won,
    // and nothing its costs read has changed since: its ring, the labels within reach
    // of the ring's pixels, the colours and its own statistics. Its candidates would
    // cost the same again and lose again, whatever their order, since none of them
    // ever lowered the best cost. A candidate left out for its size only grows, so
    // every candidate below the smallest count left out was costed and lost: a later
    // sweep costs only the candidates from that count on that its target bound lets
    // in (the count kept per region; kUnsettled when every candidate must be costed).
    static constexpr int64_t kUnsettled = -1;
    // Sizes the settled marks for the records as they are; a statistics rebuild
    // unsettles every region.
    void beginSettledSweep();
    // A merge of `source` changes the labels of its pixels and the stored costs of
    // its ring: every region within reach of the ring's pixels is unsettled.
    void unsettleAround(int32_t source);
    std::vector<int64_t> settled_;
    // Per label, the region walk that last tried it as a candidate: a candidate found
    // tried that this walk did not try shares its key with another region's pair.
    std::vector<uint64_t> triedInWalk_;
    uint64_t walk_ = 0;
    uint64_t settledRebuild_ = 0;

    // Tasks that cost a tiny region's candidates ahead, at most.
    static constexpr int32_t kAheadTasks = 16;
    // The running ring sums of `region` looked at as each candidate numbered in
    // `costed`, as partialSegmentCost makes them with the limit bound minus the
    // candidate's interior cost, into runningSums (by candidate number); on the pool,
    // with the unmixers (one per task).
    void costRunningSums(int32_t region, double bound, const std::vector<std::pair<int32_t, int32_t>>& candidates,
                         const std::vector<double>& statCosts, const std::vector<int32_t>& costed,
                         std::vector<std::vector<double>>& runningSums, std::vector<PixelUnmixer>& unmixers);
    // What partialSegmentCost with `limit` gives from the running sums of a limit not below it.
    static double partialSumOf(const std::vector<double>& runningSums, double limit);

    // The ring costs of the region whose candidates iterate or absorbTinySegments is costing.
    RingCostMemo ringCosts_;
};
