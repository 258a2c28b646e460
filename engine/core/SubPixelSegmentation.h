#pragma once
// The segmentation of anti-aliased images. A region is judged by a cost with two
// parts: its interior pixels must lie close to the region's colour (a constant-time
// term from sums and squares), and its ring pixels, the pixels on either side of its
// boundary, must be explained as blends of the colours around them (the pixel
// unmixer's residual, kept per pixel in the cost image). The sub-pixel segmenter
// merges regions when that cost rises by little.

#include "Array1D.h"
#include "Array2D.h"
#include "Color4f.h"
#include "ExactCostCache.h"
#include "PixelSegmentation.h"

#include <cstdint>
#include <vector>

class PixelUnmixer;

// Statistics of one label of the sub-pixel segmentation. The PixelSegment part
// (count, sums, paletteIndex) comes first so the generic operations work on it.
// Sums of colours and squares are doubles: the interior cost subtracts S^2/n from Q,
// which loses every digit in single precision on a large flat region.
struct SubPixelSegment : PixelSegment
{
    // Everything but paletteIndex becomes 0; the ring is emptied.
    void reset() override;
    // count, sums and squares grow by the colour.
    void add(const Color4f& c) override;
    // The representative colour (median or mean of the last statistics rebuild).
    Color4f mean() const override { return color; }

    // Pixel indices in ascending order without repeats: the region's own boundary
    // pixels and the pixels of other regions that touch it. A sorted vector costs
    // 4 bytes per entry where a tree would cost ten times that.
    std::vector<int32_t> ringPixels;
    int32_t interiorCount = 0;
    double squares[4] = {0.0, 0.0, 0.0, 0.0};
    double interiorSums[4] = {0.0, 0.0, 0.0, 0.0};
    double interiorSquares[4] = {0.0, 0.0, 0.0, 0.0};
    // Bit 0: the region is a shadow segment.
    uint8_t flags = 0;
    Color4f color;
};

class SubPixelSegmentation : public PixelSegmentation
{
public:
    explicit SubPixelSegmentation(CoreEngine* engine);

    PixelSegment& segment(int32_t i) override { return subSegment(i); }
    int memorySize() const override;
    virtual SubPixelSegment& subSegment(int32_t i) { return subSegments[i]; }
    // The cost of region a when b < 0; the cost of region a relabelled b otherwise.
    virtual double pairCost(int32_t a, int32_t b);
    // Sum over the ring of `label`: the stored costs (useStored), or every ring pixel's
    // cost with `label` looked at as `asLabel`, written to the cost image when store is set.
    virtual double segmentCost(bool useStored, bool store, int32_t label, int32_t asLabel);

    // Start of a sub-pixel run: the unmixer takes its labels and colours from these
    // records; fresh records; cost image cleared; optional renumbering; statistics.
    void prepare(int step, bool renumber);
    // Rings, sums, interior statistics, colours and ring pixel costs from the label map.
    void rebuildStatistics(int step, bool use24Neighbours, bool keepFlags);
    // Counts the rebuilds: what a caller learned from the records before the last
    // rebuild (labels, rings, colours) is no longer true when the count has moved.
    uint64_t rebuildCount() const { return rebuildCount_; }
    // Region source joins region target; rings and interior statistics follow. The
    // source's ring pixels are costed again as pixels next to the target, unless their
    // costs so are given (in ring order).
    void mergeInto(int32_t target, int32_t source, const double* sourceRingCosts = nullptr);

    // The colour the unmixer uses for record i: its palette colour, else its colour.
    Color4f segmentColorRef(int32_t i);
    void clearPaletteIndices();
    // End of a sub-pixel run: records and cost image freed, the unmixer let go.
    void releaseRecords();
    // Among the 4-neighbours (left, right, up, down) inside the image whose region is
    // not a shadow, the strictly closest in colour to the pixel; false when none.
    bool closestNeighbourPixel(int64_t pixel, double& distance, int32_t& label);

    // Residual of the unmixer's model of (x, y) plus the penalties for a low own
    // weight; with substitute >= 0 label `replaced` is looked at as `substitute`.
    double pixelCost(int32_t x, int32_t y, int32_t substitute, int32_t replaced);
    // The same with the given unmixer (one per pool task).
    double pixelCost(PixelUnmixer& unmixer, int32_t x, int32_t y, int32_t substitute, int32_t replaced);
    // The most pixelCost charges a pixel that its neighbourhood's colours explain
    // exactly (no residual): both penalties at their largest, with the pixel's own
    // region weighing 0 in the blend.
    double explainedPixelCostBound() const
    {
        return double(self_weight_penalty_low) + double(self_weight_penalty_high) * double(self_weight_eps);
    }
    // Squared error of a's interior pixels around the colour of b (b < 0: a's own).
    double statCost(int32_t a, int32_t b);
    // The stored cost of every region's own ring pixels.
    void refreshPixelCosts();
    // segmentCost of `label` looked at as `asLabel`, stopping once the sum exceeds limit.
    // The number of pixels costed goes to *costed when given.
    double partialSegmentCost(double limit, int32_t label, int32_t asLabel, int64_t* costed = nullptr);
    // offset + segmentCost (false, false, label, asLabel), stopping as soon as the
    // running value reaches bound; a returned value below bound is the full value.
    // The number of pixels costed goes to *costed when given. Needs costsAreMonotone().
    double segmentCostBelow(int32_t label, int32_t asLabel, double offset, double bound, int64_t* costed = nullptr);

    // Skip the cost refresh of the next statistics rebuild: the caller rebuilds again
    // before any cost is read. A later reader of stored costs refreshes them first.
    void deferNextCostRefresh() { deferRefresh_ = true; }
    // True when every ring cost term is non-negative, so running sums never fall.
    bool costsAreMonotone() const;
    // While kept (during one merge sweep, where only mergeInto changes the labelling),
    // the exact costs that merges compute are kept for the pixels' current labelling.
    void keepExactCosts(bool keep);
    // The exact current cost of the pixel, when kept.
    bool exactCost(int32_t pixel, double& cost) const { return keepExact_ && exactCosts_.find(pixel, cost); }
    // Keeps the exact cost of the pixel for the current labelling.
    void storeExactCost(int32_t pixel, double cost)
    {
        if (keepExact_)
            exactCosts_.store(pixel, cost);
    }

    Array2D<float>* costImage;
    float self_weight_eps = 0.1f;
    float self_weight_penalty_low = 0.01f;
    float self_weight_penalty_high = 1.0f;
    PixelUnmixer* unmixer;
    uint8_t use24 = 0;
    Array1D<SubPixelSegment> subSegments;

protected:
    int32_t recordCount() const override { return subSegments.size; }
    void resizeRecords(int32_t n, bool keep) override { resizeRecordList(subSegments, n, keep); }
    // The records also sum squares: their colours are added up pixel by pixel.
    bool plainRecords() const override { return false; }

    // Refreshes the stored costs when a rebuild left them stale.
    void ensurePixelCosts();

private:
    // Ring sizes and ring contents, interior statistics and colours from the label map.
    void collectStatistics(int step, bool carryPalette);
    // Median colour of every record with at least 3 interior pixels, else its mean.
    void assignColors();
    static uint8_t channelMedian(const uint32_t* colors, size_t n, int shift, std::vector<uint8_t>& scratch);

    uint64_t rebuildCount_ = 0;
    bool deferRefresh_ = false;
    bool costsStale_ = false;
    bool keepExact_ = false;
    ExactCostCache exactCosts_;
    // Scratch of the rebuild, kept so that later rebuilds allocate nothing new.
    // A stretch of one label in one row: pixels first .. first + length - 1, of which
    // `interior` have no neighbour of another label.
    struct LabelRun
    {
        int32_t label, first, length, interior;
    };
    struct BandScratch
    {
        // (label, pixel) pairs of the ring entries, in pixel order.
        std::vector<int32_t> ringEntries;
        std::vector<LabelRun> runs;
    };
    std::vector<BandScratch> bandScratch_;
    // Per pixel: 1 when some neighbour has another label.
    std::vector<uint8_t> boundary_;
    // The runs grouped by label (label i's at runStart_[i] ..), in pixel order.
    std::vector<LabelRun> labelRuns_;
    std::vector<int32_t> runStart_;
    // Prefix sums of the labels' pixel and interior pixel counts.
    std::vector<int32_t> pixelStart_;
    std::vector<int32_t> interiorStart_;
    std::vector<int32_t> ringSizes_;
    std::vector<int32_t> partBounds_;
    std::vector<uint32_t> interiorColors_;
    std::vector<int32_t> addedScratch_;
};
