/*
 * Points the segmenter at images, maps and the palette held by the engine; the segmenter owns none
 * of them.
 */
#include "SuperPixelSegmenter.h"

#include "CoreEngine.h"

SuperPixelSegmenter::SuperPixelSegmenter(CoreEngine* engine)
    : workingImage(&engine->workingImage)
    , pixelMap(&engine->pixelMap)
    , superPixels(&engine->superPixels)
    , flowField(&engine->flowField)
    , palette(&engine->palette)
    , workImage(&engine->superPixelWorkImage)
{}
