#include "RingCostMemo.h"

#include "PixelMap.h"
#include "PixelUnmixer.h"
#include "SubPixelSegmentation.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace {

// Rounding moves a sum of n non-negative terms by at most n units of 2^-53 of their
// total, 4e-9 for the ring of the largest picture the engine takes (2^25 pixels); an
// estimate is trusted only this far from the bound, relative to what it sums.
constexpr double kTrust = 1e-6;

} // namespace

size_t RingCostMemo::KeyHash::operator()(const ColorKey& k) const
{
    uint64_t h = 0x9E3779B97F4A7C15ull;
    for (const uint32_t b : k.bits)
        h = (h ^ b) * 0xFF51AFD7ED558CCDull;
    return size_t(h ^ (h >> 29));
}

RingCostMemo::ColorKey RingCostMemo::keyOf(const Color4f& c)
{
    // Bit patterns: colours alike to the last bit are alike to the unmixer.
    ColorKey key;
    std::memcpy(key.bits, &c.b, sizeof(float));
    std::memcpy(key.bits + 1, &c.g, sizeof(float));
    std::memcpy(key.bits + 2, &c.r, sizeof(float));
    std::memcpy(key.bits + 3, &c.a, sizeof(float));
    return key;
}

void RingCostMemo::begin(SubPixelSegmentation* segmentation, int32_t label)
{
    segmentation_ = segmentation;
    label_ = label;
    ring_ = &segmentation->subSegment(label).ringPixels;
    // The unmixer must see labels as they are and take their colours from the
    // records, or a candidate's colour would not be all it contributes.
    const PixelUnmixer* unmixer = segmentation->unmixer;
    usable_ = ring_->size() >= kMinRing && unmixer->labelMode == 0 && !unmixer->usePaletteColors
              && unmixer->colorSource == segmentation;
    ownKey_ = keyOf(segmentation->segmentColor(label));
    ownUnknown_ = -1;
    tables_.clear();
    nextEvicted_ = 0;
    spent_.clear();
}

void RingCostMemo::release()
{
    std::vector<Table>().swap(tables_);
    std::unordered_map<ColorKey, int64_t, KeyHash>().swap(spent_);
    std::vector<int32_t>().swap(shared_);
    std::vector<double>().swap(fresh_);
    std::vector<double>().swap(ringCosts_);
    segmentation_ = nullptr;
    ring_ = nullptr;
    label_ = -1;
    usable_ = false;
}

double RingCostMemo::cost(int32_t pixel, int32_t asLabel)
{
    const int32_t w = segmentation_->pixelMap->width();
    return segmentation_->pixelCost(pixel % w, pixel / w, asLabel, label_);
}

RingCostMemo::Table* RingCostMemo::tableFor(int32_t asLabel, int64_t*& spent)
{
    const ColorKey key = keyOf(segmentation_->segmentColor(asLabel));
    if (Table* table = find(key))
        return table;
    int64_t& plain = spent_[key];
    const int64_t ringSize = int64_t(ring_->size());
    const bool own = key == ownKey_;
    // Costs mostly kept already are worth a table at once.
    const bool ready = own ? (ownUnknown() * 2 <= ringSize || plain >= ownUnknown()) : plain >= ringSize;
    if (!ready) {
        spent = &plain;
        return nullptr;
    }
    spent_.erase(key);
    return own ? &makeOwn() : &make(key, asLabel);
}

double RingCostMemo::costBelow(int32_t asLabel, double offset, double bound)
{
    if (!usable_)
        return segmentation_->segmentCostBelow(label_, asLabel, offset, bound);
    int64_t* spent = nullptr;
    if (Table* table = tableFor(asLabel, spent))
        return costFromTable(*table, asLabel, offset, bound);
    int64_t costed = 0;
    const double value = segmentation_->segmentCostBelow(label_, asLabel, offset, bound, &costed);
    *spent += costed;
    return value;
}

double RingCostMemo::partialCost(int32_t asLabel, double limit)
{
    if (!usable_)
        return segmentation_->partialSegmentCost(limit, label_, asLabel);
    int64_t* spent = nullptr;
    Table* table = tableFor(asLabel, spent);
    if (!table) {
        int64_t costed = 0;
        const double value = segmentation_->partialSegmentCost(limit, label_, asLabel, &costed);
        *spent += costed;
        return value;
    }
    double freshTotal = 0.0;
    double replacedTotal = 0.0;
    costCandidate(*table, asLabel, freshTotal, replacedTotal);
    // The same terms in the same order as the plain running sum.
    const std::vector<int32_t>& ring = *ring_;
    double sum = 0.0;
    size_t j = 0;
    for (size_t k = 0; k < ring.size(); ++k) {
        if (j < shared_.size() && size_t(shared_[j]) == k)
            sum += fresh_[j++];
        else
            sum += table->costs[k];
        if (sum > limit)
            return sum;
    }
    return sum;
}

const double* RingCostMemo::ringCostsAs(int32_t asLabel)
{
    if (!usable_)
        return nullptr;
    Table* table = find(keyOf(segmentation_->segmentColor(asLabel)));
    if (!table)
        return nullptr;
    double freshTotal = 0.0;
    double replacedTotal = 0.0;
    costCandidate(*table, asLabel, freshTotal, replacedTotal);
    ringCosts_ = table->costs;
    for (size_t j = 0; j < shared_.size(); ++j)
        ringCosts_[size_t(shared_[j])] = fresh_[j];
    return ringCosts_.data();
}

int64_t RingCostMemo::ownUnknown()
{
    if (ownUnknown_ < 0) {
        ownUnknown_ = 0;
        double c;
        for (const int32_t p : *ring_)
            if (!segmentation_->exactCost(p, c))
                ++ownUnknown_;
    }
    return ownUnknown_;
}

RingCostMemo::Table* RingCostMemo::find(const ColorKey& key)
{
    for (Table& t : tables_)
        if (t.key == key)
            return &t;
    return nullptr;
}

RingCostMemo::Table& RingCostMemo::newTable(const ColorKey& key)
{
    Table* table;
    if (tables_.size() < kMaxTables) {
        tables_.emplace_back();
        table = &tables_.back();
    } else {
        table = &tables_[nextEvicted_];
        nextEvicted_ = (nextEvicted_ + 1) % kMaxTables;
    }
    table->key = key;
    table->missing.clear();
    table->knownTotal = 0.0;
    return *table;
}

RingCostMemo::Table& RingCostMemo::makeOwn()
{
    // The region looked at as its own colour is the region as it is: each pixel's
    // current cost, which is a candidate's cost of that colour away from its ring.
    Table& table = newTable(ownKey_);
    const std::vector<int32_t>& ring = *ring_;
    table.costs.resize(ring.size());
    for (size_t k = 0; k < ring.size(); ++k) {
        const int32_t p = ring[k];
        double c;
        if (!segmentation_->exactCost(p, c)) {
            c = cost(p, -1);
            segmentation_->storeExactCost(p, c);
        }
        table.costs[k] = c;
        table.knownTotal += c;
    }
    return table;
}

RingCostMemo::Table& RingCostMemo::make(const ColorKey& key, int32_t asLabel)
{
    Table* table = &newTable(key);
    const std::vector<int32_t>& ring = *ring_;
    positionsIn(segmentation_->subSegment(asLabel).ringPixels);
    table->costs.assign(ring.size(), 0.0);
    table->missing = shared_;
    size_t j = 0;
    for (size_t k = 0; k < ring.size(); ++k) {
        if (j < shared_.size() && size_t(shared_[j]) == k) {
            ++j;
            continue;
        }
        const double c = cost(ring[k], asLabel);
        table->costs[k] = c;
        table->knownTotal += c;
    }
    return *table;
}

void RingCostMemo::positionsIn(const std::vector<int32_t>& other)
{
    const std::vector<int32_t>& ring = *ring_;
    shared_.clear();
    // The shorter list is looked up in the longer one; lists of like size are walked
    // side by side. A hundred large candidates' rings must not be walked for every
    // small region.
    if (ring.size() * 16 < other.size()) {
        auto from = other.begin();
        for (size_t k = 0; k < ring.size(); ++k) {
            from = std::lower_bound(from, other.end(), ring[k]);
            if (from == other.end())
                break;
            if (*from == ring[k])
                shared_.push_back(int32_t(k));
        }
        return;
    }
    if (other.size() * 16 < ring.size()) {
        auto from = ring.begin();
        for (const int32_t p : other) {
            from = std::lower_bound(from, ring.end(), p);
            if (from == ring.end())
                break;
            if (*from == p)
                shared_.push_back(int32_t(from - ring.begin()));
        }
        return;
    }
    size_t k = 0;
    for (const int32_t p : other) {
        while (k < ring.size() && ring[k] < p)
            ++k;
        if (k == ring.size())
            break;
        if (ring[k] == p)
            shared_.push_back(int32_t(k));
    }
}

void RingCostMemo::costCandidate(Table& table, int32_t asLabel, double& freshTotal, double& replacedTotal)
{
    const std::vector<int32_t>& ring = *ring_;
    positionsIn(segmentation_->subSegment(asLabel).ringPixels);

    // The candidate's own ring pixels are costed afresh.
    fresh_.resize(shared_.size());
    size_t m = 0;
    for (size_t j = 0; j < shared_.size(); ++j) {
        const int32_t k = shared_[j];
        fresh_[j] = cost(ring[size_t(k)], asLabel);
        freshTotal += fresh_[j];
        while (m < table.missing.size() && table.missing[m] < k)
            ++m;
        if (m == table.missing.size() || table.missing[m] != k)
            replacedTotal += table.costs[size_t(k)];
    }
    // Positions still missing outside the candidate's ring take this candidate's costs,
    // which are the colour's there.
    if (!table.missing.empty()) {
        size_t j = 0;
        size_t kept = 0;
        for (const int32_t k : table.missing) {
            while (j < shared_.size() && shared_[j] < k)
                ++j;
            if (j < shared_.size() && shared_[j] == k) {
                table.missing[kept++] = k;
                continue;
            }
            const double c = cost(ring[size_t(k)], asLabel);
            table.costs[size_t(k)] = c;
            table.knownTotal += c;
        }
        table.missing.resize(kept);
    }
}

double RingCostMemo::costFromTable(Table& table, int32_t asLabel, double offset, double bound)
{
    const std::vector<int32_t>& ring = *ring_;
    double freshTotal = 0.0;
    double replacedTotal = 0.0;
    costCandidate(table, asLabel, freshTotal, replacedTotal);

    const double estimate = offset + (table.knownTotal - replacedTotal) + freshTotal;
    const double trust = kTrust * (std::fabs(offset) + table.knownTotal + freshTotal + std::fabs(bound));
    if (estimate - trust >= bound)
        return estimate;

    // Near or below the bound: the sum in ring order, as the plain sum makes it.
    double sum = 0.0;
    size_t j = 0;
    for (size_t k = 0; k < ring.size(); ++k) {
        double c;
        if (j < shared_.size() && size_t(shared_[j]) == k)
            c = fresh_[j++];
        else
            c = table.costs[k];
        sum += c;
        if (offset + sum >= bound)
            return offset + sum;
    }
    return offset + sum;
}
