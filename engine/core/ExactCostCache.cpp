/*
 * Stores costs in an open-addressed table with linear probing. The slot count stays a power of
 * two, so a mask replaces the modulo. touched_ records every filled slot, so clear resets only
 * those slots and keeps the memory, while release frees all of it.
 */
#include "ExactCostCache.h"

#include <algorithm>

namespace {

inline size_t slotOf(int32_t pixel, size_t mask)
{
    const uint32_t key = uint32_t(pixel);
    // The mixing spreads the high bits of the index into the low bits, which are the only ones the
    // mask keeps.
    return size_t((key * 0x9E3779B1u) ^ (key >> 15)) & mask;
}

} // namespace

bool ExactCostCache::find(int32_t pixel, double& cost) const
{
    if (keys_.empty())
        return false;
    const size_t mask = keys_.size() - 1;
    for (size_t s = slotOf(pixel, mask);; s = (s + 1) & mask) {
        if (keys_[s] == pixel) {
            cost = costs_[s];
            return true;
        }
        // A negative key marks an empty slot, so pixel indices must be non-negative to be found.
        if (keys_[s] < 0)
            return false;
    }
}

void ExactCostCache::store(int32_t pixel, double cost)
{
    // Grows before the table gets more than half full; with 1024 slots and 512 entries, adding the
    // 513th gives 1026 > 1024 and doubles the table to 2048.
    if (used_ < kMaxEntries && (used_ + 1) * 2 > keys_.size())
        grow();
    if (keys_.empty())
        return;
    const size_t mask = keys_.size() - 1;
    for (size_t s = slotOf(pixel, mask);; s = (s + 1) & mask) {
        if (keys_[s] == pixel) {
            costs_[s] = cost;
            return;
        }
        if (keys_[s] < 0) {
            // Full: the table stays at most half used, so probes always end.
            if (used_ >= kMaxEntries)
                return;
            keys_[s] = pixel;
            costs_[s] = cost;
            touched_.push_back(uint32_t(s));
            ++used_;
            return;
        }
    }
}

void ExactCostCache::clear()
{
    for (const uint32_t s : touched_)
        keys_[s] = -1;
    touched_.clear();
    used_ = 0;
}

void ExactCostCache::release()
{
    std::vector<int32_t>().swap(keys_);
    std::vector<double>().swap(costs_);
    std::vector<uint32_t>().swap(touched_);
    used_ = 0;
}

void ExactCostCache::grow()
{
    std::vector<int32_t> oldKeys;
    std::vector<double> oldCosts;
    oldKeys.swap(keys_);
    oldCosts.swap(costs_);
    // Starts at 1024 slots and doubles, keeping the size a power of two.
    const size_t slots = std::max<size_t>(1024, oldKeys.size() * 2);
    keys_.assign(slots, -1);
    costs_.assign(slots, 0.0);
    touched_.clear();
    used_ = 0;
    const size_t mask = slots - 1;
    for (size_t k = 0; k < oldKeys.size(); ++k) {
        if (oldKeys[k] < 0)
            continue;
        size_t s = slotOf(oldKeys[k], mask);
        while (keys_[s] >= 0)
            s = (s + 1) & mask;
        keys_[s] = oldKeys[k];
        costs_[s] = oldCosts[k];
        touched_.push_back(uint32_t(s));
        ++used_;
    }
}
