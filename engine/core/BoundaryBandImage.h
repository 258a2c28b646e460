#pragma once
// A band of decreasing values around the label boundaries of the label map: pixels
// at a boundary hold the level count L, each further ring of 8-neighbours one less,
// down to 1; all other pixels hold 0.

#include "Array2D.h"

#include <cstdint>

class CoreEngine;
class PixelMap;

class BoundaryBandImage
{
public:
    explicit BoundaryBandImage(CoreEngine* engine);

    Array2D<uint8_t> band;
    PixelMap* pixelMap;

    // levels is clamped to [0, 255]; stored labels are compared, not roots.
    void compute(int32_t levels);
    void release() { band.clear(); }
};
