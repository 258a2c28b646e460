#pragma once
// Explains one pixel as a non-negative blend of the colours of the distinct segments
// in its 3 x 3 (or 5 x 5) neighbourhood: the modelled colour and the weight of the
// pixel's own segment measure how well a blended edge pixel fits its surroundings.
// Two colours have a closed form; three or more are solved as least squares with a
// small ridge under the constraint that the weights sum to 1, pinning weights that
// come out negative to 0 one at a time.

#include "Array1D.h"
#include "BgraImage.h"
#include "Color4f.h"

#include <cstdint>

class CoreEngine;
class Palette;
class PixelMap;
class PixelSegmentation;
struct Shape;

class PixelUnmixer
{
public:
    static constexpr int kMaxEntries = 9;

    explicit PixelUnmixer(CoreEngine* engine);

    // With usePalette, labels map to the records' palette indices and colours come from
    // the palette; without it labels stay as they are and colours are the records'
    // colours (the palette colour of a record's entry, else its own colour).
    void setSegmentationSource(bool usePalette, PixelSegmentation* segmentation);
    // Labels are shape numbers mapped to the shapes' palette indices, colours from
    // the palette; a null list returns to plain labels and segment colours.
    void setShapeSource(Array1D<Shape>* shapes);
    // The stored labels are palette indices themselves (the palette finder's labelling).
    void setPaletteLabels();

    // The label at (x, y) (with `substitute` in place of `replaced` when substitute >= 0)
    // mapped through the current source; -1 outside the image or without a mapping.
    int32_t mappedLabelAt(int32_t x, int32_t y, int32_t substitute, int32_t replaced);
    // Fills neighbourIndex with the distinct mapped labels around (x, y), the pixel's
    // own first, at most kMaxEntries; returns their number.
    int collectNeighbours(int32_t x, int32_t y, int32_t substitute, int32_t replaced, bool use24);
    // The modelled colour of (x, y); the own entry's weight goes to selfWeight when given.
    Color4f unmixPixel(int32_t x, int32_t y, int32_t substitute, int32_t replaced, double* selfWeight, bool use24);
    // The entry with the largest weight among those looked at; no count of weights to
    // look at is ever set, so this is the pixel's own entry.
    int32_t dominantIndex() const { return neighbourIndex[0]; }
    // Work arrays back to their construction state (the sources stay).
    void reset();

    int32_t neighbourCount = 0;
    int32_t neighbourIndex[kMaxEntries];
    double weights[kMaxEntries];

    BgraImage* workingImage;
    PixelMap* pixelMap;
    Palette* palette;
    PixelSegmentation* indexSource = nullptr;
    PixelSegmentation* colorSource = nullptr;
    Array1D<Shape>* shapeSource = nullptr;
    // 0 labels unchanged, 1 a record's palette index (indexSource), 2 a shape's palette index.
    int32_t labelMode = 0;
    uint8_t usePaletteColors = 0;
    // Constraint rows of the last blend solve (the sum row plus the pinned weights).
    int32_t constraintCount = 0;

private:
    Color4f entryColor(int k) const;
    Color4f unmixTwo(const Color4f& pixel, double* selfWeight);
    void buildGram(int n);
    void solveBlend(int n);

    // All work arrays are fixed-size so that unmixing allocates nothing. Matrices are
    // column-major: element (i, j) at i + j * leading dimension.
    double colorMatrix[3 * kMaxEntries];             // A: 3 x n, B, G, R rows
    double gram[kMaxEntries * kMaxEntries];          // G = A'A + 0.01 I, then its factor (lower triangle)
    double constraints[kMaxEntries * kMaxEntries];   // C: one row per constraint
    double solvedColumns[kMaxEntries * kMaxEntries]; // Z = G^-1 C'
    double schur[kMaxEntries * kMaxEntries];         // S = C Z, then its factor (lower triangle)
    double projections[kMaxEntries];                 // Z'b, one entry per constraint row
    double multipliers[kMaxEntries];
    double rhs[kMaxEntries]; // b = A'x
    uint8_t active[kMaxEntries];
    double pixelColor[4];
    double modelColor[3];
};
