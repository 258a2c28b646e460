#pragma once
// Decides whether the image is a photograph, a logo with blended (anti-aliased)
// edges or a logo without them, from thirteen features of the working image and of
// the quick segmentation that precedes it: gradient and curvature energy, the shape
// of the luma profile across strong edges, how much of the colour error of the
// segmentation sits near segment boundaries, and how many segments there are.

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
struct Shared;

class ImageClassifier {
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
