#include "EdgeImage.h"

#include "CoreEngine.h"
#include "ReflectedNeighbours.h"
#include "ThreadPool.h"

#include <cmath>

EdgeImage::EdgeImage(CoreEngine* engine)
    : workingImage(&engine->workingImage)
    , pool(&engine->threadPool)
{}

void EdgeImage::compute()
{
    const int32_t w = workingImage->width;
    const int32_t h = workingImage->height;
    edges.resize(w, h);
    // sqrt(12) is the root of the largest sum over four neighbours and three colour
    // channels; alpha can push the value beyond 255, hence the clamp.
    const double scale = 255.0 / std::sqrt(12.0);
    // Every pixel is written by one task only: any split of the rows gives the same image.
    const int32_t parts = ThreadPool::partCount(h, kMinRowsPerPart);
    pool->run(parts, [&](int32_t part) {
        const int32_t yEnd = int32_t(ThreadPool::partBegin(h, parts, part + 1));
        for (int32_t y = int32_t(ThreadPool::partBegin(h, parts, part)); y < yEnd; ++y) {
            uint8_t* out = edges.data + int64_t(y) * w;
            for (int32_t x = 0; x < w; ++x) {
                const float s = ReflectedNeighbours::squaredDifferenceSum(*workingImage, x, y);
                const double v = std::sqrt(double(s)) * scale;
                out[x] = uint8_t(v >= 255.0 ? 255.0 : (v > 0.0 ? v : 0.0));
            }
        }
    });
}
