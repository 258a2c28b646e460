#pragma once
// Per-channel median of the colours of a segment (bytes B, G, R, A).

#include "Color4f.h"

#include <cstdint>
#include <vector>

class MedianColorAccumulator
{
public:
    void add(uint32_t packed);
    void clear();
    // Per channel the element at position size/2 of the sorted list; a zero colour when empty.
    Color4f median();
    size_t count() const { return channels_[0].size(); }

private:
    std::vector<uint8_t> channels_[4];
};
