/*
 * Estimates the bytes a super-pixel segmentation holds from its array sizes and each record's
 * lists.
 */
#include "SuperPixels.h"

#include "CoreEngine.h"

#include <algorithm>

SuperPixels::SuperPixels(CoreEngine* engine)
    : SubPixelSegmentation(engine)
    , flowField(&engine->flowField)
{}

int SuperPixels::memorySize() const
{
    // Seven 4-byte values per record and one per saved palette index, plus 16; 10 records and no
    // indices give 296.
    int64_t bytes = (int64_t(savedPaletteIndex.size) + 7 * int64_t(superPixels.size)) * 4 + 16;
    bytes += 4 * int64_t(labelList.size());
    for (int32_t i = 0; i < superPixels.size; ++i) {
        const SuperPixel& record = superPixels[i];
        bytes += 4 * int64_t(record.ringPixels.size()) + 4;
        bytes += 4 * int64_t(record.pixels.size + record.neighbours.size);
        bytes += 8 * int64_t(record.neighbourSpans.size + record.neighbourWeights.size);
        bytes += 32;
    }
    // Clamped so the sum fits the int result.
    return int(std::min<int64_t>(bytes, INT32_MAX));
}
