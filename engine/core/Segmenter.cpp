/*
 * Runs one segmentation pass over the working image. The constructor points at the engine's shared
 * parts and builds the three segmenters from the engine. run chooses one of four paths from the
 * anti-aliasing flag, a non-empty given palette and use_over_seg_diag_extr. Every path runs
 * between regionMerger.start and regionMerger.finish, even the given-palette path, which never
 * calls the merger. Shapes are then built from the pixel segmentation's records, which is why they
 * must be built before the records are released.
 */
#include "Segmenter.h"

#include "CoreEngine.h"
#include "Palette.h"
#include "PaletteFinder.h"
#include "PixelMap.h"
#include "PixelSegmentation.h"
#include "ProgressHook.h"
#include "ShapeTable.h"
#include "Shared.h"
#include "SubPixelSegmentation.h"
#include "SuperPixels.h"

#include <algorithm>

Segmenter::Segmenter(CoreEngine* engine)
    : regionMerger(engine)
    , subPixelSegmenter(engine)
    , superPixelSegmenter(engine)
    , shared(&engine->shared)
    , pixelMap(&engine->pixelMap)
    , shapeTable(engine->shapeTablePtr)
    , paletteFinder(&engine->paletteFinder)
    , pixelSegmentation(&engine->pixelSegmentation)
    , subPixelSegmentation(&engine->subPixelSegmentation)
    , superPixels(&engine->superPixels)
    , palette(&engine->palette)
{}

void Segmenter::run(bool keepSegments, bool buildShapesToo, bool debugImage)
{
    (void)debugImage;
    reportProgress(2, -1, 0);
    regionMerger.start();

    // An empty given palette gives nothing to assign or snap to: the image is then
    // segmented as without a given palette.
    const bool givenPalette = shared->useGivenPalette != 0 && palette->colors.size > 0;
    // Anti-aliasing wins over a given palette: the given palette is then handled inside
    // runAntiAliased instead of by runGivenPalette.
    if (shared->is_anti_aliased) {
        runAntiAliased(givenPalette);
    } else if (givenPalette) {
        runGivenPalette();
    } else if (use_over_seg_diag_extr) {
        regionMerger.run(true);
        regionMerger.extractPalette();
        pixelSegmentation->computeSegmentColors();
    } else {
        regionMerger.run(false);
        pixelSegmentation->generatePaletteFromSegments();
    }

    reportProgress(6, -1, 0);
    regionMerger.finish();
    // This must stay before releaseSegments below, because buildShapes reads the records that call
    // frees.
    if (buildShapesToo)
        buildShapes();
    if (!keepSegments)
        pixelSegmentation->releaseSegments();
    reportProgress(6, -2, 0);
}

void Segmenter::runAntiAliased(bool givenPalette)
{
    SubPixelSegmenter& sub = subPixelSegmenter;
    regionMerger.run(false);
    sub.run();
    if (givenPalette) {
        // The regions are snapped to the palette and their labels transferred before shadow
        // detection. The later absorption changes the regions, so they are snapped a second time
        // afterwards.
        if (shared->rejectShadowSegments) {
            sub.snapSegmentsToPalette();
            subPixelSegmentation->transferPaletteLabels(*pixelSegmentation);
            sub.detectShadowSegments();
            sub.rejectShadowSegments();
        }
        sub.absorbTinySegments(46);
        sub.snapSegmentsToPalette();
    } else if (shared->rejectShadowSegments) {
        // With clustering, tiny regions are absorbed once before shadow detection (argument 26)
        // and once after rejection (argument 46).
        if (shared->clusterColors) {
            sub.absorbTinySegments(26);
            subPixelSegmentation->transferPaletteLabels(*pixelSegmentation);
        }
        sub.detectShadowSegments();
        sub.rejectShadowSegments();
        if (shared->clusterColors)
            sub.absorbTinySegments(46);
    }
    // Builds the palette from the sub-pixel regions when they carry no palette entry yet.
    subPixelSegmentation->transferPaletteLabels(*pixelSegmentation);
    sub.finish();
}

void Segmenter::runGivenPalette()
{
    PixelSegmentation& seg = *pixelSegmentation;
    paletteFinder->assignPixelsToPalette();
    reportProgress(2, 0, 0);
    seg.relabelConnectedSegments();
    reportProgress(2, 1, 0);
    // relabelConnectedSegments renumbers the regions. This second assignment puts the labels back
    // to palette indices, which the next step relies on.
    paletteFinder->assignPixelsToPalette();
    // The labels are palette indices now: every index needs a record and a parent
    // entry even when the image has fewer regions than the palette has colours.
    const int32_t lastIndex = palette->colors.size - 1;
    // For example, a 5-colour palette gives lastIndex 4. If maxLabel is 2, records 3 and 4 are
    // added.
    if (pixelMap->maxLabel < lastIndex)
        seg.ensureSegmentCount(lastIndex);
    reportProgress(2, 2, 0);
    seg.resolveDiagonals();
    reportProgress(2, 3, 0);
    seg.assignPaletteIndices();
    reportProgress(2, 4, 0);
    seg.computeSegmentColors();
}

void Segmenter::buildShapes()
{
    PixelSegmentation& seg = *pixelSegmentation;
    // A maxLabel of -1 (no labels) gives zero shapes. The max keeps the count from going negative.
    const int32_t shapeCount = std::max(pixelMap->maxLabel + 1, 0);
    Array1D<Shape>& shapes = shapeTable->shapes;
    shapes.resize(shapeCount);
    for (int32_t i = 0; i < shapeCount; ++i) {
        Shape& shape = shapes[i];
        shape.reset();
        // A label without a record (records released) gives an empty shape.
        if (i >= seg.segments.size) {
            shape.paletteIndex = -1;
            continue;
        }
        seg.segmentColorBytes(i, shape.color);
        shape.pixelCount = seg.segment(i).count;
        shape.paletteIndex = seg.segment(i).paletteIndex;
    }
}
