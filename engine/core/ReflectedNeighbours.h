#pragma once
// Neighbours with reflection for the derivative and edge images: the neighbour beyond
// the last column (row) is the one before it, the neighbour before the first column
// (row) is the one after it, so on an edge the same neighbour counts twice. An image
// one pixel wide (high) has no second column (row): there the pixel itself stands in.

#include "BgraImage.h"

#include <cstdint>

// Bytes times 1/255 as floats, the same values as Color4f::setFromBytes.
struct ByteUnitTable
{
    float values[256];
    constexpr ByteUnitTable()
        : values()
    {
        for (int i = 0; i < 256; ++i)
            values[i] = float(i) * (1.0f / 255.0f);
    }
};

struct ReflectedNeighbours
{
    static constexpr ByteUnitTable unit{};

    // Index of the neighbour before i in a line of n >= 1 entries.
    static int32_t before(int32_t i, int32_t n) { return i > 0 ? i - 1 : (n > 1 ? 1 : 0); }
    // Index of the neighbour after i in a line of n >= 1 entries.
    static int32_t after(int32_t i, int32_t n) { return i + 1 < n ? i + 1 : (n > 1 ? n - 2 : 0); }

    // The pixel indices of the four neighbours of (x, y) in the order right, down, left, up
    // (the order of the 4-neighbour table).
    static void indices(int32_t x, int32_t y, int32_t width, int32_t height, int64_t out[4])
    {
        const int64_t w = width;
        const int64_t row = int64_t(y) * w;
        out[0] = row + after(x, width);
        out[1] = int64_t(after(y, height)) * w + x;
        out[2] = row + before(x, width);
        out[3] = int64_t(before(y, height)) * w + x;
    }

    // Sum over the four neighbours of the squared differences of the four channels
    // (premultiplied B, G, R, A as floats in [0, 1]).
    static float squaredDifferenceSum(const BgraImage& image, int32_t x, int32_t y)
    {
        int64_t n[4];
        indices(x, y, image.width, image.height, n);
        const uint32_t centre = image.data[int64_t(y) * image.width + x];
        float sum = 0.0f;
        for (int k = 0; k < 4; ++k) {
            const uint32_t p = image.data[n[k]];
            for (int shift = 0; shift < 32; shift += 8) {
                const float d = unit.values[(p >> shift) & 0xff] - unit.values[(centre >> shift) & 0xff];
                sum += d * d;
            }
        }
        return sum;
    }
};
