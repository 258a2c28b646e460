#pragma once
// Decides whether the image is a photograph, a logo with blended (anti-aliased)
// edges or a logo without them, from thirteen features of the working image and of
// the quick segmentation that precedes it: gradient and curvature energy, the shape
// of the luma profile across strong edges, how much of the colour error of the
// segmentation sits near segment boundaries, and how many segments there are.
//
// The per-pixel work is split by rows over the engine's thread pool; each part sums
// on its own and the parts' sums are added in part order, so every feature, and the
// category, is the same for any number of threads.

#include "Array1D.h"
#include "Array2D.h"
#include "BgraImage.h"
#include "Color4f.h"

#include <cstdint>

class BoundaryBandImage;
class CoreEngine;
class DerivativeImage;
class PixelMap;
class PixelSegmentation;
class ThreadPool;
struct Shared;

class ImageClassifier
{
public:
    static constexpr int kFeatureCount = 13;

    explicit ImageClassifier(CoreEngine* engine);

    // The image category: 0 photograph, 1 logo with blended edges, 2 logo without
    // them. Needs the working image, the label map and the pixel segmentation's
    // records of the current segmentation.
    int classify();

    Shared* shared;
    BgraImage* workingImage;
    DerivativeImage* derivativeImage;
    BoundaryBandImage* boundaryBand;
    PixelSegmentation* segmentation;
    PixelMap* pixelMap;
    // Splits the per-pixel feature sums by rows.
    ThreadPool* pool;
    int32_t category = 0;
    float features[kFeatureCount] = {};

private:
    // Features 0, 1 and 5 to 12.
    void computeEnergyAndErrorFeatures();
    // Features 2 to 4.
    void computeEdgeProfileFeatures();
    // Adds the normalised steps of the profile at `start` along `stride` (in pixels)
    // to stepSums when it passes; returns whether it did.
    bool addEdgeProfile(int64_t start, int64_t stride, double stepSums[5]) const;

    Array1D<Color4f> segmentMeans;
    Array2D<double> luma;
};
