#pragma once
// The 5 x 5 Gaussian blur of a 16-bit BGRA picture, computed as the image library
// computes its own Gaussian blur: the library's kernel, the same weighted sums in
// the same order and precision, the same rounding to 16 bits and the same scaling to
// bytes. The result is therefore byte for byte the library's, while the rows are
// split over the engine's thread pool (each output pixel is written by one task, so
// any split gives the same image).
//
// Pixels beyond the border repeat the nearest edge pixel (the library's default for
// pixels outside the picture). With weightByAlpha (a picture with an alpha channel)
// colour samples are weighted by their alpha and the colour sums divided by the
// summed weights, so transparent pixels do not tint their neighbours; alpha itself
// is blurred plainly. Without it, every channel is blurred plainly and alpha is kept.

#include "BgraImage.h"

#include <cstdint>

class ThreadPool;

class GaussianBlur
{
public:
    static constexpr int kSize = 5;

    // pixels: width * height * 4 values B, G, R, A in 0 .. 65535 (straight alpha, as
    // the library holds them). kernel: kSize * kSize weights, row by row. The target
    // is resized to width x height and receives the blurred bytes. Looks at the cancel
    // between its parts: a cancel leaves the target part written.
    static void blur(const uint16_t* pixels, int32_t width, int32_t height, const double* kernel, bool weightByAlpha,
                     ThreadPool& pool, BgraImage& target);

private:
    // Rows per pool task, at least.
    static constexpr int64_t kMinRowsPerPart = 8;
};
