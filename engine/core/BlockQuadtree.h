#pragma once
// Quadtree labelling of 16x16 blocks: a block whose colour variance is at most the
// threshold gets one label; otherwise its uniform children get labels of their own.
// Seeds the region merger's segments.

#include "BgraImage.h"

#include <cstdint>

class PixelMap;

class BlockQuadtree
{
public:
    BlockQuadtree(double threshold, PixelMap& map, const BgraImage& image);

    // Label the 16x16 block with top-left corner (x, y); returns the next unused label.
    int32_t labelBlock(int32_t x, int32_t y, int32_t nextLabel);

private:
    struct BlockStats
    {
        double n = 0.0;
        double sum[4] = {0, 0, 0, 0};
        double sumSq[4] = {0, 0, 0, 0};
        double measure = 0.0;
    };

    BlockStats visit(int32_t x, int32_t y, int32_t side, bool top, int32_t& nextLabel);
    void store(int32_t x, int32_t y, int32_t side, int32_t label);

    double threshold_;
    PixelMap& map_;
    const BgraImage& image_;
};
