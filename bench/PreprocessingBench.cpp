// Times image input and the derivative images on a 1.6-megapixel picture:
// decoding a PNG from memory, the block-averaging size limit, the preparation runs,
// the blurred copy and the gradient, curvature, edge and band images.

#include "CoreEngine.h"
#include "ImageLibrary.h"

#include <Magick++.h>

#include <chrono>
#include <cstdio>
#include <vector>

namespace {

// Runs f once and prints its wall-clock time in milliseconds; with no warm-up or repetition each
// figure is a single call.
template <typename F> void timed(const char* name, F&& f)
{
    const auto start = std::chrono::steady_clock::now();
    f();
    const auto end = std::chrono::steady_clock::now();
    std::printf("%-28s %8.1f ms\n", name, std::chrono::duration<double, std::milli>(end - start).count());
}

} // namespace

int main()
{
    ImageLibrary::initialise();
    const int32_t w = 1600, h = 1000;
    BgraImage pixels(w, h);
    // Each 8-bit value wraps with the coordinate, e.g. x = 300 gives 44, and the last value stays
    // between 128 and 255.
    for (int32_t y = 0; y < h; ++y)
        for (int32_t x = 0; x < w; ++x)
            pixels.at(x, y) = packBgra(uint8_t(x), uint8_t(y), uint8_t((x * y) >> 8), uint8_t(128 + (x & 127)));
    // The pixels are encoded to a PNG blob in memory so the loadFromMemory timing includes
    // decoding.
    Magick::Image source;
    source.read(size_t(w), size_t(h), "BGRA", Magick::CharPixel, pixels.data);
    source.magick("PNG");
    Magick::Blob blob;
    source.write(&blob);

    CoreEngine engine;
    Preprocessor& pre = engine.preprocessor;
    timed("loadFromMemory (PNG)", [&] { pre.loadFromMemory(blob.data(), blob.length()); });
    timed("loadFromBuffer", [&] { pre.loadFromBuffer(pixels.data, w, h); });
    timed("run (enhance once)", [&] { pre.run(); });
    timed("run (already filtered)", [&] { pre.run(); });
    // is_anti_aliased picks which runForPalette path is timed; it is set back to 0 before the
    // plain one.
    engine.shared.is_anti_aliased = 1;
    timed("runForPalette (zoom)", [&] { pre.runForPalette(); });
    engine.shared.is_anti_aliased = 0;
    timed("runForPalette (sample)", [&] { pre.runForPalette(); });
    pre.run();
    timed("EdgeImage::compute", [&] { engine.edgeImage.compute(); });
    BgraImage blurred;
    timed("blurredCopy", [&] { pre.blurredCopy(blurred); });
    timed("DerivativeImage::compute", [&] { engine.derivativeImage.compute(); });
    engine.pixelMap.init(w, h);
    // Labels form a grid of 37 x 41 rectangles, each being its column band plus 100 times its row
    // band; pixel (74, 82) gets 2 + 2 * 100 = 202.
    for (int64_t i = 0; i < int64_t(w) * h; ++i)
        engine.pixelMap.labels[i] = int32_t((i % w) / 37 + (i / w) / 41 * 100);
    timed("BoundaryBandImage::compute(2)", [&] { engine.boundaryBandImage.compute(2); });
    timed("limitImageSize(400000)", [&] { pre.limitImageSize(400000); });
    return 0;
}
