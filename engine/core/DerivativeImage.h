#pragma once
// Per-pixel gradient and curvature of the image: how much a pixel differs from its
// four neighbours in the working image, and how far it departs from the mean of its
// four neighbours in a blurred copy. Read by the classifier and the sub-pixel segmenter.

#include "Array2D.h"
#include "BgraImage.h"

class CoreEngine;
class Preprocessor;
class ThreadPool;

class DerivativeImage
{
public:
    explicit DerivativeImage(CoreEngine* engine);

    BgraImage* blurredImage;
    // Sum over the four neighbours of the squared channel differences (working image).
    Array2D<float> gradient;
    // Sum over the channels of (c - mean of the four neighbours)^2 (blurred image).
    Array2D<float> curvature;
    BgraImage* workingImage;
    Preprocessor* preprocessor;
    ThreadPool* pool;

    // Fills gradient and curvature for the current working image; the blurred image is
    // made for the computation and freed again.
    void compute();
    void release();

private:
    // Rows per pool task, at least.
    static constexpr int64_t kMinRowsPerPart = 16;
};
