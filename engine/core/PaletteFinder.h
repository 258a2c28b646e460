#pragma once
// Finds a palette of k colours for the working image and scores it. A colour
// histogram of the image is built once; its peaks seed up to ten rounds of
// nearest-colour clustering. On anti-aliased images every pixel is weighted by its
// edge weight, so blended edge pixels pull the colours less, and the score explains
// pixels near region boundaries as blends of the colours around them.
//
// Every colour of a palette is a colour of the picture and differs from the others as
// bytes. A picture with fewer colours than asked for gets a shorter palette: colours
// are never made up to fill it.

#include "Array1D.h"
#include "BgraImage.h"
#include "Color4f.h"
#include "Palette.h"

#include <cstdint>

class BoundaryBandImage;
class CoreEngine;
class EdgeImage;
class PixelMap;
class PixelUnmixer;
struct Shared;

// Four-dimensional histogram of the pixel bytes (B, G, R, A), numBins per channel;
// a byte v falls in bin v >> shift. Blue varies fastest in `bins`.
struct ColorHistogram
{
    Array1D<double> bins;
    int32_t dims[4] = {0, 0, 0, 0};
    int32_t numBins = 0;
    int32_t shift = 0;

    // n must be 8 or 16; any other count throws InternalErrorException (a failed stage)
    // and leaves the histogram as it was.
    void setNumBins(int32_t n);
    int32_t binOf(uint32_t pixel) const
    {
        const int32_t d = numBins;
        return int32_t(pixelBlue(pixel) >> shift)
               + d
                     * (int32_t(pixelGreen(pixel) >> shift)
                        + d * (int32_t(pixelRed(pixel) >> shift) + d * int32_t(pixelAlpha(pixel) >> shift)));
    }
};

class PaletteFinder
{
public:
    static constexpr int32_t kMaxColors = 24;

    explicit PaletteFinder(CoreEngine* engine);

    // The image or its preprocessing changed: the histogram is built again.
    void invalidate() { prepared = 0; }
    // Palette of at most k colours (k in 1..24) into the engine palette, with its cost,
    // and into results[k]; the labels are indices into it. Returns 0, or 1 when k is
    // out of range (nothing is changed then).
    int findPalette(int32_t k);
    // Copies results[k] into target; 1 when k is out of range.
    int getPalette(int32_t k, Palette& target);
    // Stored label of every pixel := index of its nearest engine palette colour.
    // Returns 0, or 1 when the palette is empty (the labels are left unchanged).
    int assignPixelsToPalette();

    int32_t bandLevels = 2;
    float cost_per_color = 0.3f;
    int32_t use_16_hist_bins = 1;
    int32_t use_26_connected_peaks = 1;
    Array1D<Palette> results;
    ColorHistogram histogram;
    Shared* shared;
    BgraImage* workingImage;
    EdgeImage* edgeImage;
    PixelMap* pixelMap;
    BoundaryBandImage* boundaryBand;
    PixelUnmixer* unmixer;
    Palette* palette;
    int32_t width = 0;
    int32_t height = 0;
    int32_t pixelCount = 0;
    uint8_t prepared = 0;
    Array1D<Color4f> newColors;
    Array1D<float> weights;
    Array1D<uint32_t> peaks; // packed B, G, R, A bin centres, strongest first

private:
    void prepare();
    void findPeaks();
    bool isPeak(const int32_t index[4], double value) const;
    void initialiseColors(int32_t k);
    bool isInsideAreaOfItsColor(int32_t x, int32_t y) const;
    // The colour of the picture farthest from the given ones when it is farther than
    // `beyond` (a squared distance), from pixels inside an area of their colour only
    // when asked; false when no pixel is that far.
    bool farthestPixelColor(const Color4f* others, int32_t count, float beyond, bool onlyAreaColors,
                            Color4f& color) const;
    bool makeColorsDistinct(int32_t k);
    int32_t dropEmptyAndRepeatedColors(int32_t k);
    // Labels every pixel with its nearest of the k colours; ties go to the lower index.
    void labelNearest(const Color4f* colors, int32_t k);
    // Weighted means of the labelled pixels; returns the largest channel change.
    float updateColors(int32_t k);
    double scoreError();
};
