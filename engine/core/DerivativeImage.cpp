#include "DerivativeImage.h"

#include "CoreEngine.h"
#include "FatalError.h"
#include "Preprocessor.h"
#include "ReflectedNeighbours.h"
#include "ThreadPool.h"

#include <string>

DerivativeImage::DerivativeImage(CoreEngine* engine)
    : blurredImage(&engine->blurredImage)
    , workingImage(&engine->workingImage)
    , preprocessor(&engine->preprocessor)
    , pool(&engine->threadPool)
{}

void DerivativeImage::compute()
{
    preprocessor->blurredCopy(*blurredImage);
    const int32_t w = workingImage->width;
    const int32_t h = workingImage->height;
    gradient.resize(w, h);
    curvature.resize(w, h);
    // The blurred copy comes from the full picture; after the palette stage's scaled run
    // the working image is smaller and the two would not line up.
    if (blurredImage->width != w || blurredImage->height != h)
        fatalInternalError(__FILE__, __LINE__,
                           "DerivativeImage::compute: blurred image " + std::to_string(blurredImage->width) + " x "
                               + std::to_string(blurredImage->height) + " differs from working image "
                               + std::to_string(w) + " x " + std::to_string(h));

    const float* unit = ReflectedNeighbours::unit.values;
    const uint32_t* work = workingImage->data;
    const uint32_t* blurred = blurredImage->data;
    // One pixel from the indices of its four neighbours (right, down, left, up); the
    // sums run in the same order wherever the indices come from.
    auto derive = [&](int64_t p, const int64_t n[4]) {
        const uint32_t centre = work[p];
        float g = 0.0f;
        for (int i = 0; i < 4; ++i) {
            const uint32_t q = work[n[i]];
            for (int shift = 0; shift < 32; shift += 8) {
                const float d = unit[(q >> shift) & 0xff] - unit[(centre >> shift) & 0xff];
                g += d * d;
            }
        }
        gradient.data[p] = g;

        float k = 0.0f;
        for (int shift = 0; shift < 32; shift += 8) {
            float sum = 0.0f;
            for (int i = 0; i < 4; ++i)
                sum += unit[(blurred[n[i]] >> shift) & 0xff];
            const float d = unit[(blurred[p] >> shift) & 0xff] - 0.25f * sum;
            k += d * d;
        }
        curvature.data[p] = k;
    };
    // Every pixel is written by one task only: any split of the rows gives the same image.
    const int32_t parts = ThreadPool::partCount(h, kMinRowsPerPart);
    // A cancel between parts leaves the images part computed; the classification
    // computes them again whenever it runs.
    pool->runCancellable(parts, [&](int32_t part) {
        const int32_t yEnd = int32_t(ThreadPool::partBegin(h, parts, part + 1));
        for (int32_t y = int32_t(ThreadPool::partBegin(h, parts, part)); y < yEnd; ++y) {
            const int64_t row = int64_t(y) * w;
            int64_t n[4];
            // Inside the picture the neighbours are at fixed offsets; on its border
            // they are reflected.
            const bool innerRow = y > 0 && y < h - 1;
            for (int32_t x = 0; x < w; ++x) {
                const int64_t p = row + x;
                if (innerRow && x > 0 && x < w - 1) {
                    n[0] = p + 1;
                    n[1] = p + w;
                    n[2] = p - 1;
                    n[3] = p - w;
                } else {
                    ReflectedNeighbours::indices(x, y, w, h, n);
                }
                derive(p, n);
            }
        }
    });
    blurredImage->clear();
}

void DerivativeImage::release()
{
    gradient.clear();
    curvature.clear();
}
