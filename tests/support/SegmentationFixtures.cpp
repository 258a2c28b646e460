/*
 * Builds test pictures pixel by pixel and loads them into a CoreEngine through its preprocessor
 * with filter type 0. blend mixes two packed colours byte by byte; blendColumnImage and
 * antiAliasedDisc both rely on it. ProgressRecorder registers itself as the progress reporter for
 * as long as it exists.
 */
#include "SegmentationFixtures.h"

#include "CoreEngine.h"
#include "ImageLibrary.h"
#include "ProgressHook.h"

#include <cmath>

namespace testsupport {

void loadIntoEngine(CoreEngine& engine, const BgraImage& picture)
{
    ImageLibrary::initialise();
    engine.preprocessor.filter_type = 0;
    engine.preprocessor.loadFromBuffer(picture.data, picture.width, picture.height);
    engine.preprocessor.run();
}

uint32_t rgb(uint8_t r, uint8_t g, uint8_t b)
{
    // packBgra takes its bytes in B, G, R, A order, so the arguments are given in reverse.
    return packBgra(b, g, r, 255);
}

namespace {

// Interpolates each of the four bytes (byte c is bits 8c..8c+7), rounding half up. Blending 0 with
// 255 at t = 0.5 gives floor(127.5 + 0.5) = 128.
uint32_t blend(uint32_t a, uint32_t b, double t)
{
    uint8_t bytes[4];
    for (int c = 0; c < 4; ++c) {
        const double va = double(uint8_t(a >> (8 * c)));
        const double vb = double(uint8_t(b >> (8 * c)));
        bytes[c] = uint8_t(std::floor(va + t * (vb - va) + 0.5));
    }
    return packBgra(bytes[0], bytes[1], bytes[2], bytes[3]);
}

} // namespace

BgraImage blendColumnImage(int width, int height, int column, uint32_t a, uint32_t b)
{
    BgraImage image(width, height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            image.at(x, y) = x < column ? a : (x > column ? b : blend(a, b, 0.5));
    return image;
}

BgraImage antiAliasedDisc(int width, int height, double cx, double cy, double radius, uint32_t a, uint32_t b)
{
    BgraImage image(width, height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            int inside = 0;
            for (int sy = 0; sy < 8; ++sy)
                for (int sx = 0; sx < 8; ++sx) {
                    // Sub-samples sit at the centres of an 8 × 8 grid inside the pixel, offset by
                    // (s + 0.5) / 8.
                    const double u = x + (sx + 0.5) / 8.0 - cx;
                    const double v = y + (sy + 0.5) / 8.0 - cy;
                    inside += (u * u + v * v <= radius * radius) ? 1 : 0;
                }
            // The arguments are (b, a), so full coverage (64 of 64) gives the disc colour a and
            // none gives the background b.
            image.at(x, y) = blend(b, a, inside / 64.0);
        }
    }
    return image;
}

ProgressRecorder::ProgressRecorder()
{
    setProgressReporter(this);
}

ProgressRecorder::~ProgressRecorder()
{
    // Clears the registration so that later progress is not forwarded to a destroyed recorder.
    setProgressReporter(nullptr);
}

bool ProgressRecorder::onStageProgress(int module, int step, int value)
{
    triples.push_back({module, step, value});
    return false;
}

} // namespace testsupport
