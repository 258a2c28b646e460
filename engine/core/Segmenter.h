#pragma once
// The segmentation stage: turns the preprocessed working image into regions of one
// colour (a label per pixel, one record per region, a palette) along one of four
// paths chosen by the shared flags, and on request one Shape per region.

#include "RegionMerger.h"
#include "SubPixelSegmenter.h"
#include "SuperPixelSegmenter.h"

#include <cstdint>

class CoreEngine;
class Palette;
class PaletteFinder;
class PixelMap;
class PixelSegmentation;
class ShapeTable;
class SubPixelSegmentation;
class SuperPixels;
struct Shared;

class Segmenter
{
public:
    explicit Segmenter(CoreEngine* engine);
    ~Segmenter() = default;
    Segmenter(const Segmenter&) = delete;
    Segmenter& operator=(const Segmenter&) = delete;

    // One full segmentation of the working image. keepSegments leaves the pixel
    // segmentation's records in place (the classifier reads them); buildShapes fills
    // the shape list; debugImage has no effect.
    void run(bool keepSegments, bool buildShapes, bool debugImage);
    // One Shape per label of the label map from the pixel segmentation's records:
    // colour, pixel count and palette index. Needs the records (before they are released).
    void buildShapes();

    // Non-zero selects the over-segmentation path with palette extraction.
    int32_t use_over_seg_diag_extr = 0;
    RegionMerger regionMerger;
    SubPixelSegmenter subPixelSegmenter;
    SuperPixelSegmenter superPixelSegmenter;

    Shared* shared;
    PixelMap* pixelMap;
    ShapeTable* shapeTable;
    PaletteFinder* paletteFinder;
    PixelSegmentation* pixelSegmentation;
    SubPixelSegmentation* subPixelSegmentation;
    SuperPixels* superPixels;
    Palette* palette;

private:
    // The anti-aliased path: region merging, sub-pixel refinement, shadow rejection
    // and colour clustering.
    void runAntiAliased(bool givenPalette);
    // Every pixel takes its nearest palette colour; regions are its connected areas.
    void runGivenPalette();
};
