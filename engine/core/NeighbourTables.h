#pragma once
// Process-wide neighbour offset tables used by every pixel walk of the engine.
// The entry orders are fixed: the first four 8-neighbours are the 4-neighbours,
// and the first eight 24-neighbours are the 8-neighbours of the 3x3 block.

#include <cstdint>

struct NeighbourTables
{
    static const int32_t dx4[4];
    static const int32_t dy4[4];
    static int32_t offset4[4];
    static const int32_t dx8[8];
    static const int32_t dy8[8];
    static int32_t offset8[8];
    static const int32_t dx24[24];
    static const int32_t dy24[24];

    // 4-neighbour offsets for the working image width, 8-neighbour offsets for the label map width.
    static void setWidths(int32_t imageWidth, int32_t labelWidth);
};
