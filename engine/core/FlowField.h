#pragma once
// Work arrays of the super-pixel segmentation and their cost scale. No stage of the
// system runs that segmentation, so nothing fills the two arrays; the cost scale is a
// configuration key of its own.

#include "Array2D.h"
#include "BgraImage.h"

class CoreEngine;

class FlowField
{
public:
    explicit FlowField(CoreEngine* engine);

    Array2D<float> flowX;
    Array2D<float> flowY;
    float affinity_cost_scale = 1e-4f;
    BgraImage* workingImage;

    void release()
    {
        flowX.clear();
        flowY.clear();
    }
};
