#pragma once
// Region merging: from one label per pixel, a quadtree pre-merge joins homogeneous
// blocks; then repeated sweeps over the label map merge two neighbouring regions
// whenever the increase of their summed squared colour error (the Ward cost) is
// below a threshold lambda that rises geometrically from lambda_initial to
// lambda_final. Single boundary pixels may move to the neighbouring region whose
// mean they match better. Regions below min_num_pixels are cleaned up at the end.

#include "BgraImage.h"

#include <cstdint>
#include <vector>

class CoreEngine;
class Palette;
class PixelMap;
class PixelSegmentation;
struct PixelSegment;

class RegionMerger
{
public:
    explicit RegionMerger(CoreEngine* engine);

    // Configuration, bound to the "Segmenter::" keys of the same names.
    int32_t max_iterations = 50;
    float lambda_pre = 0.0001f;
    float lambda_initial = 0.0001f;
    float lambda_final = 0.05f;
    int32_t min_num_pixels = 0;
    int32_t num_iter_btwn_renum = 5;
    float rise_fraction = 0.4f;
    float size_penalty_weight = 0.0f;
    float size_penalty_power = 1.0f;
    // Colour bound of extractPalette's small-region search; as configured it admits no
    // candidate, so every region keeps its own colour (see extractPalette).
    float colorMatchLimit = 10.0f;

    BgraImage* workingImage;
    PixelSegmentation* pixelSegmentation;
    Palette* palette;
    PixelMap* pixelMap;

    // Run state, from start() to the next start().
    float lambda = 0.0f;
    int64_t pixelCount = 0;
    int32_t width = 0;
    int32_t height = 0;
    float lambdaGrowth = 1.0f;

    // One label per pixel, lambda at lambda_initial.
    void start();
    // The merge schedule. overSegment adds the 8-neighbour finish and the diagonal
    // resolution, and holds min_num_pixels at 0 for the duration of the run.
    void run(bool overSegment);
    // Small-region clean-up when min_num_pixels > 0.
    void finish();
    // Turn the regions into the palette and relabel every pixel with its palette index.
    void extractPalette();

    // The steps of the schedule; public so that each can be driven on its own.
    void preMerge();
    // kind 0: right and down neighbours with tryMerge; kind 1: all eight neighbours
    // with tryMerge; kind 2: right and down, forced merges of regions below min_num_pixels.
    void mergePass(int kind);
    // 0 nothing, 1 merged, 2 pixel p moved to b, 3 pixel q moved to a.
    int tryMerge(int64_t p, int64_t q, int32_t a, int32_t b);
    // Ward cost of merging a and b, less the optional small-region bonus.
    double mergeCost(int32_t a, int32_t b);
    // b joins a: a takes b's count and sums.
    void mergeSegments(int32_t a, int32_t b);
    void movePixel(int64_t pixel, int32_t from, int32_t to);

private:
    double wardCost(const PixelSegment& sa, const PixelSegment& sb) const;
    // Pre-merge, the lambda schedule and, for over-segmentation, its 8-neighbour finish.
    void runSweeps(bool overSegment);
    // The 8-neighbour sweep of the over-segmentation finish.
    void mergePassEight();
    // Clean-up of one neighbouring pair: true when one was below min_num_pixels and merged.
    bool cleanUpPair(int32_t a, int32_t b);

    // One bit per pixel of the current sweep: the pixel makes an attempt (see mergePass).
    std::vector<uint64_t> attempts_;
};
