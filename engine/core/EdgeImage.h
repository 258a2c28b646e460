#pragma once
// Per-pixel edge strength of the working image as a byte, and the weight derived
// from it that lowers the influence of edge pixels on the palette search.

#include "Array2D.h"
#include "BgraImage.h"

#include <algorithm>
#include <cstdint>

class CoreEngine;
class ThreadPool;

class EdgeImage
{
public:
    explicit EdgeImage(CoreEngine* engine);

    double edge_weight_scale = 50.0;
    double edge_weight_floor = 0.01;
    Array2D<uint8_t> edges;
    BgraImage* workingImage;
    ThreadPool* pool;

    void compute();

    // max(floor, 1 - edge * scale / 255): 1 on flat pixels, the floor on strong edges.
    double weightAtIndex(int64_t pixel) const
    {
        return std::max(edge_weight_floor, 1.0 - double(edges.data[pixel]) * edge_weight_scale * (1.0 / 255.0));
    }
    double weightAt(int32_t x, int32_t y) const { return weightAtIndex(x + int64_t(y) * edges.width); }

private:
    // Rows per pool task, at least.
    static constexpr int64_t kMinRowsPerPart = 16;
};
