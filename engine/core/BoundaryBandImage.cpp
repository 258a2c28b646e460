#include "BoundaryBandImage.h"

#include "CoreEngine.h"
#include "PixelMap.h"

#include <algorithm>

BoundaryBandImage::BoundaryBandImage(CoreEngine* engine)
    : pixelMap(&engine->pixelMap)
{}

void BoundaryBandImage::compute(int32_t levels)
{
    const int32_t w = pixelMap->width();
    const int32_t h = pixelMap->height();
    band.resize(w, h);
    band.fill(0);
    const uint8_t top = uint8_t(std::clamp(levels, 0, 255));
    if (top == 0 || w < 2 || h < 2)
        return;

    // 2 x 2 blocks with top-left corner (x, y): an image one pixel wide or high has
    // none, and so no boundary.
    const int32_t* labels = pixelMap->labels.data;
    uint8_t* b = band.data;
    for (int32_t y = 0; y + 1 < h; ++y) {
        for (int32_t x = 0; x + 1 < w; ++x) {
            const int64_t p = int64_t(y) * w + x;
            const int64_t q = p + w;
            const int32_t l = labels[p];
            if (labels[p + 1] != l || labels[q] != l || labels[q + 1] != l) {
                b[p] = top;
                b[p + 1] = top;
                b[q] = top;
                b[q + 1] = top;
            }
        }
    }
    // Each level grows the band by one ring. Bytes set in this pass hold the level
    // itself, which is not above it, so the scan order does not matter.
    for (int32_t level = top - 1; level >= 1; --level) {
        const uint8_t value = uint8_t(level);
        for (int32_t y = 0; y + 1 < h; ++y) {
            for (int32_t x = 0; x + 1 < w; ++x) {
                const int64_t p = int64_t(y) * w + x;
                const int64_t q = p + w;
                if (b[p] > value || b[p + 1] > value || b[q] > value || b[q + 1] > value) {
                    if (b[p] == 0)
                        b[p] = value;
                    if (b[p + 1] == 0)
                        b[p + 1] = value;
                    if (b[q] == 0)
                        b[q] = value;
                    if (b[q + 1] == 0)
                        b[q + 1] = value;
                }
            }
        }
    }
}
