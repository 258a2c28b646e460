/*
 * Holds shared neighbour direction tables and turns the 4- and 8-neighbour directions into flat
 * row-major index offsets; the offset tables hold just the dx values until setWidths runs, and
 * each call overwrites them for the whole process.
 */
#include "NeighbourTables.h"

const int32_t NeighbourTables::dx4[4] = {1, 0, -1, 0};
const int32_t NeighbourTables::dy4[4] = {0, 1, 0, -1};
int32_t NeighbourTables::offset4[4] = {1, 0, -1, 0};
const int32_t NeighbourTables::dx8[8] = {1, 0, -1, 0, -1, 1, -1, 1};
const int32_t NeighbourTables::dy8[8] = {0, 1, 0, -1, 1, -1, -1, 1};
int32_t NeighbourTables::offset8[8] = {1, 0, -1, 0, -1, 1, -1, 1};
const int32_t NeighbourTables::dx24[24] = {0, 1,  0,  -1, 1, -1, -1, 1,  -2, -1, 0, 1,
                                           2, -2, -1, 0,  1, 2,  -2, -2, -2, 2,  2, 2};
const int32_t NeighbourTables::dy24[24] = {1,  0, -1, 0, -1, 1, -1, 1, -2, -2, -2, -2,
                                           -2, 2, 2,  2, 2,  2, -1, 0, 1,  -1, 0,  1};

void NeighbourTables::setWidths(int32_t imageWidth, int32_t labelWidth)
{
    // Offset is dx plus dy times width; for a width of 100, direction (0, 1) gives 100 and (-1, 0)
    // gives -1.
    for (int i = 0; i < 4; ++i)
        offset4[i] = dx4[i] + dy4[i] * imageWidth;
    for (int i = 0; i < 8; ++i)
        offset8[i] = dx8[i] + dy8[i] * labelWidth;
}
