#pragma once
// The driver of the super-pixel segmentation. No stage runs it; it holds its
// configuration, bound to the "SuperPixelSegmenter::" keys.

#include "Array2D.h"
#include "BgraImage.h"

#include <cstdint>
#include <list>
#include <map>

class CoreEngine;
class FlowField;
class MarkImage;
class Palette;
class PixelMap;
class SuperPixels;

class SuperPixelSegmenter
{
public:
    explicit SuperPixelSegmenter(CoreEngine* engine);

    int32_t unusedCount = 0;
    float lambda_f = 0.01f;
    int32_t use_connected_24_iteration = 0;

    BgraImage* workingImage;
    PixelMap* pixelMap;
    SuperPixels* superPixels;
    FlowField* flowField;
    // The engine holds no mark image.
    MarkImage* markImage = nullptr;
    Palette* palette;
    Array2D<float>* workImage;
    std::map<uint32_t, uint8_t> pairMap;
    std::list<int32_t> workList;
};
