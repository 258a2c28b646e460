#pragma once
// Pixel costs to the last bit (the cost image keeps them only as floats), by pixel
// index, for pixels whose cost was computed for the labelling as it now stands. The
// owner keeps the entries true: every change of the labelling must store the new
// cost of each pixel it touches, or clear the cache. Open addressing; at most
// kMaxEntries pixels are kept, further pixels are simply not kept.

#include <cstddef>
#include <cstdint>
#include <vector>

class ExactCostCache
{
public:
    static constexpr size_t kMaxEntries = size_t(1) << 22;

    bool find(int32_t pixel, double& cost) const;
    // Replaces a kept cost; adds a new one while there is room.
    void store(int32_t pixel, double cost);
    void clear();
    void release();
    size_t size() const { return used_; }

private:
    void grow();

    // Slot key -1 is empty.
    std::vector<int32_t> keys_;
    std::vector<double> costs_;
    std::vector<uint32_t> touched_;
    size_t used_ = 0;
};
