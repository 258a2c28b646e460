/*
 * Collects each channel's bytes in its own list; median() partly sorts each list, reordering but
 * not removing entries.
 */
#include "MedianColorAccumulator.h"

#include <algorithm>
#include <cstddef>

void MedianColorAccumulator::add(uint32_t packed)
{
    for (int c = 0; c < 4; ++c)
        channels_[c].push_back(uint8_t(packed >> (8 * c)));
}

void MedianColorAccumulator::clear()
{
    for (auto& ch : channels_)
        ch.clear();
}

Color4f MedianColorAccumulator::median()
{
    Color4f result;
    if (channels_[0].empty())
        return result;
    for (int c = 0; c < 4; ++c) {
        auto& ch = channels_[c];
        // With an even count this picks the upper middle: four bytes give index 2.
        auto mid = ch.begin() + std::ptrdiff_t(ch.size() / 2);
        std::nth_element(ch.begin(), mid, ch.end());
        result[c] = float(*mid) * (1.0f / 255.0f);
    }
    return result;
}
