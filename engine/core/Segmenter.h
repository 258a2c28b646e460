#pragma once
// Placeholder: the segmentation driver is built in its own step.

#include "RegionMerger.h"
#include "SubPixelSegmenter.h"
#include "SuperPixelSegmenter.h"

#include <cstdint>

class CoreEngine;

class Segmenter {
public:
    explicit Segmenter(CoreEngine* engine)
        : regionMerger(engine), subPixelSegmenter(engine), superPixelSegmenter(engine)
    {
    }

    RegionMerger regionMerger;
    SubPixelSegmenter subPixelSegmenter;
    SuperPixelSegmenter superPixelSegmenter;
    int32_t use_over_seg_diag_extr = 0;
};
