#pragma once
// The ring costs of one region looked at as the colour of a merge candidate, kept
// while that region's candidates are costed. Nothing changes meanwhile, and the cost
// of a ring pixel with the region looked at as candidate e depends on e only through
// e's colour, unless the pixel lies in e's ring (it is e's or touches e): the unmixer
// sees the same colours in the same pattern. So once a colour's costs are known, each
// further candidate of that colour needs fresh unmixings only of its own ring pixels.
// Around a large region with many small neighbours of one colour (one-pixel holes,
// dithering) this keeps a merge sweep linear in the ring instead of costing the whole
// ring for every neighbour.
//
// costBelow gives what SubPixelSegmentation::segmentCostBelow gives, and partialCost
// what partialSegmentCost gives (the tiny-region search of absorbTinySegments tries a
// hundred candidates of a few colours on each region): a value below the
// bound is the full ring sum, made in ring order from the same terms to the last bit.
// A candidate is ruled out early only when an estimate summed in another order clears
// the bound by far more than rounding can move either sum. A colour's costs are found
// only after the plain sums of its candidates have already cost as many unmixings, so
// a region whose candidates are all of different colours costs what it did. The
// region's own colour is the exception: there the costs are the pixels' current costs,
// mostly kept by the merges before (SubPixelSegmentation::exactCost), so a region that
// grows by merge after merge is not unmixed all over again at every step.

#include "Color4f.h"

#include <cstdint>
#include <unordered_map>
#include <vector>

class SubPixelSegmentation;

class RingCostMemo
{
public:
    // Rings shorter than the one of a lone pixel (itself and its 8 neighbours) are
    // always summed plainly. From there on tables pay: a lone pixel of a dither or of a
    // grid of holes has its 8 neighbours as candidates, of two or three colours.
    static constexpr size_t kMinRing = 8;

    // The candidates of region `label` of `segmentation` follow; what was kept for the
    // previous region is forgotten.
    void begin(SubPixelSegmentation* segmentation, int32_t label);
    // offset + the ring cost of the region looked at as `asLabel`; a value at or above
    // bound only says that the full value is not below it. Needs costsAreMonotone().
    double costBelow(int32_t asLabel, double offset, double bound);
    // SubPixelSegmentation::partialSegmentCost (limit, region, asLabel) to the last bit:
    // the running ring sum, in ring order, up to the first pixel that takes it past limit.
    double partialCost(int32_t asLabel, double limit);
    // The ring's costs, in ring order, with the region looked at as `asLabel`, when a
    // table holds that colour; else null. Valid until the next call.
    const double* ringCostsAs(int32_t asLabel);
    // The memory of the tables goes back.
    void release();

private:
    struct ColorKey
    {
        uint32_t bits[4];
        bool operator==(const ColorKey& o) const
        {
            return bits[0] == o.bits[0] && bits[1] == o.bits[1] && bits[2] == o.bits[2] && bits[3] == o.bits[3];
        }
    };
    struct KeyHash
    {
        size_t operator()(const ColorKey& k) const;
    };
    // One colour's cost for every ring position; `missing` lists, ascending, the
    // positions not known yet (those that touched the candidate the table was made with).
    struct Table
    {
        ColorKey key;
        std::vector<double> costs;
        std::vector<int32_t> missing;
        double knownTotal = 0.0;
    };

    static ColorKey keyOf(const Color4f& c);
    // The table of asLabel's colour: the one kept, or a new one once the plain sums of
    // that colour have cost as many unmixings as making it will; else null, with *spent
    // the count of those unmixings, for the plain sum to add its own to.
    Table* tableFor(int32_t asLabel, int64_t*& spent);
    Table* find(const ColorKey& key);
    Table& newTable(const ColorKey& key);
    Table& make(const ColorKey& key, int32_t asLabel);
    // The table of the region's own colour: every pixel's current cost.
    Table& makeOwn();
    // Ring pixels the own colour's table would have to unmix.
    int64_t ownUnknown();
    // The candidate's own ring positions into shared_ with their fresh costs in fresh_
    // (their sum to freshTotal, the table's costs there to replacedTotal); the table's
    // missing positions elsewhere costed.
    void costCandidate(Table& table, int32_t asLabel, double& freshTotal, double& replacedTotal);
    double costFromTable(Table& table, int32_t asLabel, double offset, double bound);
    // Ascending positions in the ring of the pixels that are also in `other` (ascending).
    void positionsIn(const std::vector<int32_t>& other);
    double cost(int32_t pixel, int32_t asLabel);

    static constexpr size_t kMaxTables = 4;

    SubPixelSegmentation* segmentation_ = nullptr;
    int32_t label_ = -1;
    const std::vector<int32_t>* ring_ = nullptr;
    bool usable_ = false;
    ColorKey ownKey_;
    int64_t ownUnknown_ = -1;
    std::vector<Table> tables_;
    size_t nextEvicted_ = 0;
    // Unmixings spent by plain sums per colour while no table holds it.
    std::unordered_map<ColorKey, int64_t, KeyHash> spent_;
    std::vector<int32_t> shared_;
    std::vector<double> fresh_;
    std::vector<double> ringCosts_;
};
